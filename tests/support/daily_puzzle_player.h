#pragma once

#include "support/game_driver.h"

/// Plays the daily puzzle through the driver.
namespace DailyPuzzlePlayer {
/// Twelve words on the wheel MELAKİR, none of which completes another, and in which the stamps never run
/// out. The stars take 3, 6 and 9 of them.
Puzzle puzzle();

/// Null while no stamp is on the board.
GridCellController* stampCell(GameDriver& game);
/// A word that is still missing and that covers the stamp, or one that does not. Empty when there is none.
QString missingWord(GameDriver& game, bool underStamp);
/// Finds the word under the stamp so many times, each time waiting for the next stamp.
void catchStamps(GameDriver& game, int count);
/// Solves `puzzle()` for 0 to 3 stars. It returns in the frame of the last word.
void solveFor(GameDriver& game, int stars);
} // namespace DailyPuzzlePlayer
