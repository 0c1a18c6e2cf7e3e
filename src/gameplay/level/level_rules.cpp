/*
 * Works out a level's arithmetic and its yes-or-no rules in functions that read only their
 * arguments. `measureGrid` turns the board's area into one set of measures, from which `cell`
 * places each cell. The word rules all rest on the `isFound` flags of the puzzle.
 */
#include "gameplay/level/level_rules.h"

#include <QSet>

QRectF GridMeasures::cell(GridPosition position) const
{
    const QPointF step(position.column * (cellSide + spacing.width()),
                       position.row * (cellSide + spacing.height()));
    return {origin + step, QSizeF(cellSide, cellSide)};
}

// Takes the larger of the two candidate sides unless its bare cells would fill the other
// dimension. For 600 by 700 with 5 rows and 5 columns the sides are 109.1 and 127.3; five of the
// latter take 636, so the width decides.
GridMeasures measureGrid(QSizeF area, int rows, int columns)
{
    const double margin = std::min(rows, columns) == 3 ? 1.5 : 0.5;
    const double byWidth = area.width() / (columns + margin);
    const double byHeight = area.height() / (rows + margin);
    const bool widthDecides =
        byWidth > byHeight ? byWidth * rows < area.height() : byHeight * columns >= area.width();
    const double side = widthDecides ? byWidth : byHeight;

    // Whole-number division: 5 columns give 4, so 8 between columns and 4 between rows. `columns`
    // must not be zero.
    const int gap = 20 / columns;
    const double width = columns * side + (columns - 1) * 2 * gap;
    return {{(area.width() - width) / 2, 0}, side, QSizeF(2 * gap, gap)};
}

bool isDarkSection(const QString& section)
{
    static const QSet<QString> dark = {
        "agra6",       "antalya1", "bali2",       "barcelona4",    "budapest4",   "budapest6",
        "buenos5",     "cape5",    "copenhagen1", "copenhagen2",   "copenhagen3", "copenhagen5",
        "dubrovnik6",  "hanoi2",   "havana3",     "havana5",       "isfahan5",    "istanbul2",
        "istanbul3",   "london5",  "madrid5",     "mexicocity3",   "moscow1",     "newyork3",
        "prague3",     "prague4",  "rome6",       "sanfrancisco5", "stockholm1",  "stockholm5",
        "sydney1",     "sydney3",  "tokyo2",      "toronto2",      "vienna2",     "vienna4",
        "washington1",
    };
    return dark.contains(section);
}

// Only a bare six-character text gains its "#". "#11223380" is turned into "#80112233" before Qt
// reads it.
QColor parseLevelColor(const QString& text)
{
    QString html = text.size() == 6 && !text.startsWith('#') ? '#' + text : text;
    // HTML writes the alpha last, Qt first.
    if (html.size() == 9 && html.startsWith('#'))
        html = '#' + html.right(2) + html.mid(1, 6);
    const QColor color = QColor::fromString(html);
    return color.isValid() ? color : Qt::black;
}

bool areAllWordsFound(const Puzzle& level)
{
    return foundWordCount(level) == level.PuzzleWords.size();
}

int foundWordCount(const Puzzle& level)
{
    return int(std::ranges::count_if(level.PuzzleWords, &PuzzleWord::isFound));
}

bool isPraiseDue(const Puzzle& level, const PuzzleWord& word)
{
    // On a three-letter wheel a full word is nothing special, so words that short are left out.
    const bool usesWholeWheel = word.length() > 3 && word.length() == level.LettersInPuzzle.size();
    return areAllWordsFound(level) || word.isBonusWord || usesWholeWheel;
}
