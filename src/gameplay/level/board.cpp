/*
 * Turns the current level into a grid of pooled cells and brings its saved state back onto them.
 * InitializeBoard starts loadGrid, which clears the old cells, takes new ones, lays them out,
 * writes the words and restores the record before it marks the board ready. GridCellObjects keeps
 * the cells by row and column, and cellsOf finds those of a word for writing, restoring and
 * lookup. layOutCells measures again when the height of glg changes.
 */
#include "gameplay/level/board.h"

#include "core/progress/game_data_controller.h"
#include "engine/spawn.h"
#include "gameplay/dictionary/dictionary_controller.h"
#include "gameplay/hints/watch_button_controller.h"
#include "gameplay/level/gameplay_buttons.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/word_check.h"
#include "gameplay/screens/game_manager.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "progression/daily/daily_puzzle_controller.h"

#include <ranges>

namespace {
Puzzle& level()
{
    return *levelManager().level;
}
} // namespace

void Board::wake()
{
    // The window is resized, or a banner comes.
    connect(glg, &Node::heightChanged, this, &Board::layOutCells);
}

void Board::InitializeBoard()
{
    const PuzzleType type = levelManager().puzzleType;
    // A quota puzzle gets no grid, so isReady does not turn true for it here.
    if (type == PuzzleType::QuotaPuzzle)
        return;
    if (type == PuzzleType::RegularPuzzle)
        platform().engineServices->levelStart(progress().currentPuzzleIndex() + 1);
    WatchButtonController::instance->ResetTresholdValuesForHighlightHintButton();
    WatchButtonController::instance->ResetTresholdValuesForWatchButtonForNewLevel();
    gameManager().ActiveScreen = Screens::Gameplayscreen;
    levelManager().runInLevel(loadGrid());
}

Routine Board::loadGrid()
{
    co_await clearGrid();
    // Every entry is null until the loop below has taken a cell for it, so the layouts before that
    // only measure.
    GridCellObjects.fill(QList<GridCellController*>(level().columnCount), level().rowCount);
    co_await setGrid();

    for (auto& row : GridCellObjects) {
        for (GridCellController*& cell : row) {
            cell = pool->GetObject();
            // Cells start out invisible and writeWord grows those that carry a letter. The rest
            // stay at scale 0, which is how clearGridAnimate tells them apart.
            cell->setScale(0);
            cell->setParentItem(glg);
            if (isDarkLevel())
                cell->paintEmpty(darkCellcolor);
        }
    }
    layOutCells();

    for (int word = 0; word < level().PuzzleWords.size(); ++word) {
        writeWord(word);
        // Spreads the work over frames, one word in each, so other code can run while the board is
        // half written.
        co_await nextFrame();
    }

    if (levelManager().puzzleType == PuzzleType::DailyPuzzle)
        SetDailyPuzzleState();
    else
        restoreRegularState();
    // Set only once the record is on the board, and before the interrupted words are finished.
    m_isReady = true;
    qCDebug(gameLog, "The board is ready");
    co_await levelManager().wordCheck->finishInterruptedWords();
}

Routine Board::setGrid()
{
    layOutCells();
    co_await nextFrame();
}

void Board::layOutCells()
{
    // The height can change before the first level has been loaded.
    if (GridCellObjects.isEmpty())
        return;
    const int rows = int(GridCellObjects.size());
    const int columns = int(GridCellObjects.first().size());
    m_measures = measureGrid(glg->size(), rows, columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            GridCellController* cell = GridCellObjects[row][column];
            // An entry may still be null, or point at a cell that has left glg; neither is to be
            // moved.
            if (!cell || cell->parentItem() != glg)
                continue;
            const QRectF place = m_measures.cell({row, column});
            cell->setObjectName(QString("cell %1,%2").arg(row).arg(column));
            cell->setPosition(place.topLeft());
            cell->setSize(place.size());
        }
    }
}

void Board::writeWord(int wordIndex)
{
    const PuzzleWord& word = level().PuzzleWords.at(wordIndex);
    // Only the furthest level pays coins: with the highest index at 12, a replay of level index 7
    // shows none.
    const bool carriesCoins =
        word.isBonusWord && progress().currentPuzzleIndex().Equals(progress().highestPuzzleIndex());
    const QList<GridCellController*> cells = cellsOf(word);
    for (int letter = 0; letter < cells.size(); ++letter) {
        GridCellController* cell = cells[letter];
        tween::scale(cell, 1, 0.25s);
        // At a crossing the word written later overwrites both indexes, so they name only one of
        // the cell's words.
        cell->charIndex = letter;
        cell->wordIndex = wordIndex;
        cell->setLetter(word.word[letter]);
        // A crossing of two bonus words gets a single coin.
        if (carriesCoins && !cell->coin)
            cell->coin = spawn(CoinImage, cell);
    }
    // A cell can begin a word across and another down, so each direction has its own field and the
    // second does not erase the first.
    cells.first()->isFirstLetterOfWord = true;
    (word.isHorizontal ? cells.first()->HorizontalWord : cells.first()->VerticalWord) = word.word;

    if (word.isBonusWord && progress().isFirstTimeBonusWord())
        gameManager().OpenBonusWordInformPanel();
}

void Board::restoreRegularState()
{
    // The record holds the progress of one level only, and its indexes would point at wrong words
    // on another.
    if (progress().PuzzleIndexToSave == progress().currentPuzzleIndex())
        restoreRecord();
    else
        dictionary().HideDictionaryButton();
}

void Board::SetDailyPuzzleState()
{
    // Without a record the daily puzzle is fresh and its stamp is placed anew. Otherwise the open
    // letters go on first and the next stamp is set after them.
    if (progress().PuzzleIndexToSave == PuzzleRecord::none) {
        dictionary().HideDictionaryButton();
        dailyStamps().SetPlaneIntoPuzzle(level());
        return;
    }
    restoreRecord();
    dailyStamps().SetNextPlane();
}

void Board::restoreRecord()
{
    const GameDataController& record = progress();
    // The two lists run in parallel: a word index of 2 with a letter index of 0 opens the first
    // letter of the third word. They must be of equal length, and the words must already be
    // written.
    for (qsizetype hint = 0; hint < record.HintWordIndexes.size(); ++hint) {
        const PuzzleWord& word = level().PuzzleWords.at(record.HintWordIndexes[hint]);
        GridCellController* cell = cellsOf(word).at(record.HintWordCharcterIndexes[hint]);
        cell->showHintLetter();
        removeFromCell(cell->coin);
    }

    const bool hasExtraWords = !levelManager().foundExtraWords.isEmpty();
    if (hasExtraWords || !record.foundPuzzleWordIndexes.isEmpty())
        dictionary().ShowDictionaryButton();
    else
        dictionary().HideDictionaryButton();

    for (const int index : record.foundPuzzleWordIndexes) {
        PuzzleWord& word = level().PuzzleWords[index];
        word.isFound = true;
        for (GridCellController* cell : cellsOf(word)) {
            cell->fill();
            if (word.isBonusWord)
                removeFromCell(cell->coin);
        }
    }

    if (hasExtraWords) {
        levelManager().buttons->WordBagButton->show();
        levelManager().buttons->showExtraWordCount();
    }
}

Routine Board::clearGrid()
{
    // Cleared before the first wait, so nobody takes the board for ready while its cells are going
    // back.
    m_isReady = false;
    glg->setScale(0);
    // Qt returns the children as a list by value, so cells can leave glg during the loop without
    // disturbing it.
    for (QQuickItem* child : glg->childItems())
        pool->ReturnObject(child);
    co_await nextFrame();
    glg->setScale(1);
}

Routine Board::clearGridAnimate()
{
    constexpr Seconds fall = 0.4s;
    Seconds delay{};
    for (const auto& row : GridCellObjects | std::views::reverse) {
        for (GridCellController* cell : row | std::views::reverse) {
            if (!cell || cell->parentItem() != glg)
                continue;
            if (cell->scale() < 0.5) {
                pool->ReturnObject(cell);
                continue;
            }
            tween::offset(cell, {0, -3 * cell->height()}, fall).ease(Ease::InSine).delay(delay);
            tween::opacity(cell, 0, fall).ease(Ease::InExpo).delay(delay).onComplete([cell] {
                // The faded cell stays under glg at scale 0, and clearGrid returns it to the pool
                // later.
                cell->setScale(0);
            });
            // The score sets the pace: at 40, each visible cell starts 0.01 seconds after the one
            // before.
            delay += fall / level().score();
        }
    }
    // Covers the fall of 0.4 seconds and up to 0.4 of delay, which is enough while the visible
    // cells do not outnumber the score.
    co_await wait(0.8s);
}

void Board::setLevelColor()
{
    levelManager().LevelColor = parseLevelColor(level().LevelColor);
}

bool Board::isDarkLevel() const
{
    return isDarkSection(level().puzzleLevel);
}

// The word must lie within the grid and the cells must have been taken from the pool; before that
// the list holds null pointers.
QList<GridCellController*> Board::cellsOf(const PuzzleWord& word) const
{
    QList<GridCellController*> cells;
    for (int letter = 0; letter < word.length(); ++letter) {
        const GridPosition position = word.cellOf(letter);
        cells.append(GridCellObjects.at(position.row).at(position.column));
    }
    return cells;
}

bool Board::isInFoundWord(GridCellController* cell) const
{
    // A crossing counts as soon as one of its words is found. The const view keeps Qt from copying
    // the shared list.
    return std::ranges::any_of(std::as_const(level().PuzzleWords), [&](const PuzzleWord& word) {
        return word.isFound && cellsOf(word).contains(cell);
    });
}
