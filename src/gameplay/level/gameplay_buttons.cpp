/*
 * Brings in, takes away and switches the controls around the board. Three things are kept apart:
 * the tweened scale brings a control in or out, visibility tells whether the level has it at all,
 * and enabling decides whether it takes input. `LevelManager::setUp` switches everything on before
 * it runs `ShowButtons` and `ShowControlsPanel`; the end of a level switches it off and shrinks
 * it. The panel of extra words has no flag of its own, so its scale tells whether it is open.
 */
#include "gameplay/level/gameplay_buttons.h"

#include "core/progress/game_data_controller.h"
#include "core/services/culture.h"
#include "core/services/sound_manager.h"
#include "gameplay/dictionary/dictionary_controller.h"
#include "gameplay/hints/hint_controller.h"
#include "gameplay/hints/watch_button_controller.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/game_manager.h"
#include "gameplay/screens/tutorial_controller.h"
#include "platform/preferences.h"
#include "progression/daily/daily_task_controller.h"

namespace {
constexpr Seconds popDuration = 0.35s;

Tween scaleAfresh(Node* node, double to, Seconds duration)
{
    // A shrink still under way would otherwise pull against the new growth on the same scale.
    tween::cancel(node);
    return tween::scale(node, to, duration);
}
} // namespace

void GameplayButtons::ShowButton(Node* button)
{
    scaleAfresh(button, 1, popDuration);
}

void GameplayButtons::HideButton(Node* button)
{
    scaleAfresh(button, 0, popDuration);
}

Routine GameplayButtons::ShowButtons()
{
    const PuzzleType type = levelManager().puzzleType;
    LevelNameText->setVisible(type == PuzzleType::RegularPuzzle);
    if (type == PuzzleType::RegularPuzzle)
        ShowButton(LevelButton);
    else
        HideButton(LevelButton);
    if (type == PuzzleType::QuotaPuzzle)
        co_await wait(1s);

    for (ButtonNode* button : {ShopButton, BackButton, WordBagButton, ShuffleButton})
        ShowButton(button);
    for (HintController* hint : HintController::all())
        hint->ShowButton();
    dailyTasks().ShowGamePlayButton();

    if (progress().highestPuzzleIndex() == 0)
        TutorialController::StartTutorial();
}

void GameplayButtons::HideButtons()
{
    LevelNameText->hide();
    HideButton(BackButton);
    HideButton(LevelButton);
    WatchButtonController::instance->withdrawVideoOffer();
    // With extra words found, the bag stays on screen, because
    // `LevelEnd::UpdateCreditWithFoundWords` flies their coins out of it.
    if (levelManager().foundExtraWords.isEmpty())
        HideButton(WordBagButton);
    HideButton(ShuffleButton);
    for (HintController* hint : HintController::all())
        hint->HideButton();
    dailyTasks().HideButton();
}

void GameplayButtons::ShowControlsPanel()
{
    showDeveloperHint();
    scaleWheel(1);
}

void GameplayButtons::HideControlsPanel()
{
    hintText->hide();
    scaleWheel(0);
}

void GameplayButtons::scaleWheel(double to)
{
    scaleAfresh(LetterContainer, to, 0.5s);
    scaleAfresh(LetterContainerBG, to, 0.5s);
}

void GameplayButtons::DisableGamePlayButtons(bool enabled)
{
    const QList<Node*> switched = {BackButton,
                                   LevelButton,
                                   SettingsButton,
                                   ShuffleButton,
                                   WordBagButton,
                                   ShopButton,
                                   dictionary().dictionarybutton,
                                   sideButtons,
                                   LetterContainerCanvasGroup};
    for (Node* node : switched)
        node->setEnabled(enabled);
    // The manager's flag has the opposite sense, hence the negation.
    gameManager().backButtonDisabled = !enabled;
}

void GameplayButtons::setWordBagButton()
{
    // Only visibility is set here. `ShowButton` may scale a bag the player has not earned yet, and
    // it still does not appear.
    WordBagButton->setVisible(levelManager().puzzleType != PuzzleType::QuotaPuzzle &&
                              preferences().getInt(OneTimePrompts::extraWordKey) == 1);
}

void GameplayButtons::ShowExtraWordsPanel()
{
    sound().PlayButtonClick();
    // Only a scale of exactly 0 counts as closed, so a press while the panel is still moving
    // closes it.
    const bool isClosed = extraWordPanel->scale() == 0;
    if (isClosed) {
        // Sorts the level's own list in place, so the order in which the words were found is lost.
        sortByCulture(levelManager().foundExtraWords);
        extraWordPanel->setText(levelManager().foundExtraWords.join(", "));
    }
    slideExtraWordsPanel(isClosed);
}

void GameplayButtons::HideExtraWordsPanel()
{
    slideExtraWordsPanel(false);
}

void GameplayButtons::slideExtraWordsPanel(bool open)
{
    gameManager().backButtonDisabled = open;
    for (ButtonNode* button : {SettingsButton, BackButton, ShuffleButton, ShopButton})
        button->setEnabled(!open);
    scaleAfresh(extraWordPanel, open ? 1 : 0, 0.5s).ease(open ? Ease::OutBack : Ease::InBack);
}

void GameplayButtons::closeExtraWordsPanelAtOnce()
{
    // A tween left running would go on setting the scale after the 0 below. The buttons that
    // opening switched off stay off here; `LevelManager::leaveLevel` switches them on again
    // afterwards.
    tween::cancel(extraWordPanel);
    extraWordPanel->setScale(0);
}

void GameplayButtons::showCredit()
{
    ShopButton->setText(grouped(progress().shownCredit()));
}

void GameplayButtons::showExtraWordCount()
{
    const qsizetype count = levelManager().foundExtraWords.size();
    WordBagButton->setText(count > 0 ? grouped(count) : QString());
}

void GameplayButtons::showDeveloperHint()
{
    const QList<PuzzleWord>& words = levelManager().level->PuzzleWords;
    // Finds the first word whose `isFound` is false; once all are found, the text is empty.
    const auto missing = std::ranges::find(words, false, &PuzzleWord::isFound);
    hintText->setText(missing == words.end() ? QString() : missing->word);
    hintText->setVisible(levelManager().isTestModeOn());
}
