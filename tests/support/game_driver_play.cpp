// The half of the driver that knows how the game is played.

#include "support/game_driver.h"

#include "core/progress/game_data_controller.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/game_manager.h"
#include "support/adverts.h"

namespace {
// Looks at the board's direct children and keeps their order, so what firstHiddenCell finds first
// follows the order of the child items.
QList<GridCellController*> wordCells(const QQuickItem& board)
{
    QList<GridCellController*> cells;
    for (QQuickItem* child : board.childItems()) {
        if (auto* cell = qobject_cast<GridCellController*>(child); WindowDriver::isShown(cell))
            cells.append(cell);
    }
    return cells;
}
} // namespace

Screens GameDriver::screen() const
{
    return gameManager().ActiveScreen;
}

int GameDriver::coins() const
{
    return progress().credit();
}

void GameDriver::tap(const QQuickItem* item)
{
    // Read before the tap, so that only an interstitial that this tap brings up is closed. One
    // that was open already is left to the caller.
    const bool wasShown = Adverts::isInterstitialShown(*this);
    WindowDriver::tap(item);
    if (skipsInterstitials && !wasShown && Adverts::isInterstitialShown(*this))
        Adverts::closeInterstitial(*this);
}

void GameDriver::playAt(const SavedGame& saved)
{
    startAt(saved);
    tap("welcome/play");
    advance(1s);
}

// Each letter takes its button out of the unused ones, so a word with a double letter needs two
// buttons of that name and passes through both. Throws when no button is left for a letter.
QList<QPoint> GameDriver::pathOf(const QString& word)
{
    QList<QQuickItem*> unused = item("LetterContainer").childItems();
    QList<QPoint> path;
    for (const QChar letter : word) {
        const auto button = std::ranges::find(unused, QString(letter), &QObject::objectName);
        if (button == unused.end())
            throw std::runtime_error("The wheel does not spell " + word.toStdString());
        // The centre is taken first, because erasing invalidates the iterator.
        path.append(centreOf(*button));
        unused.erase(button);
    }
    return path;
}

void GameDriver::swipe(const QString& word)
{
    drag(pathOf(word));
}

void GameDriver::solveLevel()
{
    // A copy, so the loop does not depend on what the swipes do to the level's own list.
    const QList<PuzzleWord> words = levelManager().level.value().PuzzleWords;
    for (const PuzzleWord& word : words) {
        if (!word.isFound)
            swipe(word.word);
    }
    settle();
}

GridCellController* GameDriver::cell(int row, int column)
{
    return &item<GridCellController>(QString("board/cell %1,%2").arg(row).arg(column));
}

// Null when all the shown cells have their letters open.
GridCellController* GameDriver::firstHiddenCell()
{
    const QList<GridCellController*> cells = wordCells(item("board"));
    const auto hidden = std::ranges::find(cells, false, &GridCellController::isLetterShown);
    return hidden == cells.end() ? nullptr : *hidden;
}

int GameDriver::shownLetters()
{
    return int(std::ranges::count_if(wordCells(item("board")), &GridCellController::isLetterShown));
}
