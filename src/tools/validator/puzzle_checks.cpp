/*
 * Reads level files and checks them, each check returning its findings as text that is empty when
 * there are none. Checks on single levels run through `forEach`; those that need cells count on
 * `coverageBoard` how many words lie over each, and go through `onBoard` first because cells are
 * indexed without a range check. `bonusWords` and `metaData` judge a level by its position, so
 * they need the whole list in the catalogue order that `readLevelAssets` gives.
 */
#include "tools/validator/puzzle_checks.h"

#include "core/progress/level_files.h"
#include "engine/log.h"
#include "platform/files.h"
#include "tools/words/letters.h"
#include "tools/words/word_lists.h"

#include <QFileInfo>

#include <map>
#include <numeric>

namespace {
/// With `isFound`, which the game does not read from a level file, and which does not belong in one.
Puzzle asStored(const QJsonObject& json)
{
    Puzzle puzzle = LevelFiles::fromJson(json);
    // Word and JSON entry are matched by index. An entry without the flag counts as not found.
    for (int index = 0; index < puzzle.PuzzleWords.size(); ++index)
        puzzle.PuzzleWords[index].isFound = json[u"PuzzleWords"][index][u"isFound"].toBool();
    return puzzle;
}
} // namespace

LevelAssets readLevelAssets(const QStringList& files)
{
    LevelAssets levels;
    for (const QString& file : LevelFiles::inCatalogueOrder(files)) {
        QString problem;
        const std::optional<QJsonObject> json = Files::readJsonObject(file, &problem);
        if (!json)
            Log::error(QString("Cannot read the level %1: %2").arg(file, problem));
        // A file that cannot be read still takes its place, as an empty puzzle. Leaving it out
        // would shift every later level, and the checks by position would then report sound ones.
        levels.append({QFileInfo(file).completeBaseName(), asStored(json.value_or(QJsonObject()))});
    }
    return levels;
}

QList<Puzzle> puzzlesOf(const LevelAssets& levels)
{
    QList<Puzzle> puzzles;
    for (const LevelAsset& level : levels)
        puzzles.append(level.puzzle);
    return puzzles;
}

namespace PuzzleChecks {
namespace {

// Marks for `SetCell2`: 1 is a covered cell not yet reached, 2 one that has been reached, and 0
// remains for a cell without a word.
constexpr int wordCell = 1;
constexpr int reachedCell = 2;

QString finding(const LevelAsset& level, const QString& what)
{
    return level.name + what + '\n';
}

template <class Check>
QString forEach(const LevelAssets& levels, Check check)
{
    QString findings;
    for (const LevelAsset& level : levels)
        findings += check(level);
    return findings;
}

/// A line for each puzzle that has faulty words, listing them.
template <class Test>
QString listWords(const LevelAssets& levels, Test isFaulty)
{
    return forEach(levels, [&](const LevelAsset& level) {
        QStringList faulty;
        for (const PuzzleWord& word : level.puzzle.PuzzleWords) {
            if (isFaulty(word, level.puzzle))
                faulty.append(word.word);
        }
        return faulty.isEmpty() ? QString() : finding(level, "=>" + faulty.join(','));
    });
}

/// Runs a check that needs every word to lie on the board, or says why it cannot.
QString onBoard(const LevelAsset& level, QString (*check)(const LevelAsset&))
{
    // The check runs only when no flaw is found; otherwise the flaw itself becomes the finding, so
    // a malformed level does not pass in silence.
    const QString flaw = LevelFiles::whyUnplayable(level.puzzle);
    return flaw.isEmpty() ? check(level) : finding(level, "=> is malformed: " + flaw);
}

// The cell must lie on the board: a column past the end would land in the next row. The reference
// lets callers change the mark.
BoardItem& cellAt(Board& board, const Puzzle& puzzle, GridPosition cell)
{
    return board[cell.column + cell.row * puzzle.columnCount];
}

QList<int> marksOf(const PuzzleWord& word, Board& board, const Puzzle& puzzle)
{
    QList<int> marks;
    for (const GridPosition cell : word.cells())
        marks.append(cellAt(board, puzzle, cell).characterNumber);
    return marks;
}

// On a coverage board a word of five letters crossed once gives 1 + 1 + 2 + 1 + 1 = 6, so any sum
// above the length means a shared cell.
int sumOfMarks(const PuzzleWord& word, Board& board, const Puzzle& puzzle)
{
    const QList<int> marks = marksOf(word, board, puzzle);
    return std::accumulate(marks.begin(), marks.end(), 0);
}

// Works without `onBoard`, as it tests each cell itself and keeps the letters in a map instead of
// a board.
QString TestOverlapLetter(const LevelAsset& level)
{
    const Puzzle& puzzle = level.puzzle;
    // The first word to use a cell claims it with its letter, and later words are compared with
    // that claim. If CAT runs right from a cell and TOP runs down from the same one, C is stored
    // first and TOP is reported.
    std::map<GridPosition, QChar> claimed;
    QString findings;
    for (const PuzzleWord& word : puzzle.PuzzleWords) {
        for (int letter = 0; letter < word.length(); ++letter) {
            const GridPosition cell = word.cellOf(letter);
            // A letter off the board goes to the log only and is not part of the findings.
            if (!puzzle.holds(cell)) {
                Log::error("A letter lies outside its board.");
                Log::error(QString("%1 %2 ").arg(level.name, word.word) +
                           QString("%1 %2 %3").arg(letter).arg(word.startRow).arg(word.startColumn));
            } else if (claimed.try_emplace(cell, word.word[letter]).first->second != word.word[letter]) {
                // The place of the letter, counted from one, is given only for vertical words.
                const QString where = word.isHorizontal ? "" : QString(" %1 character").arg(letter + 1);
                findings += finding(level, "=>" + word.word + where + " has overlap cell");
                // One clash is enough to report the word.
                break;
            }
        }
    }
    return findings;
}

QString TestIndependentLetter(const LevelAsset& level)
{
    Board board = coverageBoard(level.puzzle);
    QString findings;
    for (const PuzzleWord& word : level.puzzle.PuzzleWords) {
        // If each of four cells is shared by two words, the sum is 8 and half of it equals the
        // length. One free cell lowers the sum to 7, whose half rounds down to 3, and the word
        // passes.
        if (word.length() == sumOfMarks(word, board, level.puzzle) / 2)
            findings += finding(level, "=>" + word.word + " has no independent cell");
    }
    return findings;
}

QString TestBonusWord(const LevelAsset& level)
{
    Board board = coverageBoard(level.puzzle);
    QString findings;
    for (const PuzzleWord& word : level.puzzle.PuzzleWords) {
        // A bonus word has to stand alone: each cell then counts 1 and the sum equals the length.
        // A bonus word of four letters crossed once sums to 5 and is reported.
        if (word.isBonusWord && sumOfMarks(word, board, level.puzzle) != word.length())
            findings += finding(level, "=>" + word.word + " is bonus word and has adjacent cell");
    }
    return findings;
}

QString TestPuzzleIndependentParts(const LevelAsset& level)
{
    const Puzzle& puzzle = level.puzzle;
    Board board = coverageBoard(puzzle);
    // Crossings count 2 or more, which the fill would take for cells it had already reached.
    // Capping them at 1 lets it pass through them.
    for (BoardItem& cell : board)
        cell.characterNumber = std::min(cell.characterNumber, wordCell);
    // The fill starts at the first letter of the first word, so the puzzle must have a word.
    SetCell2(board, puzzle, puzzle.PuzzleWords.first().cellOf(0));

    // A cell still marked 1 was not reached from the start. Bonus words are left out, because
    // `TestBonusWord` requires them to stand apart.
    const bool hasLoosePart = std::ranges::any_of(puzzle.PuzzleWords, [&](const PuzzleWord& word) {
        return !word.isBonusWord && marksOf(word, board, puzzle).contains(wordCell);
    });
    return hasLoosePart ? finding(level, " puzzle has independent parts ") : QString();
}

/// Whether the block of levels that ends at `last` agrees on a field. Logs the values when it does not.
template <class Field>
bool agree(const LevelAssets& levels, int last, int blockSize, Field field)
{
    QStringList values;
    // The block must fit before `last`, which the callers ensure by asking only at the end of a
    // full block. With a block of ten that ends at 9, positions 0 to 9 are compared.
    for (int position = last + 1 - blockSize; position <= last; ++position)
        values.append(std::invoke(field, levels[position].puzzle));
    values.removeDuplicates();
    if (values.size() > 1)
        Log::info(values.join(','));
    return values.size() == 1;
}

QString sectionPrefix(const Puzzle& puzzle)
{
    // Drops the section number, taken to be one digit: "Rome3" gives "Rome".
    return puzzle.puzzleLevel.left(puzzle.puzzleLevel.size() - 1);
}

} // namespace

QString duplicatePuzzles(const LevelAssets& levels)
{
    // Counting comes first, so that the second pass can report every level that shares its
    // letters, including the earliest.
    QHash<QString, int> holders;
    for (const LevelAsset& level : levels)
        ++holders[sortedLetters(level.puzzle.LettersInPuzzle)];
    return forEach(levels, [&](const LevelAsset& level) {
        const bool isShared = holders[sortedLetters(level.puzzle.LettersInPuzzle)] > 1;
        // The first word helps to tell the levels apart; a puzzle without words gives an empty
        // text here.
        return isShared ? finding(level, "=>" + wordsOf(level.puzzle).value(0)) : QString();
    });
}

QString duplicateWords(const LevelAssets& levels)
{
    return forEach(levels, [](const LevelAsset& level) {
        const QStringList words = wordsOf(level.puzzle);
        // Each repeated word is listed once, however often it occurs: A, B, A gives A.
        QStringList repeated = withoutRepeats(words);
        repeated.removeIf([&](const QString& word) { return words.count(word) == 1; });
        return repeated.isEmpty() ? QString() : finding(level, "=>" + repeated.join(','));
    });
}

QString foundWords(const LevelAssets& levels)
{
    return listWords(levels, [](const PuzzleWord& word, const Puzzle&) { return word.isFound; });
}

QString invalidCharacters(const LevelAssets& levels)
{
    return listWords(levels, [](const PuzzleWord& word, const Puzzle&) {
        // Letters of any alphabet pass; digits, spaces and punctuation make a word faulty. An
        // empty word has no character to object to.
        return std::ranges::any_of(word.word, [](QChar character) { return !character.isLetter(); });
    });
}

QString givenLetters(const LevelAssets& levels)
{
    return listWords(levels, [](const PuzzleWord& word, const Puzzle& puzzle) {
        return !isStringContainsOtherString(puzzle.LettersInPuzzle, word.word);
    });
}

QString dictionary(const LevelAssets& levels, const QSet<QString>& keys)
{
    return forEach(levels, [&](const LevelAsset& level) {
        QString findings;
        // Gives a line for each missing word, where `listWords` would join them in one line for
        // the level.
        for (const PuzzleWord& word : level.puzzle.PuzzleWords) {
            if (!keys.contains(word.word))
                findings += finding(level, "=>" + word.word);
        }
        return findings;
    });
}

QString overlapLetters(const LevelAssets& levels)
{
    return forEach(levels, TestOverlapLetter);
}

QString independentLetters(const LevelAssets& levels)
{
    return forEach(levels, [](const LevelAsset& level) { return onBoard(level, TestIndependentLetter); });
}

QString bonusWords(const LevelAssets& levels)
{
    QString findings;
    for (int position = 0; position < levels.size(); ++position) {
        const LevelAsset& level = levels[position];
        const auto count = std::ranges::count_if(level.puzzle.PuzzleWords, &PuzzleWord::isBonusWord);
        // The position, counted from zero, decides whether a level must have exactly one bonus
        // word or none. Only with the right count is it worth testing whether the word stands
        // alone.
        if (!needsBonusWord(position))
            findings += count > 0 ? finding(level, "=> has bonus word but should not have ") : QString();
        else if (count == 0)
            findings += finding(level, "=> has no bonus word");
        else if (count > 1)
            findings += finding(level, "=> has more than one ");
        else
            findings += onBoard(level, TestBonusWord);
    }
    return findings;
}

QString independentParts(const LevelAssets& levels)
{
    return forEach(levels,
                   [](const LevelAsset& level) { return onBoard(level, TestPuzzleIndependentParts); });
}

QString metaData(const LevelAssets& levels)
{
    QString findings;
    for (int position = 0; position < levels.size(); ++position) {
        const LevelAsset& level = levels[position];
        // Agreement across a city is tested once, at its last level. Levels at the end of the list
        // that do not fill a city are not compared in this way, and the same goes for an unfilled
        // section below.
        if ((position + 1) % puzzlesPerCity == 0) {
            // The city is named after its first level, since the values further on may be the ones
            // that differ.
            const QString& city = levels[position + 1 - puzzlesPerCity].puzzle.puzzleUpperLevel;
            if (!agree(levels, position, puzzlesPerCity, &Puzzle::puzzleUpperLevel))
                findings += city + " has wrong upper level\n";
            if (!agree(levels, position, puzzlesPerCity, &Puzzle::puzzleUpperDisplay))
                findings += city + " has wrong upper level display\n";
        }
        if ((position + 1) % puzzlesPerSection == 0) {
            if (!agree(levels, position, puzzlesPerSection, &Puzzle::LevelColor))
                findings += finding(level, " has wrong color");
            // Compared without the number, which is tested for each level below, so that a wrong
            // number and a wrong prefix give separate findings.
            if (!agree(levels, position, puzzlesPerSection, sectionPrefix))
                findings += finding(level, " has wrong puzzle level");
            if (!agree(levels, position, puzzlesPerSection, &Puzzle::sectionTitle))
                findings += finding(level, " has wrong puzzle name");
        }
        // The section number starts again in each city and the level number in each section. Were
        // a city 20 levels and a section 5, position 27 would be 7 in its city, so its section
        // would be 7 / 5 + 1 = 2 and its name would end in 27 % 5 + 1 = 3.
        if (!level.puzzle.puzzleLevel.endsWith(
                QString::number(position % puzzlesPerCity / puzzlesPerSection + 1)))
            findings += finding(level, " has wrong level name number");
        if (!level.puzzle.puzzleName.endsWith(QString::number(position % puzzlesPerSection + 1)))
            findings += finding(level, " has wrong name number");
    }
    return findings;
}

// The mark of a cell is the number of words over it: 0 for none, 1 for one and 2 at a crossing.
// Every word must lie on the board, as the cells are not checked here.
Board coverageBoard(const Puzzle& puzzle)
{
    Board board;
    // The cells must be added row by row, because `cellAt` computes their index from that order.
    for (int row = 0; row < puzzle.rowCount; ++row) {
        for (int column = 0; column < puzzle.columnCount; ++column)
            board.append({.row = row, .column = column});
    }
    for (const PuzzleWord& word : puzzle.PuzzleWords) {
        for (const GridPosition cell : word.cells())
            ++cellAt(board, puzzle, cell).characterNumber;
    }
    return board;
}

// Floods outwards from the start through cells marked 1, in the four straight directions. The
// board must hold no marks above 1 beforehand, as any other value stops the fill.
void SetCell2(Board& board, const Puzzle& puzzle, GridPosition start)
{
    // Marked before going on to the neighbours, so that no cell is entered twice and the recursion
    // ends.
    cellAt(board, puzzle, start).characterNumber = reachedCell;
    const auto [row, column] = start;
    const GridPosition neighbours[] = {
        {row, column + 1}, {row, column - 1}, {row - 1, column}, {row + 1, column}};
    for (const GridPosition neighbour : neighbours) {
        // The range test comes first, because `cellAt` would otherwise read a wrong cell or
        // outside the board.
        if (puzzle.holds(neighbour) && cellAt(board, puzzle, neighbour).characterNumber == wordCell)
            SetCell2(board, puzzle, neighbour);
    }
}

void printboard(const Board& board, const Puzzle& puzzle)
{
    QString text;
    // The line breaks after the last column, so the log shows one line of marks for each row.
    for (const BoardItem& cell : board)
        text += QString::number(cell.characterNumber) + (cell.column == puzzle.columnCount - 1 ? "\n" : "");
    Log::info(text);
}

} // namespace PuzzleChecks
