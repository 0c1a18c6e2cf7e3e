#pragma once

#include "core/progress/board_item.h"
#include "core/progress/puzzle.h"

#include <QStringList>

#include <vector>

/// The board that the layout generator places words on.
class WordBoard {
public:
    WordBoard() { InitializeWordBoard(); }

    /// Empties the board, at the size that `row` and `column` now give.
    void InitializeWordBoard();
    /// The size to start from: as wide as the longest word, with a cell for every letter.
    void initBoardBounds(const QStringList& words);
    /// One size up, never taller than wide.
    void setBoardBounds();

    const BoardItem& getBoardItem(int y, int x) const { return board[x + y * column]; }

    /// Where the word may start, row by row: it crosses a word, unless it is the first, and touches no other.
    QList<GridPosition> getAllStartPoing(const QString& word, bool isHorizontal, bool isFirstWord) const;

    /// These stop, and answer false, at a cell that holds another letter.
    bool placeWordHorizantally(const QString& word, GridPosition start) { return place(word, start, true); }
    bool placeWordVertically(const QString& word, GridPosition start) { return place(word, start, false); }

    /// A neighbour off the board counts as empty.
    bool isUpAndDownCellEmpty(GridPosition cell) const;
    bool isLeftAndRightCellEmpty(GridPosition cell) const;
    /// Whether the cell just after such a word is empty.
    bool isLastCellEmpty(GridPosition start, int length, bool isHorizontal) const;

    /// "[A] [0] " for each row, after a line break.
    QString toText() const;

    int row = 5;
    int column = 5;
    /// Row by row.
    std::vector<BoardItem> board;

private:
    bool isEmptyAt(GridPosition cell) const;
    bool canStartAt(GridPosition start, const QString& word, bool isHorizontal, bool isFirstWord) const;
    bool place(const QString& word, GridPosition start, bool isHorizontal);
};
