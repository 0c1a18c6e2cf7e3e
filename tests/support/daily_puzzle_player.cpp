/*
 * Builds a crossword in the shape of a staircase and solves it by swiping words chosen by whether
 * they cover the stamp now on the board. The choice is made afresh from the live level before each
 * swipe.
 */
#include "support/daily_puzzle_player.h"

#include "gameplay/level/board.h"
#include "gameplay/level/level_manager.h"

Puzzle DailyPuzzlePlayer::puzzle()
{
    // A staircase: each word starts on the last letter of the one before.
    const QStringList words = {"ELA", "ALEM", "MAL", "LAK", "KİR", "RAM",
                               "MİL", "LAM",  "MAİ", "İLK", "KEL", "LİM"};
    Puzzle stairs;
    stairs.LettersInPuzzle = "MELAKİR";
    GridPosition start;
    for (const QString& word : words) {
        const bool across = stairs.PuzzleWords.size() % 2 == 0;
        stairs.PuzzleWords.append({start.row, start.column, word, across});
        // ELA runs across from (0, 0) to (0, 2), and ALEM goes down from there to (3, 2). As words
        // only go right or down, the last cell is also the far corner that gives the grid its
        // size.
        start = stairs.PuzzleWords.last().cells().last();
    }
    stairs.rowCount = start.row + 1;
    stairs.columnCount = start.column + 1;
    return FixtureLevels::placedAt(0, stairs);
}

GridCellController* DailyPuzzlePlayer::stampCell(GameDriver& game)
{
    const QQuickItem* stamp = game.find("board/plane");
    return stamp ? qobject_cast<GridCellController*>(stamp->parentItem()) : nullptr;
}

QString DailyPuzzlePlayer::missingWord(GameDriver& game, bool underStamp)
{
    GridCellController* stamp = stampCell(game);
    for (const PuzzleWord& word : std::as_const(levelManager().level.value().PuzzleWords)) {
        // With no stamp on the board, each missing word counts as lying outside it.
        if (!word.isFound && levelManager().board->cellsOf(word).contains(stamp) == underStamp)
            return word.word;
    }
    return {};
}

void DailyPuzzlePlayer::catchStamps(GameDriver& game, int count)
{
    for (int caught = 0; caught < count; ++caught) {
        ASSERT_NE(stampCell(game), nullptr) << "after " << caught;
        game.swipe(missingWord(game, true));
        game.advance(2s);
    }
}

void DailyPuzzlePlayer::solveFor(GameDriver& game, int stars)
{
    // The words that are left at the end bring one more stamp, which is the one that lights the star.
    catchStamps(game, std::max(3 * stars - 1, 0));
    // Words off the stamp go first, so that the one under it comes last. For two stars five stamps
    // are caught above, and the sixth comes here.
    for (const bool underStamp : {false, true}) {
        for (QString word; !(word = missingWord(game, underStamp)).isEmpty();)
            game.swipe(word);
    }
}
