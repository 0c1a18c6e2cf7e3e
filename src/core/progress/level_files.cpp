/*
 * Converts puzzles to and from their JSON files and reads whole folders of them in a fixed order.
 * `read` sorts the files, parses each with `fromJson`, which is lenient, and on demand lets
 * `whyUnplayable` judge the result. The first bad file ends the reading with a `StartupError` that
 * names it. `toJson` writes the same members that `fromJson` looks up, so a new one has to be
 * added to both.
 */
#include "core/progress/level_files.h"

#include "platform/files.h"
#include "platform/startup_error.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
/// A label shrinks its text to fit, which for a huge one holds up the frame.
constexpr int longestName = 200;

QByteArray quoted(const QString& text)
{
    // A JSON document holds an array or an object, not a bare string. The text is therefore
    // escaped inside an array, `["a\"b"]`, and the brackets are cut off to leave `"a\"b"`.
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

QByteArray literal(bool flag)
{
    return flag ? "true" : "false";
}

QStringView assetName(const QString& file)
{
    // `levels/level_12.json` gives `level_12`. Without a slash the search yields -1 and the cut
    // starts at 0. The result is a view into `file`, valid only as long as that string is.
    const QStringView name = QStringView(file).mid(file.lastIndexOf('/') + 1);
    return name.left(name.lastIndexOf('.'));
}
} // namespace

int LevelFiles::cellNumber(const QJsonValue& json)
{
    constexpr int farthest = 1'000'000;
    // A missing value, a fraction or a text reads as 0. The limit leaves ample room in an `int`
    // for later sums of a cell and a word's length: 5,000,000 becomes 1,000,000.
    return std::clamp(json.toInt(), -farthest, farthest);
}

Puzzle LevelFiles::fromJson(const QJsonObject& json)
{
    // Missing members become empty strings, 0 or false, and nothing is reported here. What makes a
    // level unfit to play is left to `whyUnplayable`, so unfinished levels can still be loaded.
    Puzzle puzzle{
        .puzzleUpperLevel = json[u"puzzleUpperLevel"].toString(),
        .puzzleUpperDisplay = json[u"puzzleUpperDisplay"].toString(),
        .puzzleLevel = json[u"puzzleLevel"].toString(),
        .rowCount = cellNumber(json[u"rowCount"]),
        .columnCount = cellNumber(json[u"columnCount"]),
        .puzzleName = json[u"puzzleName"].toString(),
        .LettersInPuzzle = json[u"LettersInPuzzle"].toString(),
        .LevelColor = json[u"LevelColor"].toString(),
        .PuzzleWords = {},
    };
    const QJsonArray words = json[u"PuzzleWords"].toArray();
    puzzle.PuzzleWords.reserve(words.size());
    for (const QJsonValue word : words) {
        puzzle.PuzzleWords.append({
            .startRow = cellNumber(word[u"startRow"]),
            .startColumn = cellNumber(word[u"startColumn"]),
            .word = word[u"word"].toString(),
            .isHorizontal = word[u"isHorizontal"].toBool(),
            .isBonusWord = word[u"isBonusWord"].toBool(),
        });
    }
    return puzzle;
}

QByteArray LevelFiles::toJson(const Puzzle& puzzle)
{
    // Laid out by hand, a word a line, so that the files are easy to read and to compare.
    QByteArrayList words;
    for (const PuzzleWord& word : puzzle.PuzzleWords) {
        words.append("    {\"startRow\": " + QByteArray::number(word.startRow) + ", \"startColumn\": " +
                     QByteArray::number(word.startColumn) + ", \"word\": " + quoted(word.word) +
                     ", \"isHorizontal\": " + literal(word.isHorizontal) +
                     ", \"isBonusWord\": " + literal(word.isBonusWord) + "}");
    }
    // The texts go through `quoted`, because a quotation mark or a line break in a name would
    // otherwise spoil the file. Without words the last member is still a valid, empty array.
    const QByteArrayList members = {
        "\"puzzleUpperLevel\": " + quoted(puzzle.puzzleUpperLevel),
        "\"puzzleUpperDisplay\": " + quoted(puzzle.puzzleUpperDisplay),
        "\"puzzleLevel\": " + quoted(puzzle.puzzleLevel),
        "\"rowCount\": " + QByteArray::number(puzzle.rowCount),
        "\"columnCount\": " + QByteArray::number(puzzle.columnCount),
        "\"puzzleName\": " + quoted(puzzle.puzzleName),
        "\"LettersInPuzzle\": " + quoted(puzzle.LettersInPuzzle),
        "\"LevelColor\": " + quoted(puzzle.LevelColor),
        "\"PuzzleWords\": [\n" + words.join(",\n") + "\n  ]",
    };
    return "{\n  " + members.join(",\n  ") + "\n}\n";
}

// An empty result means that the level can be played; otherwise it is the first reason found,
// worded to follow the file name in the error. The counts are checked before the loop, so an
// oversized word list is turned down without being walked.
QString LevelFiles::whyUnplayable(const Puzzle& puzzle)
{
    if (puzzle.PuzzleWords.isEmpty())
        return "it has no words";
    if (puzzle.LettersInPuzzle.isEmpty())
        return "it has no letters";
    if (puzzle.PuzzleWords.size() > mostWords)
        return "it has too many words";
    if (puzzle.LettersInPuzzle.size() > mostLetters)
        return "it has too many letters";
    if (std::max(puzzle.puzzleName.size(), puzzle.puzzleUpperDisplay.size()) > longestName)
        return "its name is too long";
    if (std::max(puzzle.rowCount, puzzle.columnCount) > largestBoardSide)
        return "its board is too large";
    for (const PuzzleWord& word : puzzle.PuzzleWords) {
        if (!puzzle.holds(word))
            return QString("the word \"%1\" does not lie on its board").arg(word.word.simplified());
    }
    return {};
}

QStringList LevelFiles::inCatalogueOrder(QStringList files)
{
    // Shorter names come first, then equal lengths in text order, so `level_2` precedes
    // `level_10`, which plain text order would reverse. Progress is saved as an index into this
    // order: a file added or renamed in the middle shifts the puzzles that saved indices refer to.
    std::ranges::sort(files, {}, [](const QString& file) {
        const QStringView name = assetName(file);
        return std::pair(name.size(), name);
    });
    return files;
}

QList<Puzzle> LevelFiles::read(const QStringList& files, Demand demand)
{
    QList<Puzzle> puzzles;
    puzzles.reserve(files.size());
    for (const QString& file : inCatalogueOrder(files)) {
        QString problem;
        if (const auto json = Files::readJsonObject(file, &problem)) {
            puzzles.append(fromJson(*json));
            // Without `Playable`, a file needs only to be readable as a JSON object.
            if (demand == Demand::Playable)
                problem = whyUnplayable(puzzles.last());
        }
        if (!problem.isEmpty())
            throw StartupError(QString("cannot read the level %1: %2").arg(file, problem));
    }
    return puzzles;
}
