/*
 * Supplies the texts and tunables of the hint that opens several letters, and sends an accepted
 * press on to HintReveal. The UI block belongs to the tutorial alone, and it is lifted either here
 * in takeGift or by the base class on withdraw.
 */
#include "gameplay/hints/multi_hint_controller.h"

#include "gameplay/hints/hint_reveal.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/block_ui_controller.h"

MultiHintController::MultiHintController()
    : LockableHintController({"FreeMultiHintCount", &Tunables::FirstMultiHintPickUpHintCount,
                              &Tunables::MultiHintCost, &Tunables::MultiHintFirstAppearIndex,
                              &Tunables::MultiHintUnlockIndex},
                             {"ShowMultiHint", "Tek seferde 7 harf açabilmek için tıkla!",
                              "Tek seferde 7 harf açabilmek için  <i><b>"})
{
}

void MultiHintController::OnClickMultiHintButton()
{
    if (acceptPress())
        levelManager().runInLevel(levelManager().hintReveal->PopulateMultiHint());
}

bool MultiHintController::takeGift()
{
    // Only the tutorial's block is this hint's to lift; a cell may be being picked meanwhile.
    if (isTutorialOpen)
        unblock();
    // Comes last because it clears isTutorialOpen, which the check above still has to read.
    return LockableHintController::takeGift();
}

void MultiHintController::blockForTutorial()
{
    uiBlocker().DisableUIForMultiHint();
}

void MultiHintController::unblock()
{
    uiBlocker().EnableUIForMultiHint();
}
