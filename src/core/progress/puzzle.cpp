/*
 * Works out where a level's words lie on its grid, and what follows from their letters and the
 * level's name.
 */
#include "core/progress/puzzle.h"

GridPosition PuzzleWord::cellOf(int letter) const
{
    return isHorizontal ? GridPosition{startRow, startColumn + letter}
                        : GridPosition{startRow + letter, startColumn};
}

QList<GridPosition> PuzzleWord::cells() const
{
    QList<GridPosition> cells;
    for (int letter = 0; letter < length(); ++letter)
        cells.append(cellOf(letter));
    return cells;
}

int Puzzle::score() const
{
    int letters = 0;
    for (const PuzzleWord& word : PuzzleWords)
        letters += word.length();
    return letters;
}

QString Puzzle::sectionTitle() const
{
    // Cuts exactly two characters, a space and one digit. The min keeps within what chopped
    // accepts, so a one-letter name comes out empty.
    return puzzleName.chopped(std::min<qsizetype>(2, puzzleName.size()));
}

bool Puzzle::holds(GridPosition cell) const
{
    return cell.row >= 0 && cell.row < rowCount && cell.column >= 0 && cell.column < columnCount;
}

bool Puzzle::holds(const PuzzleWord& word) const
{
    // A word is a straight line, so if both ends are inside, the cells between are too.
    return !word.word.isEmpty() && holds(word.cellOf(0)) && holds(word.cellOf(word.length() - 1));
}
