/*
 * Rebuilds the preview in one routine: it removes the old cells, sets the size, adds empty cells
 * and then writes in the words, pausing between them. show() stops the previous run before
 * starting another, so two runs never fill the layout together. Cell size depends only on the row
 * and column counts and the layout's rectangle, which lets fitCells() run alone.
 */
#include "tools/editor/grid_preview.h"

#include "core/progress/level_files.h"
#include "engine/log.h"
#include "engine/spawn.h"

void GridPreview::show(const Puzzle& puzzle)
{
    m_loading.stop();
    m_loading = run(loadGrid(puzzle));
}

Routine GridPreview::loadGrid(Puzzle puzzle)
{
    // Clearing comes before the checks, so a puzzle that is refused leaves an empty preview and
    // not the previous one.
    co_await clearGrid();
    if (puzzle.rowCount < 1 || puzzle.columnCount < 1)
        co_return;
    if (std::max(puzzle.rowCount, puzzle.columnCount) > LevelFiles::largestBoardSide) {
        Log::error("The board is too large to show");
        co_return;
    }
    co_await setGrid(puzzle);

    QList<QQuickItem*> GridCellObjects;
    while (GridCellObjects.size() < puzzle.rowCount * puzzle.columnCount)
        GridCellObjects.append(spawnItem(GridCellButtonprefab, glg, {{"color", emptyCell}}));

    for (const PuzzleWord& word : std::as_const(puzzle.PuzzleWords)) {
        for (int letter = 0; letter < word.length(); ++letter) {
            if (const GridPosition at = word.cellOf(letter); puzzle.holds(at)) {
                // Cells lie row by row: with 7 columns, row 2 and column 3 give 3 + 2 * 7 = 17.
                QQuickItem* cell = GridCellObjects[at.column + at.row * puzzle.columnCount];
                cell->setProperty("color", fullCell);
                cell->setProperty("letter", QString(word.word[letter]));
            }
        }
        co_await nextFrame();
    }
}

Routine GridPreview::clearGrid()
{
    for (QQuickItem* cell : glg->childItems()) {
        destroyItem(cell);
        Log::info("board cleaning...");
    }
    co_await nextFrame();
}

Routine GridPreview::setGrid(Puzzle puzzle)
{
    m_rows = puzzle.rowCount;
    setColumns(puzzle.columnCount);
    fitCells();

    const QSizeF room = roomPerCell();
    Log::info(QString("rect size %1:%2").arg(glg->width()).arg(glg->height()));
    Log::info(QString("cell size %1:%2").arg(room.width()).arg(room.height()));
    Log::info(QString("width cell size %1").arg(room.height() * columns()));
    Log::info(QString("height cell size %1").arg(room.width() * m_rows));
    co_await nextFrame();
}

void GridPreview::fitCells()
{
    const double cellW = roomPerCell().width();
    const double cellH = roomPerCell().height();
    // The larger candidate wins if it also fits the other way. A width of 550 with 5 columns gives
    // 100, and a height of 280 with 3 rows gives 80; 100 * 3 exceeds 280, so 80 is used.
    if (cellW > cellH)
        setCellSize(cellW * m_rows < glg->height() ? cellW : cellH);
    else
        setCellSize(cellH * columns() < glg->width() ? cellH : cellW);
}

QSizeF GridPreview::roomPerCell() const
{
    // The extra half leaves a margin of half a cell and keeps the divisor above zero.
    return {glg->width() / (columns() + 0.5), glg->height() / (m_rows + 0.5)};
}
