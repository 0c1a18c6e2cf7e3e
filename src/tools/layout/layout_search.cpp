/*
 * Builds a crossword by random trial. The constructor sorts the words, sizes the board and rules
 * out sets of words that cannot work; each `step()` then places the next word or clears the board
 * for a new attempt, on a larger board when one size has taken too long. The caller repeats
 * `step()` while the search is neither done nor hopeless, and `fill()` then copies the result. A
 * step after either end is not allowed, as there may be no next word or no cells.
 */
#include "tools/layout/layout_search.h"

#include "core/progress/level_files.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {
constexpr int batchRestartLimit = 200;
constexpr int relayoutRestartLimit = 500;
constexpr int rowsOfLargeBoard = 7;
/// Six more rows and columns than the letters need: no player would want that grid.
constexpr int mostGrowths = 12;

QStringList longestFirst(QStringList words)
{
    // The sort is stable, so words of equal length keep the order they were given in.
    std::ranges::stable_sort(words, std::greater{}, &QString::size);
    return words;
}

// Words are placed in this order, so one without a letter in common with those before it could
// never cross them. CAT and TEA pass, CAT and DOG do not. Passing does not promise that a layout
// exists.
bool eachSharesALetterWithAnEarlierOne(const QStringList& words)
{
    QString earlier;
    for (const QString& word : words) {
        const auto isShared = [&](QChar letter) { return earlier.contains(letter); };
        if (word.isEmpty() || (!earlier.isEmpty() && std::ranges::none_of(word, isShared)))
            return false;
        earlier += word;
    }
    return true;
}

bool fitALevel(const QStringList& words)
{
    const auto fits = [](const QString& word) { return word.size() <= LevelFiles::largestBoardSide; };
    return words.size() <= LevelFiles::mostWords && std::ranges::all_of(words, fits);
}
} // namespace

// `words` is declared before `isPossible`, so it is already sorted and filled when `fitALevel`
// reads it.
LayoutSearch::LayoutSearch(QStringList wordsToPlace, Manner manner, QRandomGenerator& random)
    : words(longestFirst(std::move(wordsToPlace))), manner(manner), random(random),
      isPossible(fitALevel(words))
{
    // Every search is sized, so that one that gives up tells the board that its words would have needed;
    // but the cells are made only for words that fit a level.
    wordBoard.initBoardBounds(words);
    // The board is born with cells of its default size, which no longer match the new bounds and
    // have to go.
    if (!isPossible) {
        wordBoard.board.clear();
        return;
    }
    wordBoard.InitializeWordBoard();
    isPossible = eachSharesALetterWithAnEarlierOne(words);
}

LayoutSearch::Step LayoutSearch::step()
{
    const QString& word = words.at(placed.size());
    const bool horizontalFirst = random.bounded(2) == 0;

    Step outcome = Step::Placed;
    // Only a word that fits in neither direction is a dead end; the coin merely decides which one
    // is tried first.
    if (!tryToPlace(word, horizontalFirst) && !tryToPlace(word, !horizontalFirst)) {
        outcome = Step::Restarted;
        // The counter covers every step since the last growth, placements as well as restarts. It
        // is consulted only at a dead end, so an attempt that is going well is not cut short.
        if (stepCounter >= (manner == Manner::Batch ? batchRestartLimit : relayoutRestartLimit)) {
            grow();
            stepCounter = 0;
            outcome = Step::Grew;
        }
        // This has to follow `grow()`, because cells are found by the column count and must be
        // made anew for the new size.
        wordBoard.InitializeWordBoard();
        placed.clear();
    }
    ++stepCounter;
    return outcome;
}

bool LayoutSearch::isHopeless() const
{
    return !isPossible || growths > mostGrowths;
}

void LayoutSearch::fill(Puzzle& puzzle) const
{
    puzzle.rowCount = wordBoard.row;
    puzzle.columnCount = wordBoard.column;
    puzzle.PuzzleWords = placed;
}

bool LayoutSearch::tryToPlace(const QString& word, bool isHorizontal)
{
    const QList<GridPosition> starts = wordBoard.getAllStartPoing(word, isHorizontal, placed.isEmpty());
    if (starts.isEmpty())
        return false;

    const GridPosition start = starts[random.bounded(int(starts.size()))];
    if (isHorizontal)
        wordBoard.placeWordHorizantally(word, start);
    else
        wordBoard.placeWordVertically(word, start);
    placed.append({start.row, start.column, word, isHorizontal});
    return true;
}

void LayoutSearch::grow()
{
    ++growths;
    // From seven rows on, the width stays one or two columns ahead: 7 by 7 grows to 7 by 8, 7 by
    // 9, 8 by 9 and then 8 by 10.
    if (manner == Manner::Relayout && wordBoard.row >= rowsOfLargeBoard)
        ++(wordBoard.column - wordBoard.row <= 1 ? wordBoard.column : wordBoard.row);
    else
        wordBoard.setBoardBounds();
}
