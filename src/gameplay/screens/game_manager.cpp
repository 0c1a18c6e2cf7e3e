/*
 * Moves the player between the welcome screen, levels, the daily puzzle and popups. `ActiveScreen`
 * records where the player is, and `Back()` dispatches on it, so code that opens a screen has to
 * set it for the back key to work there. `prescreen` records where a level returns to. The welcome
 * screen opens and closes through routines held in `m_welcomeChange`, and starting one stops the
 * other. `backButtonDisabled` overrides the dispatch while the first level is being taught or a
 * notice is open.
 */
#include "gameplay/screens/game_manager.h"

#include "core/progress/game_data_controller.h"
#include "core/services/culture.h"
#include "core/services/popups.h"
#include "gameplay/dictionary/dictionary_controller.h"
#include "gameplay/level/board.h"
#include "gameplay/level/gameplay_buttons.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/block_ui_controller.h"
#include "gameplay/screens/tutorial_controller.h"
#include "monetisation/shop/shop_controller.h"
#include "online/account/facebook_controller.h"
#include "online/account/firebase_database_controller.h"
#include "online/leader_board_manager.h"
#include "online/rating/rate_controller.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "progression/daily/daily_puzzle_finish_controller.h"
#include "progression/daily/daily_result_panel.h"
#include "progression/daily/daily_task_controller.h"
#include "progression/menus/settings_controller.h"
#include "progression/passport/passport_controller.h"

namespace {
constexpr Seconds exitPopUpDuration = 0.2s;
}

// With no puzzle behind the player, it returns before `TutorialController::remove()`, so the
// tutorial component is still there for `startFirstLevel()` to start. Any higher index deletes the
// component and opens the welcome screen.
void GameManager::start()
{
    sound().PlayGameMenuBG();
    if (progress().highestPuzzleIndex() == 0) {
        startFirstLevel();
        return;
    }
    TutorialController::remove();
    OpenWellcomeScreen();
}

void GameManager::startFirstLevel()
{
    levelManager().puzzleType = PuzzleType::RegularPuzzle;
    // The first level has no way back while the tutorial teaches it. `closeNotice()` also counts a
    // running tutorial as a reason to keep the key blocked.
    backButtonDisabled = true;
    ActiveScreen = Screens::Gameplayscreen;
    CloseWellcomeScreen();
    levelManager().InitializeLevel();
    prescreen = PreviousScreen::WellcomeScreen;
    TutorialController::StartTutorial();
}

void GameManager::update()
{
    if (frameLoop().wasBackKeyReleased())
        Back();
}

void GameManager::Play()
{
    levelManager().puzzleType = PuzzleType::RegularPuzzle;
    sound().PlaySoundFx("start");
    ActiveScreen = Screens::Gameplayscreen;
    CloseWellcomeScreen();
    levelManager().InitializeLevel();
    prescreen = PreviousScreen::WellcomeScreen;
    LevelManager::sendLevelEvent("c_start_level_");
}

// An unavailable puzzle changes nothing. Past that check the button's tweens are cancelled before
// its scale is set, since a running one would overwrite the 1. The block is lifted before the
// solved case branches off, so the result panel doesn't open over a dimmed welcome screen.
void GameManager::PlayDailyPuzzle()
{
    if (!dailyPuzzle().isAvailable())
        return;
    tween::cancel(DailyPuzzleButtonInMainScreen);
    DailyPuzzleButtonInMainScreen->setScale(1);
    uiBlocker().UnBlockForDailyPuzzle();
    levelManager().puzzleType = PuzzleType::DailyPuzzle;

    if (dailyPuzzle().GetDailyPuzzleState() == DailyPuzzleState::Solved) {
        // The panel closes to the welcome screen, wherever it was asked for.
        if (!WellcomeScreen->isVisible())
            OpenWellcomeScreen();
        dailyPuzzle().resultPanel->OpenDailyGiftFinishPanel();
        return;
    }

    // Reached for a puzzle not yet solved. The solved case has returned above, so showing a result
    // never sets the state back to `Solving`.
    dailyPuzzle().SetDailyPuzzleState(DailyPuzzleState::Solving);
    sound().PlaySoundFx("start");
    ActiveScreen = Screens::Gameplayscreen;
    CloseWellcomeScreen();
    levelManager().InitializeDailyPuzzle();
    prescreen = PreviousScreen::WellcomeScreen;
}

void GameManager::Back()
{
    sound().PlayButtonClick();
    if (backButtonDisabled)
        return;
    // It covers a screen without being one.
    if (cloudSave().isPanelOpen()) {
        cloudSave().CloseFacebookSavePanel();
        return;
    }
    // Comes after both early returns, so a press that is refused, or that just closes the save
    // panel, leaves this routine running.
    levelManager().co.stop();

    switch (ActiveScreen) {
    case Screens::Gameplayscreen:
        leaveGameplay();
        break;
    case Screens::WelcomeScreen:
        OpenExitConfirmPopUp();
        break;
    case Screens::DailyPuzzleFinsihScreen:
        dailyPuzzle().resultPanel->CloseDailyGiftFinishPanel();
        break;
    case Screens::MainLevelScreen:
        leaveLevelMap();
        break;
    // The map is left one step at a time: the first press goes from a section to the cities, the
    // next from the cities to the welcome screen.
    case Screens::SubLevelScreen:
        OpenMainLevelPanel();
        break;
    case Screens::SettingsPanel:
        SettingsController::instance->CloseSettingsPanel();
        break;
    case Screens::PassportPanel:
        passport().ClosePassPortPanel();
        break;
    case Screens::ShopPanel:
        shop().CloseShopPanel();
        break;
    case Screens::WatchPanel:
        shop().CloseVideoPanel();
        break;
    case Screens::BayramPanel:
        shop().CloseBayramPanel();
        break;
    case Screens::RatePanel:
        RateController::Instance()->CloseRatePanel();
        break;
    case Screens::FacebookInvitePanel:
        FacebookController::instance->CloseFacebookPanel();
        break;
    case Screens::DictionaryPanelMain:
        dictionary().CloseDictionaryPanel();
        break;
    case Screens::DictionaryPanelSub:
        if (dictionary().forOneWord)
            dictionary().CloseDictionaryPanel();
        else
            dictionary().Back();
        break;
    case Screens::DailyTaskScreen:
        dailyTasks().CloseDailyTaskPanel();
        break;
    case Screens::ExitConfirmPopUp:
        CloseExitConfirmPopUp();
        break;
    // Screens without a case, such as `LevelFinishPanel`, stay open. The press still plays the
    // click and stops the level manager's routine.
    default:
        break;
    }
}

void GameManager::leaveGameplay()
{
    if (prescreen == PreviousScreen::WellcomeScreen)
        OpenWellcomeScreen();
    else if (prescreen == PreviousScreen::SubLevelScreen)
        OpenSubLevelPanel(levelManager().level->puzzleLevel);
}

void GameManager::OpenWellcomeScreen()
{
    m_welcomeChange.stop();
    m_welcomeChange = run(showWelcomeScreen());
}

// The daily button's pop-in is a routine of its own, started by `showWelcomeScreen()`, so it has a
// separate handle to stop. Left running, it could go on working on the button after
// `hideWelcomeScreen()` has shrunk it.
void GameManager::CloseWellcomeScreen()
{
    m_welcomeChange.stop();
    m_dailyButtonPopIn.stop();
    // Whatever leads away during the introduction, its block must not come along.
    uiBlocker().UnBlockForDailyPuzzle();
    m_welcomeChange = run(hideWelcomeScreen());
}

bool GameManager::isDailyIntroductionAhead() const
{
    // The introduction comes with the daily button, which pops in while the welcome screen opens.
    const bool isButtonComing =
        WellcomeScreen->isVisible() && (m_welcomeChange.isRunning() || m_dailyButtonPopIn.isRunning());
    return uiBlocker().isBlockedForDailyPuzzle() || (isButtonComing && dailyPuzzle().isIntroductionDue());
}

// Brings the buttons in one after another. Counted from the end of the first frame, the waits put
// the score at 0.2 s, the play button at 0.3 s, the daily puzzle at 0.4 s, the invitation at 0.5 s
// and the daily tasks at 0.6 s. `CloseWellcomeScreen()` can stop it at any of these waits, so
// later steps may not happen.
Routine GameManager::showWelcomeScreen()
{
    LevelManager& level = levelManager();
    level.leaveLevel();
    level.showBackgroundOfNextLevel();
    sound().PlayGameMenuBG();
    ActiveScreen = Screens::WelcomeScreen;
    ShopButtonInWelcomeScreen->setText(grouped(progress().shownCredit()));
    ScoreTextInMainScreen->setText(grouped(progress().score()));
    WellcomeScreen->show();
    co_await nextFrame();

    level.runInLevel(level.board->clearGrid());
    level.buttons->HideControlsPanel();
    level.buttons->HideButtons();
    co_await wait(0.2s);

    tween::scale(ScoreTextInMainScreen, 1, 0.3s).ease(Ease::OutBack);
    co_await wait(0.1s);

    // The pulse started below never ends by itself. If the welcome screen is opened again while it
    // is showing, the old pulse has to go before the button is scaled anew.
    tween::cancel(PlayButtonInMainScreen);
    tween::scale(PlayButtonInMainScreen, 1, 0.5s).ease(Ease::OutExpo).onComplete([this] {
        tween::pulse(PlayButtonInMainScreen, 1.1, 0.85s).ease(Ease::OutCubic).pingPong(Tween::endless);
    });
    co_await wait(0.1s);

    m_dailyButtonPopIn.stop();
    m_dailyButtonPopIn = run(dailyPuzzle().ShowDailyPuzzle());
    co_await wait(0.1s);

    tween::scale(FaceBookInviteButtonInWelcomeScreen, 1, 0.3s).ease(Ease::OutBack);
    co_await wait(0.1s);

    dailyTasks().DailyTaskButton->ShowButton();
}

Routine GameManager::hideWelcomeScreen()
{
    WellcomeScreen->hide();
    co_await nextFrame();
    const QList<Node*> poppingIn = {ScoreTextInMainScreen, PlayButtonInMainScreen,
                                    FaceBookInviteButtonInWelcomeScreen, DailyPuzzleButtonInMainScreen};
    // Tweens go first, because one still running, such as the play button's endless pulse, would
    // overwrite the 0. Starting from 0 is what lets the nodes grow in at the next opening.
    for (Node* node : poppingIn) {
        tween::cancel(node);
        node->setScale(0);
    }
    dailyTasks().DailyTaskButton->HideButton();
}

void GameManager::OpenLeaderBoard()
{
    LeaderBoardManager::instance->ShowLeaderboard();
}

// Making the popup the active screen turns a second back press into `CloseExitConfirmPopUp()`,
// which returns to the welcome screen, where `Back()` opens it from.
void GameManager::OpenExitConfirmPopUp()
{
    ActiveScreen = Screens::ExitConfirmPopUp;
    openPopup(exitConfirmPopUp, exitPopUpDuration);
}

void GameManager::CloseExitConfirmPopUp()
{
    ActiveScreen = Screens::WelcomeScreen;
    closePopup(exitConfirmPopUp, exitPopUpDuration);
}

void GameManager::QuitGame()
{
    platform().device->quit();
}

void GameManager::OpenSecondLevelInformPanel()
{
    // The level that is being set up behind it clears the flag.
    openNotice(SecondLevelInfoPanel).onUpdate([this](double) { backButtonDisabled = true; });
}

// Hands back the opening tween so that a caller can attach to it, as
// `OpenSecondLevelInformPanel()` does to set the flag again on each update.
Tween GameManager::openNotice(PopupNode* notice)
{
    backButtonDisabled = true;
    return openPopup(notice);
}

// The flag is worked out afresh instead of being cleared, since something else may still need the
// key blocked. If the bonus word notice closes while the extra word notice is open, it stays true.
// The popup is closed first because the expression below asks the same popups whether they are
// open.
void GameManager::closeNotice(PopupNode* notice)
{
    closePopup(notice);
    // A hint or a crossing can end the level behind the notice.
    backButtonDisabled = levelManager().isEnding() || TutorialController::isRunning() ||
                         BonusWordInformPanel->isOpen() || ExtraWordInformPanel->isOpen() ||
                         SecondLevelInfoPanel->isOpen();
}
