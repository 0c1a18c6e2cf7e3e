/*
 * Places the random-letter button level with its neighbour and starts the reveal when beginUse
 * accepts the press.
 */
#include "gameplay/hints/random_hint_controller.h"

#include "gameplay/hints/hint_reveal.h"
#include "gameplay/level/gameplay_buttons.h"
#include "gameplay/level/level_manager.h"

RandomHintController::RandomHintController()
    : HintController(
          {"FreeRandomHintCount", &Tunables::FirstRamdomPickUpHintCount, &Tunables::RandomHintCost})
{
}

void RandomHintController::ShowButton()
{
    const GameplayButtons& buttons = *levelManager().buttons;
    // The neighbour depends on the puzzle type, so the offset is worked out at each showing,
    // before the button appears. A button at y 500 beside one at 460 gets 40.
    const Node* across = levelManager().puzzleType == PuzzleType::QuotaPuzzle ? buttons.ShuffleButton
                                                                              : buttons.WatchButtonInGame;
    button->setOffset({0, button->y() - across->y()});
    HintController::ShowButton();
}

void RandomHintController::OnClickRandomHintButton()
{
    if (beginUse())
        levelManager().runInLevel(levelManager().hintReveal->PopulateHint());
}
