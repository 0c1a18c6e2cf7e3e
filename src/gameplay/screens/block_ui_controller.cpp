/*
 * Switches groups of controls off and on while a hint, the tutorial or the daily puzzle needs the
 * screen. `setGeneralUI` covers the level and `setWelcomeUI` the welcome screen; the public pairs
 * add the letter container and the hint controllers. Blocks are not counted, so one unblock undoes
 * several blocks, and overlapping users would lift each other's.
 */
#include "gameplay/screens/block_ui_controller.h"

#include "core/services/section_picture.h"
#include "gameplay/dictionary/dictionary_controller.h"
#include "gameplay/hints/multi_hint_controller.h"
#include "gameplay/hints/pick_up_hint_controller.h"
#include "gameplay/hints/random_hint_controller.h"
#include "gameplay/hints/watch_button_controller.h"
#include "gameplay/level/gameplay_buttons.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/game_manager.h"
#include "progression/daily/daily_task_controller.h"

namespace {
const QColor fadedText = QColor::fromRgbF(1, 1, 1, 0.05F);

QColor grey(float level)
{
    return QColor::fromRgbF(level, level, level);
}

void setGeneralUI(bool on)
{
    const GameplayButtons& buttons = *levelManager().buttons;
    for (ButtonNode* button :
         {buttons.ShopButton, buttons.BackButton, buttons.WordBagButton, buttons.LevelButton,
          buttons.SettingsButton, buttons.ShuffleButton, dictionary().dictionarybutton})
        button->setInteractable(on);
    buttons.ShopButton->setTextColor(on ? Qt::white : fadedText);
    buttons.LevelNameText->setColor(on ? Qt::white : fadedText);
    buttons.WordBagButton->setTextColor(on ? Qt::black : fadedText);
    dailyTasks().setButtonBlocked(!on);
    // Switching on always reaches the watch button, switching off only while its flag is set.
    if (on || WatchButtonController::instance->showWathcButtonInGame)
        buttons.WatchButtonInGame->setInteractable(on);

    RandomHintController::instance->setBlocked(!on);
    levelManager().gamePlayBG->setColor(on ? Qt::white : grey(0.15F));
    // A hint can end the level, whose own block then stays.
    gameManager().backButtonDisabled = !on || levelManager().isEnding();
}

void setWelcomeUI(bool on)
{
    GameManager& manager = gameManager();
    for (ButtonNode* button : {manager.ShopButtonInWelcomeScreen, manager.SettingsButtonInMainScreen,
                               manager.LeaderBoardInMainScreen})
        button->setInteractable(on);
    manager.ShopButtonInWelcomeScreen->setTextColor(on ? Qt::white : fadedText);
    manager.backButtonDisabled = !on;
}
} // namespace

void BlockUIController::DisableLetterContainerCanvasGroup()
{
    Plate->setColor(grey(0.31F));
    LetterContainerCanvasGroup->setOpacity(0.5);
    LetterContainerCanvasGroup->setEnabled(false);
}

void BlockUIController::EnableLetterContainerCanvasGroup()
{
    Plate->setColor(plateColor);
    LetterContainerCanvasGroup->setOpacity(1);
    // A hint may have solved the level while the letters were off; they then look normal again but
    // stay disabled.
    LetterContainerCanvasGroup->setEnabled(!levelManager().isEnding());
}

void BlockUIController::BlockGeneralUI()
{
    setGeneralUI(false);
}

void BlockUIController::UnBlockGeneralUI()
{
    setGeneralUI(true);
}

// Blocks the random and pick-up hints, but leaves the multi hint's own controller as it is.
void BlockUIController::DisableUIForMultiHint()
{
    DisableLetterContainerCanvasGroup();
    PickUpHintController::instance->setBlocked(true);
    BlockGeneralUI();
}

void BlockUIController::EnableUIForMultiHint()
{
    EnableLetterContainerCanvasGroup();
    UnBlockGeneralUI();
    PickUpHintController::instance->setBlocked(false);
}

// Builds on the multi hint's block, so here the pick-up hint's own controller is blocked as well.
void BlockUIController::DisableUIForPickUpHint()
{
    DisableUIForMultiHint();
    MultiHintController::instance->setBlocked(true);
}

void BlockUIController::EnableUIForPickUpHint()
{
    MultiHintController::instance->setBlocked(false);
    EnableUIForMultiHint();
}

// Unlike the blocks for hints, this leaves the letter container untouched.
void BlockUIController::BlockForTutorial()
{
    BlockGeneralUI();
    MultiHintController::instance->setBlocked(true);
    PickUpHintController::instance->setBlocked(true);
}

void BlockUIController::UnBlockforTutorial()
{
    UnBlockGeneralUI();
    MultiHintController::instance->setBlocked(false);
    PickUpHintController::instance->setBlocked(false);
}

void BlockUIController::BlockForDailyPuzzle()
{
    isdailyblock = true;
    DailyBlock->show();
    setWelcomeUI(false);
    Node* button = gameManager().DailyPuzzleButtonInMainScreen;
    // The old pulse is stopped and the size reset first, or a second call would start its endless
    // pulse from a button in mid-growth.
    tween::cancel(button);
    button->setScale(1);
    tween::pulse(button, 1.1, 0.85s).ease(Ease::OutCubic).pingPong(Tween::endless);
}

void BlockUIController::UnBlockForDailyPuzzle()
{
    // Without a daily block this must do nothing: `setWelcomeUI(true)` would also free a back
    // button that something else has disabled.
    if (!std::exchange(isdailyblock, false))
        return;
    DailyBlock->hide();
    setWelcomeUI(true);
}
