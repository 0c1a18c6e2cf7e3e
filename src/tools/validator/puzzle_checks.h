#pragma once

#include "core/progress/board_item.h"
#include "core/progress/puzzle.h"

#include <QSet>

/// A level under the name of its asset, by which a finding names it.
struct LevelAsset {
    QString name;
    Puzzle puzzle;
};
using LevelAssets = QList<LevelAsset>;

/// The files' levels in catalogue order. A file that is no level is logged, and reads as empty.
LevelAssets readLevelAssets(const QStringList& files);
QList<Puzzle> puzzlesOf(const LevelAssets& levels);

/// Every fourth level from the twelfth on. Positions count from 0.
constexpr bool needsBonusWord(int position)
{
    return position >= 11 && (position + 1) % 4 == 0;
}

/// The rules of the level data. Each check answers its findings, a line each, or nothing when all is well.
namespace PuzzleChecks {
/// No two puzzles have the same letters.
QString duplicatePuzzles(const LevelAssets& levels);
QString duplicateWords(const LevelAssets& levels);
/// No word is stored as found.
QString foundWords(const LevelAssets& levels);
/// Words hold only letters.
QString invalidCharacters(const LevelAssets& levels);
/// Every word can be spelled on the wheel.
QString givenLetters(const LevelAssets& levels);
QString dictionary(const LevelAssets& levels, const QSet<QString>& keys);
/// Words that cross have the same letter there.
QString overlapLetters(const LevelAssets& levels);
/// Every word has a cell that no other word gives away.
QString independentLetters(const LevelAssets& levels);
/// A level that needs a bonus word has one, which crosses nothing, and no other level has any.
QString bonusWords(const LevelAssets& levels);
/// All but the bonus words hang together.
QString independentParts(const LevelAssets& levels);
/// Cities come in blocks of 54 and sections in blocks of 9, with their names numbered.
QString metaData(const LevelAssets& levels);

/// A puzzle's cells, row by row. Each check counts or marks in `characterNumber`.
using Board = QList<BoardItem>;
/// Counts for each cell the words that cover it, which must all lie on the board.
Board coverageBoard(const Puzzle& puzzle);
/// Marks the cell 2, and likewise every cell marked 1 that can be reached from it.
void SetCell2(Board& board, const Puzzle& puzzle, GridPosition start);
/// Logs the marks, a row a line.
void printboard(const Board& board, const Puzzle& puzzle);
} // namespace PuzzleChecks
