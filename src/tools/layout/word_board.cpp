/*
 * Holds the cells of a crossword board and finds where a word may be placed. `row` and `column`
 * can change without the cells following, so `InitializeWordBoard` must run after a change of size
 * and before a cell is read. `getAllStartPoing` keeps the word within the board and leaves the
 * crossword rules to `canStartAt`; `place` checks only for clashing letters, so it should be given
 * a start from that search.
 */
#include "tools/layout/word_board.h"

namespace {
// Works on a copy of the position; a negative count steps back.
GridPosition along(GridPosition start, int cells, bool isHorizontal)
{
    (isHorizontal ? start.column : start.row) += cells;
    return start;
}
} // namespace

void WordBoard::InitializeWordBoard()
{
    board.clear();
    for (int y = 0; y < row; ++y) {
        for (int x = 0; x < column; ++x)
            board.push_back({.row = y, .column = x, .characterNumber = -1});
    }
}

void WordBoard::initBoardBounds(const QStringList& words)
{
    // Starting at 1 keeps the width positive when there are no words, which gives a board of no
    // rows and one column.
    int longest = 1;
    qint64 letters = 0;
    for (const QString& word : words) {
        longest = std::max(longest, int(word.size()));
        letters += word.size();
    }
    // One row short of a square is the smallest shape tried. Two words of three letters fit 2 by 3
    // exactly; a third makes nine letters, and the board grows to 3 by 3.
    row = longest - 1;
    column = longest;
    // A word too long for any level still gets its size, whose cells would pass the range of an int.
    while (qint64(row) * column < letters)
        setBoardBounds();
}

void WordBoard::setBoardBounds()
{
    // Growth alternates between the sides: 4 by 5 becomes 5 by 5, then 5 by 6.
    ++(row == column ? column : row);
}

QList<GridPosition> WordBoard::getAllStartPoing(const QString& word, bool isHorizontal,
                                                bool isFirstWord) const
{
    // The offset of the last letter, zero across the word. A horizontal word of three letters
    // reaches 2, so on five columns it may start at columns 0 to 2.
    const GridPosition reach = along({}, int(word.size()) - 1, isHorizontal);
    QList<GridPosition> starts;
    for (int y = 0; y + reach.row < row; ++y) {
        for (int x = 0; x + reach.column < column; ++x) {
            if (canStartAt({y, x}, word, isHorizontal, isFirstWord))
                starts.append({y, x});
        }
    }
    return starts;
}

bool WordBoard::isUpAndDownCellEmpty(GridPosition cell) const
{
    return isEmptyAt(along(cell, -1, false)) && isEmptyAt(along(cell, 1, false));
}

bool WordBoard::isLeftAndRightCellEmpty(GridPosition cell) const
{
    return isEmptyAt(along(cell, -1, true)) && isEmptyAt(along(cell, 1, true));
}

bool WordBoard::isLastCellEmpty(GridPosition start, int length, bool isHorizontal) const
{
    return isEmptyAt(along(start, length, isHorizontal));
}

QString WordBoard::toText() const
{
    QString text;
    for (const BoardItem& cell : board) {
        if (cell.column == 0)
            text += '\n';
        text += QString("[%1] ").arg(cell.character);
    }
    return text;
}

bool WordBoard::isEmptyAt(GridPosition cell) const
{
    const bool isOnBoard = cell.row >= 0 && cell.row < row && cell.column >= 0 && cell.column < column;
    return !isOnBoard || getBoardItem(cell.row, cell.column).isEmpty();
}

bool WordBoard::canStartAt(GridPosition start, const QString& word, bool isHorizontal, bool isFirstWord) const
{
    // A letter right before or after the word would join it and make a longer one.
    if (!isLastCellEmpty(start, int(word.size()), isHorizontal) || !isEmptyAt(along(start, -1, isHorizontal)))
        return false;

    bool crosses = false;
    for (int letter = 0; letter < word.size(); ++letter) {
        const GridPosition at = along(start, letter, isHorizontal);
        const BoardItem& cell = getBoardItem(at.row, at.column);
        if (cell.isEmpty()) {
            // A new letter must have no neighbours beside the word, or they would read as an
            // unplanned word. A shared cell is spared this test, since its neighbours there belong
            // to the word being crossed.
            if (!(isHorizontal ? isUpAndDownCellEmpty(at) : isLeftAndRightCellEmpty(at)))
                return false;
        } else if (cell.character == word[letter]) {
            crosses = true;
        } else {
            return false;
        }
    }
    // The first word has nothing to cross; any later one must share a cell, which keeps the
    // crossword connected.
    return crosses || isFirstWord;
}

bool WordBoard::place(const QString& word, GridPosition start, bool isHorizontal)
{
    for (int letter = 0; letter < word.size(); ++letter) {
        const GridPosition at = along(start, letter, isHorizontal);
        BoardItem& cell = board[at.column + at.row * column];
        // Letters written before a clash stay on the board.
        if (!cell.isEmpty() && cell.character != word[letter])
            return false;
        cell.character = word[letter];
    }
    return true;
}
