#include "core/progress/puzzle.h"

GridPosition PuzzleWord::cellOf(int letter) const
{
    return isHorizontal ? GridPosition{startRow, startColumn + letter}
                        : GridPosition{startRow + letter, startColumn};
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
    return puzzleName.chopped(std::min<qsizetype>(2, puzzleName.size()));
}
