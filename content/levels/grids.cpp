#include "grids.h"

#include "tools/layout/layout_search.h"

#include <algorithm>
#include <climits>
#include <map>

namespace levels {
namespace {

constexpr int largestSide = 10;

/// How many words cover each cell that has a letter.
std::map<GridPosition, int> coverage(const Puzzle& grid)
{
    std::map<GridPosition, int> cells;
    for (const PuzzleWord& word : grid.PuzzleWords) {
        for (const GridPosition cell : word.cells())
            ++cells[cell];
    }
    return cells;
}

/// Such a word would be solved by its neighbours before the player found it.
bool hasWhollyCrossedWord(const Puzzle& grid)
{
    const auto cells = coverage(grid);
    return std::ranges::any_of(grid.PuzzleWords, [&](const PuzzleWord& word) {
        return std::ranges::all_of(word.cells(), [&](GridPosition cell) { return cells.at(cell) > 1; });
    });
}

/// Makes the board just hold its words, and turns it when that makes it wider than tall.
Puzzle fitted(Puzzle grid)
{
    GridPosition first{INT_MAX, INT_MAX};
    GridPosition last{INT_MIN, INT_MIN};
    for (const PuzzleWord& word : std::as_const(grid.PuzzleWords)) {
        const GridPosition end = word.cellOf(word.length() - 1);
        first = {std::min(first.row, word.startRow), std::min(first.column, word.startColumn)};
        last = {std::max(last.row, end.row), std::max(last.column, end.column)};
    }
    grid.rowCount = last.row - first.row + 1;
    grid.columnCount = last.column - first.column + 1;

    const bool turns = grid.rowCount > grid.columnCount;
    if (turns)
        std::swap(grid.rowCount, grid.columnCount);
    for (PuzzleWord& word : grid.PuzzleWords) {
        word.startRow -= first.row;
        word.startColumn -= first.column;
        if (turns) {
            std::swap(word.startRow, word.startColumn);
            word.isHorizontal = !word.isHorizontal;
        }
    }
    return grid;
}

int costOfSize(const Puzzle& grid)
{
    // The board's area on the screen is ten units wide and nine high; the tighter way sets the cell size.
    const int squeeze = std::max(9 * grid.columnCount, 10 * grid.rowCount);
    return 8 * squeeze + 10 * grid.rowCount * grid.columnCount;
}

/// Corners count too, so that a bonus word plainly stands apart.
bool areClear(const PuzzleWord& one, const PuzzleWord& other)
{
    const auto liesBeyond = [](const PuzzleWord& word, const PuzzleWord& neighbour) {
        const GridPosition end = neighbour.cellOf(neighbour.length() - 1);
        return word.startRow > end.row + 1 || word.startColumn > end.column + 1;
    };
    return liesBeyond(one, other) || liesBeyond(other, one);
}

/// Puts the word where it touches nothing and enlarges the board least.
Puzzle withBonusWord(const Puzzle& grid, const QString& word)
{
    const int margin = int(word.size()) + 1;
    std::optional<Puzzle> best;
    for (const bool isHorizontal : {true, false}) {
        for (int row = grid.rowCount + 1; row >= -margin; --row) {
            for (int column = -margin; column <= grid.columnCount + 1; ++column) {
                const PuzzleWord bonus{row, column, word, isHorizontal, true};
                if (!std::ranges::all_of(grid.PuzzleWords, std::bind_front(areClear, bonus)))
                    continue;
                Puzzle tried = grid;
                tried.PuzzleWords.append(bonus);
                tried = fitted(std::move(tried));
                if (!best || costOfSize(tried) < costOfSize(*best))
                    best = tried;
            }
        }
    }
    return *best;
}

std::optional<Puzzle> oneGrid(const WordSet& words, QRandomGenerator& random)
{
    LayoutSearch search(words.crossing, LayoutSearch::Manner::Batch, random);
    while (!search.isDone()) {
        if (search.isHopeless() || search.board().row > largestSide)
            return std::nullopt;
        search.step();
    }

    Puzzle grid;
    search.fill(grid);
    if (hasWhollyCrossedWord(grid))
        return std::nullopt;
    grid = fitted(words.bonus.isEmpty() ? grid : withBonusWord(grid, words.bonus));
    return grid.columnCount <= largestSide ? std::optional(grid) : std::nullopt;
}

} // namespace

int costOfGrid(const Puzzle& grid)
{
    const int crossings = grid.score() - int(coverage(grid).size());
    return costOfSize(grid) - 30 * crossings;
}

std::optional<Puzzle> bestGrid(const WordSet& words, int runs, QRandomGenerator& random)
{
    std::optional<Puzzle> best;
    for (int run = 0; run < runs; ++run) {
        const std::optional<Puzzle> grid = oneGrid(words, random);
        if (grid && (!best || costOfGrid(*grid) < costOfGrid(*best)))
            best = grid;
    }
    return best;
}

} // namespace levels
