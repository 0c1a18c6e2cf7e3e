/*
 * Turns JSON text into puzzles and a list of puzzles back into JSON. Both readers parse the text
 * to an object and build puzzles with the same helper, so a lone puzzle and an entry of a list are
 * read alike. The writer uses the same member names, so that an exported list can be imported
 * again.
 */
#include "tools/importer/json_level_list.h"

#include "core/progress/level_files.h"
#include "platform/files.h"

#include <QJsonArray>

#include <nlohmann/json.hpp>

namespace LevelImporter {
namespace {

Puzzle puzzleFrom(const QJsonObject& json)
{
    // The name, the letters and the words are written as in a level file.
    const WordGame::Puzzle level = LevelFiles::fromJson(json);
    return {json[u"puzzleOrderNumber"].toInt(),
            LevelFiles::cellNumber(json[u"row"]),
            LevelFiles::cellNumber(json[u"column"]),
            level.puzzleName,
            level.LettersInPuzzle,
            level.PuzzleWords};
}

} // namespace

std::optional<Puzzle> Puzzle::fromJson(const QString& text, QString* problem)
{
    // The text goes through UTF-8 because the parser takes bytes.
    const std::optional<QJsonObject> json = Files::parseJsonObject(text.toUtf8(), problem);
    return json ? std::optional(puzzleFrom(*json)) : std::nullopt;
}

std::optional<PuzzleList> PuzzleList::fromJson(const QString& text, QString* problem)
{
    const std::optional<QJsonObject> json = Files::parseJsonObject(text.toUtf8(), problem);
    if (!json)
        return std::nullopt;
    PuzzleList list;
    // A missing or mistyped `puzzles` member reads as an empty array. An entry that is no object
    // becomes a puzzle with default values instead of being dropped, so the later entries keep
    // their index.
    for (const QJsonValue puzzle : json->value(u"puzzles").toArray())
        list.puzzles.append(puzzleFrom(puzzle.toObject()));
    // `problem` is written without a check, so the caller must pass a string.
    if (list.puzzles.isEmpty()) {
        *problem = "it lists no puzzles";
        return std::nullopt;
    }
    return list;
}

QString PuzzleList::toJson() const
{
    using Json = nlohmann::ordered_json;
    // An ordered JSON type keeps members as inserted; the plain one would sort them by name.
    Json list = Json::array();
    for (const Puzzle& puzzle : puzzles) {
        Json words = Json::array();
        for (const PuzzleWord& word : puzzle.PuzzleWords) {
            words.push_back({{"startRow", word.startRow},
                             {"startColumn", word.startColumn},
                             {"word", word.word.toStdString()},
                             {"isHorizontal", word.isHorizontal},
                             {"isBonusWord", word.isBonusWord}});
        }
        list.push_back({{"puzzleOrderNumber", puzzle.puzzleOrderNumber},
                        {"row", puzzle.row},
                        {"column", puzzle.column},
                        {"puzzleName", puzzle.puzzleName.toStdString()},
                        {"LettersInPuzzle", puzzle.LettersInPuzzle.toStdString()},
                        {"PuzzleWords", words}});
    }
    // Without an indent the text has no line breaks, so it can serve as the last line of a text
    // file that `readImportFile` splits.
    return QString::fromStdString(Json{{"puzzles", list}}.dump());
}

} // namespace LevelImporter
