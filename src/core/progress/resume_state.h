#pragma once

#include "core/progress/puzzle_record.h"

/// Saves and restores the level on the board, by its type. A part of `GameDataController`.
class ResumeState {
public:
    /// Writes the record of the level on the board. The end of the frame saves it.
    void SetPuzzleState();
    /// Restores the record into the lists below and makes its puzzle the current one. A damaged record is
    /// dropped. Either way, `PuzzleIndexToSave` then says whether there is one.
    void GetPuzzleState();
    void GetSavedPuzzleIndexToSave();
    /// Clears the record of the board's type. The end of the frame saves it.
    void ResetPuzzleState();
    void ResetDailyPuzzleState();

    /// Empties the lists below for a level that starts afresh, so it inherits nothing from the one before.
    void forgetPuzzleState();

    // The progress of the level on the board.
    QList<int> foundPuzzleWordIndexes;
    QList<int> HintWordIndexes;
    QList<int> HintWordCharcterIndexes;
    int PuzzleIndexToSave = PuzzleRecord::none;

private:
    static void clear(PuzzleType type);
};
