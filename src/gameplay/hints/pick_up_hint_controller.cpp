/*
 * Runs the selection in which the player picks the cell to reveal. A press opens the panel, blocks
 * the rest of the UI and highlights the hidden cells; SelectPickedUpBoosterCell then closes the
 * selection and starts the reveal. ClosePickUpBooster is the common way out, for the close button,
 * a pick, a withdrawal and the end of the tutorial.
 */
#include "gameplay/hints/pick_up_hint_controller.h"

#include "engine/random.h"
#include "gameplay/hints/hint_reveal.h"
#include "gameplay/level/board.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/block_ui_controller.h"
#include "gameplay/screens/game_manager.h"

PickUpHintController::PickUpHintController()
    : LockableHintController({"FreePickUpHintCount", &Tunables::FirstFreePickUpHintCount,
                              &Tunables::PickUpHintCost, &Tunables::PickUpHintFirstAppearIndex,
                              &Tunables::PickUpHintUnlockIndex},
                             {"ShowPickUpHint", "Bulmacadaki istediğin bir harfi açabilmek için tıkla!",
                              "Bulmacadaki istediğin bir harfi açabilmek için <i><b>"})
{
}

void PickUpHintController::HideButton()
{
    button->setEnabled(false);
    HintController::HideButton();
}

void PickUpHintController::withdraw()
{
    LockableHintController::withdraw();
    // The base class may have closed the selection already through unblock, which leaves the list
    // empty and the panel hidden. Either sign is enough, because a board without hidden cells
    // opens the panel with an empty list.
    if (!availableCells.isEmpty() || PickUpBoosterpanel->isVisible())
        ClosePickUpBooster();
}

void PickUpHintController::blockForTutorial()
{
    uiBlocker().DisableUIForPickUpHint();
    gameManager().ActiveScreen = Screens::PickUpHintScreen;
}

void PickUpHintController::OnClickPickUpHintButton()
{
    if (acceptPress())
        OpenPickUpBooster();
}

void PickUpHintController::OpenPickUpBooster()
{
    PickUpBoosterpanel->show();
    uiBlocker().DisableUIForPickUpHint();
    gameManager().ActiveScreen = Screens::PickUpHintScreen;
    availableCells = levelManager().hintReveal->FindAllAvailableCellForPickUpBooster();
    HighlightAvailableCellForPickUpBooster();

    // In the tutorial the player has to choose a cell.
    ClosePickUpHintButton->setScale(isTutorialOpen ? 0 : 1);
    if (isTutorialOpen)
        ShowClickAvailableCell();
}

void PickUpHintController::HighlightAvailableCellForPickUpBooster()
{
    for (GridCellController* cell : std::as_const(availableCells)) {
        cell->setScale(0.95);
        if (levelManager().board->isDarkLevel())
            cell->paintEmpty(Qt::white);
        // A crossing is listed once for each of its words, so this can be its second turn. The
        // first tween is dropped so that two do not drive the same scale.
        tween::cancel(cell);
        tween::scale(cell, 1, 0.25s).ease(Ease::InBack);
    }
}

void PickUpHintController::UnHighlightAvailableCellForPickUpBooster()
{
    const Board& board = *levelManager().board;
    // Empties the member while walking the old list, so a second call finds nothing to repaint.
    for (GridCellController* cell : std::exchange(availableCells, {})) {
        if (board.isDarkLevel())
            cell->paintEmpty(board.darkCellcolor);
    }
}

void PickUpHintController::ShowClickAvailableCell()
{
    if (!availableCells.isEmpty())
        pointAt(Random::pick(availableCells));
}

void PickUpHintController::SelectPickedUpBoosterCell()
{
    // Kept in a local, because ClosePickUpBooster clears the member before the reveal is given the
    // cell.
    GridCellController* cell = selectedCellforPickUp;
    if (!cell || !levelManager().isPlayable())
        return;
    hideWarning();
    // First, because the reveal can end the level, whose screen must not be undone.
    ClosePickUpBooster();
    levelManager().runInLevel(levelManager().hintReveal->PopulatePickUpHint(cell));
}

void PickUpHintController::ClosePickUpBooster()
{
    cancelUse();
    // Goes back to gameplay only from this hint's own screen; a screen that has been opened since
    // stays active.
    if (gameManager().ActiveScreen == Screens::PickUpHintScreen)
        gameManager().ActiveScreen = Screens::Gameplayscreen;
    UnHighlightAvailableCellForPickUpBooster();
    uiBlocker().EnableUIForPickUpHint();
    PickUpBoosterpanel->hide();
    selectedCellforPickUp = nullptr;
}
