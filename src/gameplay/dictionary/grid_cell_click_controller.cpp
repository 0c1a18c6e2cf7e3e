/*
 * Turns the start and end points of a touch into a direction, and opens the definition of the word
 * that runs that way from the touched cell, if it has been found. `gcc` and both points must be
 * set before `HandleSwipe`, which clears them at its end.
 */
#include "gameplay/dictionary/grid_cell_click_controller.h"

#include "gameplay/dictionary/dictionary_controller.h"
#include "gameplay/level/grid_cell_controller.h"
#include "gameplay/level/level_manager.h"

void GridCellClickController::HandleSwipe()
{
    constexpr double V = 0.01;
    if (std::abs(Resistance) < V)
        Resistance = gcc->width();

    if (const SwipeDirection direction = Direction();
        direction != SwipeDirection::None && levelManager().isPlayable()) {
        const bool isHorizontal = direction == SwipeDirection::Horizontal;
        const QString& text = isHorizontal ? gcc->HorizontalWord : gcc->VerticalWord;
        const QList<PuzzleWord>& words = levelManager().level->PuzzleWords;
        const auto swiped = std::ranges::find_if(words, [&](const PuzzleWord& word) {
            return word.word == text && word.isHorizontal == isHorizontal;
        });
        if (swiped != words.end() && swiped->isFound)
            dictionary().OpenDefinitonInGame(text);
    }
    gcc = nullptr;
    touchPositonStart = touchPositonEnd = {};
}

GridCellClickController::SwipeDirection GridCellClickController::Direction() const
{
    // For a cell 100 wide the swipe must pass 110. Moving 120 right and 40 down is horizontal; 120
    // both ways is neither, and so are swipes to the left or upward.
    const double Resistance1 = Resistance * 1.1;
    const double right = touchPositonEnd.x() - touchPositonStart.x();
    const double down = touchPositonStart.y() - touchPositonEnd.y();
    if (right > Resistance1 && std::abs(down) < right)
        return SwipeDirection::Horizontal;
    if (down > Resistance1 && down > std::abs(right))
        return SwipeDirection::Vertical;
    return SwipeDirection::None;
}
