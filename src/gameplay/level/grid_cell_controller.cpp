/*
 * Draws a cell's states and turns presses on it into gestures. An empty cell can show its letter
 * as a hint, or be filled as part of a found word; `reset` brings it back to blank for the pool.
 * Presses go to one of two controllers, depending on the active screen.
 */
#include "gameplay/level/grid_cell_controller.h"

#include "engine/spawn.h"
#include "gameplay/dictionary/grid_cell_click_controller.h"
#include "gameplay/hints/pick_up_hint_controller.h"
#include "gameplay/level/board.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/game_manager.h"

bool removeFromCell(QPointer<Node>& piece)
{
    // A `QPointer` turns null by itself when its node dies elsewhere, so such a piece counts as
    // not there.
    Node* removed = std::exchange(piece, nullptr);
    destroyItem(removed);
    return removed != nullptr;
}

GridCellController::GridCellController(QQuickItem* parent) : Node(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void GridCellController::showHintLetter()
{
    setLetterShown(true);
    setLetterColor(m_isFilled || levelManager().board->isDarkLevel() ? Qt::white : Qt::black);
    removeFromCell(highlight);
}

void GridCellController::fill()
{
    // Has to be set before `showHintLetter`, which picks a white letter for a filled cell.
    m_isFilled = true;
    setColor(levelManager().LevelColor);
    showHintLetter();
}

void GridCellController::paintEmpty(const QColor& color)
{
    if (!m_isFilled)
        setColor(color);
}

void GridCellController::reset(const QColor& emptyColor)
{
    m_isFilled = false;
    setColor(emptyColor);
    setLetterShown(false);
    setOpacity(1);
    setOffset({});
    for (QPointer<Node>* piece : {&highlight, &coin, &plane})
        removeFromCell(*piece);
    earnedCoin.reset();
    HorizontalWord.clear();
    VerticalWord.clear();
    isFirstLetterOfWord = false;
}

void GridCellController::mousePressEvent(QMouseEvent* event)
{
    const Screens screen = gameManager().ActiveScreen;
    if (screen == Screens::Gameplayscreen && isFirstLetterOfWord) {
        GridCellClickController::instance->touchPositonStart = toCanvas(event->position());
        GridCellClickController::instance->gcc = this;
    }
    if (screen == Screens::PickUpHintScreen && !isLetterShown()) {
        Log::info(" :" + objectName());
        PickUpHintController::instance->selectedCellforPickUp = this;
        PickUpHintController::instance->SelectPickedUpBoosterCell();
    }
}

void GridCellController::mouseReleaseEvent(QMouseEvent* event)
{
    GridCellClickController& gesture = *GridCellClickController::instance;
    // Qt sends the release to the item that took the press, so a swipe that ends outside the cell
    // still arrives here.
    if (gesture.gcc == this && isFirstLetterOfWord) {
        gesture.touchPositonEnd = toCanvas(event->position());
        gesture.HandleSwipe();
    }
}
