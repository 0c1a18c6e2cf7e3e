/*
 * Opens, runs and leaves levels, and passes the work on to the board, the wheel, the buttons and
 * the level's end. Each way in leaves the old level first, then settles which record and puzzle
 * apply, and ends in `setUp`, unless `Next` meets the end of a section and opens the level menu.
 * `m_phase` goes from Away to Playing, through Solved if the level is paid before its end is
 * shown, to Ending and back to Away; it guards against paying, ending or leaving a level twice.
 */
#include "gameplay/level/level_manager.h"

#include "core/progress/game_data_controller.h"
#include "core/services/remote_config_controller.h"
#include "core/services/section_picture.h"
#include "core/services/sound_manager.h"
#include "gameplay/dictionary/dictionary_controller.h"
#include "gameplay/dictionary/dictionary_tutorial.h"
#include "gameplay/hints/hint_controller.h"
#include "gameplay/hints/watch_button_controller.h"
#include "gameplay/level/board.h"
#include "gameplay/level/gameplay_buttons.h"
#include "gameplay/level/level_end.h"
#include "gameplay/level/word_check.h"
#include "gameplay/level/word_effects.h"
#include "gameplay/screens/game_manager.h"
#include "gameplay/screens/tutorial_controller.h"
#include "gameplay/wheel/trace_manager.h"
#include "gameplay/wheel/ui_letter_controller.h"
#include "monetisation/shop/ads_controller.h"
#include "monetisation/shop/shop_controller.h"
#include "progression/daily/daily_puzzle_controller.h"
#include "progression/daily/daily_puzzle_finish_controller.h"
#include "progression/daily/daily_task_controller.h"
#include "progression/menus/level_map.h"

namespace {
/// The frontier, and the first puzzle again once all are finished.
int indexOfFreshStart()
{
    const int highest = progress().highestPuzzleIndex();
    return highest >= 0 && highest < progress().puzzleCount() ? highest : 0;
}
} // namespace

void LevelManager::InitializeLevel()
{
    leaveLevel();
    if (!resumeRecord()) {
        progress().setCurrentPuzzleIndex(indexOfFreshStart());
        progress().ResetPuzzleState();
    }
    setUp(progress().getCurrentPuzzle());
    if (progress().isTimeToOpenBayramPanel())
        shop().OpenBayramPanel();
}

void LevelManager::InitializeDailyPuzzle()
{
    leaveLevel();
    dailyPuzzle().SetDailyPuzzleIndex();
    // Only a fresh start is reported, not a puzzle taken up again from its record.
    if (!resumeRecord())
        RemoteConfigController::SendFirebaseData("ce_daily_puzzle_start");
    setUp(progress().DailyPuzzleList.at(dailyPuzzle().DailyPuzzleIndex));
    dailyStamps().SetSlider(*level);
}

void LevelManager::OpenLevel()
{
    leaveLevel();
    // A record made in another level is dropped first, or `resumeRecord` would load its state into
    // this one. The result of resuming does not matter here, since the chosen puzzle opens either
    // way.
    if (PuzzleRecord::savedIndex(puzzleType) != progress().currentPuzzleIndex())
        progress().ResetPuzzleState();
    resumeRecord();
    setUp(progress().getCurrentPuzzle());
    sendLevelEvent("c_start_level_");
}

void LevelManager::Next()
{
    sound().PlayButtonClick();
    leaveLevel();
    if (progress().highestPuzzleIndex() == 1)
        gameManager().OpenSecondLevelInformPanel();
    if (!progress().isAdsRemoved(StaticGameDataController::Interstitials)) {
        // Raised before the advert is asked for, and lowered by its callback. The code below does
        // not wait for that, so the next level or the menu is set up meanwhile.
        levelMap().isBehindAdvert = true;
        AdsController::ShowInterstitialAds([](bool shown) {
            levelMap().isBehindAdvert = false;
            if (shown)
                RemoteConfigController::SendFirebaseData("ce_interstitial_onNext");
        });
    }
    foundExtraWords.clear();

    if (const auto boundary = progress().checkIsLevelFinishedForNext();
        boundary != LevelCatalogue::SameSection) {
        // After the last puzzle the index is past the list's end, so the last one is used: 299 out
        // of 300 puzzles.
        const int reached = boundary == LevelCatalogue::EndOfPuzzles
                                ? progress().puzzleCount() - 1
                                : progress().currentPuzzleIndex().Value();
        progress().willOpenSubLevel = progress().puzzleList.at(reached).puzzleLevel;
        gameManager().OpenMainLevelPanel();
        runInLevel(board->clearGrid());
        // No `setUp` on this way: the phase stays Away until a level is opened.
        return;
    }

    progress().forgetPuzzleState();
    setUp(progress().getCurrentPuzzle());
    if (progress().isTimeToShowNoAdsPanel())
        shop().OpenDontLikeAdsPanel();
    sendLevelEvent("c_start_level_");
}

bool LevelManager::resumeRecord()
{
    // What the level before left in memory goes first, so that it cannot mix with the record read
    // next.
    foundExtraWords.clear();
    progress().forgetPuzzleState();
    progress().GetSavedPuzzleIndexToSave();
    if (progress().PuzzleIndexToSave != PuzzleRecord::none)
        progress().GetPuzzleState();
    return progress().PuzzleIndexToSave != PuzzleRecord::none;
}

void LevelManager::setUp(const Puzzle& puzzle)
{
    // Comes first, since the background, the name, the hint and the finish panel's code all read
    // the level from here.
    level = puzzle;
    m_levelType = puzzleType;
    m_phase = Phase::Playing;
    buttons->DisableGamePlayButtons(true);
    m_screen->show();
    sound().PlayGamePlayBG();
    SetBackgroundImage();
    buttons->setWordBagButton();
    if (!progress().isAdsRemoved(StaticGameDataController::Banners))
        AdsController::ShowBanner();
    buttons->showCredit();
    buttons->showExtraWordCount();
    buttons->LevelNameText->setText(level->puzzleName);
    dailyStamps().DailyPuzzlesliderContainer->setVisible(puzzleType == PuzzleType::DailyPuzzle);
    board->setLevelColor();
    levelEnd->CloseFinishLevel();

    board->InitializeBoard();
    TraceManager::instance->InitTraceManger();
    UILetterController::instance->InitLettersForGame();
    runInLevel(buttons->ShowButtons());
    buttons->ShowControlsPanel();

    if (progress().isFirstTimeDictionaryInformPnael())
        DictionaryTutorial::instance->OpenDictionaryPanelInGame();
}

void LevelManager::leaveLevel()
{
    // Done even when no level is open, since `Next` starts clearing the grid after it has left the
    // level.
    stopRoutines(&m_levelScope);
    if (std::exchange(m_phase, Phase::Away) == Phase::Away)
        return;
    m_screen->hide();
    TraceManager::instance->clear();
    effects->clear();
    dictionary().HideDictionaryButton();
    levelEnd->CloseFinishLevel();
    // Coins whose flights were cut short or never began are landed now. `showCredit` at the end
    // then shows them all.
    for (const CoinsInFlight::Ticket ticket : std::exchange(m_earnedCoins, {}))
        progress().coinsInFlight.land(ticket);
    for (HintController* hint : HintController::all())
        hint->leaveLevel();
    WatchButtonController::instance->withdrawVideoOffer();
    buttons->closeExtraWordsPanelAtOnce();
    // Switches the controls back on, which a solved level had switched off.
    buttons->DisableGamePlayButtons(true);
    buttons->showCredit();
}

CoinsInFlight::Ticket LevelManager::earnCoins(int amount)
{
    // Keeps its own ticket besides the one it returns, so that `leaveLevel` can land the coins
    // whatever becomes of their flight.
    return m_earnedCoins.emplace_back(progress().coinsInFlight.earn(amount));
}

void LevelManager::LookUpWordInPuzzle(const QString& collected)
{
    if (isPlayable())
        wordCheck->LookUpWordInPuzzle(collected);
}

void LevelManager::payForLevel()
{
    if (m_phase != Phase::Playing)
        return;
    // Set before paying, so that `saveProgress` writes no record of a level that is being paid
    // for.
    m_phase = Phase::Solved;
    co.stop();
    // Nothing may take the player away before the end has been shown.
    buttons->DisableGamePlayButtons(false);
    levelEnd->payForLevel();
}

void LevelManager::GameOver()
{
    if (m_phase != Phase::Playing && m_phase != Phase::Solved)
        return;
    // Solved means that `payForLevel` has already run. A level that comes here straight from
    // Playing is paid below, so each is paid once.
    const bool isPaid = std::exchange(m_phase, Phase::Ending) == Phase::Solved;
    co.stop();
    TutorialController::remove();
    for (HintController* hint : HintController::all())
        hint->withdraw();
    buttons->closeExtraWordsPanelAtOnce();
    // A hint can solve the level behind the task panel.
    dailyTasks().CloseDailyTaskPanel();
    if (!isPaid)
        levelEnd->payForLevel();
    levelEnd->GameOver();
}

void LevelManager::saveProgress() const
{
    // After the last word the record has been reset, and saving would bring the solved level back.
    if (m_phase == Phase::Playing)
        progress().SetPuzzleState();
}

bool LevelManager::isPlayable() const
{
    return m_phase == Phase::Playing && board->isReady();
}

void LevelManager::SetBackgroundImage()
{
    gamePlayBG->setSection(level->puzzleLevel);
}

void LevelManager::showBackgroundOfNextLevel()
{
    const QList<Puzzle>& puzzles = progress().puzzleList;
    const int saved = PuzzleRecord::savedIndex(PuzzleType::RegularPuzzle);
    // A saved index outside the list falls back to the fresh start. That fallback is looked up in
    // either case, so the list must hold at least one puzzle.
    gamePlayBG->setSection(puzzles.value(saved, puzzles.at(indexOfFreshStart())).puzzleLevel);
}

void LevelManager::sendLevelEvent(const QString& prefix)
{
    // Counts from 1 and pads to three digits: index 4 is sent as c_start_level_005.
    RemoteConfigController::SendFirebaseData(prefix +
                                             (progress().currentPuzzleIndex() + SafeInt(1)).ToString(u"D3"));
}
