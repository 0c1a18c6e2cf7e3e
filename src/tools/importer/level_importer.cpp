/*
 * Moves puzzles from JSON lists into records, writes the chosen list back out, and reports words
 * that the dictionary lacks. An import from a file first checks its inputs, then reads and parses
 * the text into `jsonPuzzles`, and last copies the grids into new records or into those of the
 * chosen list. A helper that fails has already put the reason in a label, so its caller just
 * returns. `jsonPuzzles` is shared by these steps, so reading must succeed before anything is
 * built from it.
 */
#include "tools/importer/level_importer.h"

#include "core/progress/level_files.h"
#include "engine/frame_loop.h"
#include "engine/log.h"
#include "engine/random.h"
#include "tools/words/dictionary_gaps.h"
#include "tools/words/letters.h"
#include "tools/words/word_lists.h"
#include "tools/workshop/data_files.h"
#include "tools/workshop/form_text.h"

namespace LevelImporter {
namespace {

constexpr auto finished = "Ends";

// Returns false whatever happens, so that a caller can report a failure and return it in one
// statement. Unlike a bare `setText`, it also leaves the reason in the log.
bool stop(QQuickItem* label, const QString& why)
{
    Log::error(why);
    setText(label, why);
    return false;
}

bool isFilled(const QQuickItem* input, QQuickItem* label)
{
    // A filled input leaves the label alone, so a chain of these checks ends with the message of
    // the first empty one.
    if (textOf(input).isEmpty())
        setText(label, input->objectName() + " is empty");
    return !textOf(input).isEmpty();
}

/// Says in the label why a name is refused.
bool isFileName(const QString& name, QQuickItem* label)
{
    const QString refusal = DataFiles::refusalOf(name);
    return refusal.isEmpty() || stop(label, refusal);
}

// The whole text must be a number in the range of an int: "12" passes, while "12a", the empty text
// and "3000000000" do not.
bool isInteger(const QString& text)
{
    bool isNumber = false;
    text.toInt(&isNumber);
    return isNumber;
}

// Only the size, the words and the letters are replaced. The name, colour and city fields of the
// record stay as they were, which `CreateDailyPuzzles` and the imports into existing records rely
// on.
void copyGrid(const Puzzle& json, WordGame::Puzzle& record)
{
    record.rowCount = json.row;
    record.columnCount = json.column;
    record.PuzzleWords = json.PuzzleWords;
    record.LettersInPuzzle = shuffledLetters(json.LettersInPuzzle, frameLoop().generator());
}

} // namespace

void LevelImporter::Import()
{
    setText(infoText, {});
    if (textOf(fileNameInputField).isEmpty() || textOf(startIndexInputField).isEmpty())
        return setText(infoText, fileNameInputField->objectName() + " is empty");
    // Checked before the conversion further down, where `toInt` would turn a bad text into 0
    // without a word.
    if (!isInteger(textOf(startIndexInputField)))
        return setText(infoText, startIndexInputField->objectName() + " parse edemedi");
    for (const QQuickItem* input : {puzzelNamesInputField, puzzleColorsInputField, puzzleLevelNameInputField,
                                    puzzleUpperLevelInputField, puzzleUpperLeveDispayInputField}) {
        if (!isFilled(input, infoText))
            return;
    }

    // Titles and colours are lists with one entry for each section, separated by commas; the other
    // three texts hold for the whole city.
    const CityNames names{textOf(puzzelNamesInputField).split(','), textOf(puzzleColorsInputField).split(','),
                          textOf(puzzleLevelNameInputField), textOf(puzzleUpperLevelInputField),
                          textOf(puzzleUpperLeveDispayInputField)};
    // Loading fills the list that `buildCity` reads. If it fails, nothing is built, or the puzzles
    // of an earlier file would get the new names.
    if (LoadFromDisc(textOf(fileNameInputField)))
        buildCity(names, textOf(startIndexInputField).toInt(), infoText);
}

void LevelImporter::NewImport()
{
    // The seven lines are the start index, the section titles, the colours, the section prefix,
    // the city, its display name and the JSON list. The last has already been parsed into
    // `jsonPuzzles` when this returns.
    const std::optional<QStringList> lines = readImportFile(7);
    if (!lines)
        return;
    const CityNames names{piecesOf(lines->at(1)), piecesOf(lines->at(2)), lines->at(3), lines->at(4),
                          lines->at(5)};
    // A city that stops early keeps its reason in the label instead of being reported as finished.
    if (buildCity(names, lines->first().toInt(), NewInfoText))
        setText(NewInfoText, finished);
}

void LevelImporter::CreateDailyPuzzles()
{
    // The first line is the start index and the second the JSON list.
    const std::optional<QStringList> lines = readImportFile(2);
    if (!lines)
        return;
    // A name can be picked only from a list that has at least one level.
    if (tester->AllPuzzles.isEmpty()) {
        stop(NewInfoText, "there is no regular level to take names from");
        return;
    }
    AuthoringLists::List list{"Imported daily puzzles", LevelFiles::dailyFolder, lines->first().toInt()};
    for (const Puzzle& json : std::as_const(jsonPuzzles)) {
        // The new record starts as a full copy of a regular level, so the level it came from is
        // not changed when the grid is replaced on the next line.
        list.records.append(std::make_shared<WordGame::Puzzle>(Random::pick(tester->AllPuzzles).puzzle));
        copyGrid(json, *list.records.last());
    }
    lists->add(list);
    setText(NewInfoText, finished);
}

void LevelImporter::ImportOnlyPuzzleWords()
{
    setText(infoText, {});
    // This text stands for the case where the JSON parses but the screen has no puzzle; a parse
    // failure puts its own reason in its place.
    QString problem = "no puzzle is shown";
    const std::optional<Puzzle> json = Puzzle::fromJson(textOf(SinglePuzzleWordsInput), &problem);
    const Record singlePuzzle = screen->puzzle;
    if (!json || !singlePuzzle) {
        stop(infoText, SinglePuzzleWordsInput->objectName() + " cannot be imported: " + problem);
        return;
    }
    // The record is changed in place through its pointer. The list and the screen are therefore
    // told afterwards, or they would go on showing the old grid.
    copyGrid(*json, *singlePuzzle);
    emit lists->recordsChanged();
    screen->ShowPuzzle();
}

void LevelImporter::ImportOnlyPuzzleWordsMulti()
{
    setText(infoText, {});
    if (!isFilled(fileNameInputField, infoText) || !LoadFromDisc(textOf(fileNameInputField)))
        return;
    // Puzzles and records are paired by index. With five puzzles and three records, the first
    // three are copied and the message names puzzle 4; with fewer puzzles than records, the
    // remaining records stay as they are.
    const QList<Record> wordPuzzles = lists->records();
    for (int index = 0; index < jsonPuzzles.size(); ++index) {
        if (index == wordPuzzles.size()) {
            stop(infoText, QString("stopped at puzzle %1: the list has no record for it").arg(index + 1));
            break;
        }
        copyGrid(jsonPuzzles[index], *wordPuzzles[index]);
    }
    // Sent even after an early stop, because the records before that point have already changed.
    emit lists->recordsChanged();
    screen->ShowPuzzle();
}

void LevelImporter::ExportCityPuzzles()
{
    const QList<WordGame::Puzzle> gamepuzzles = lists->puzzles();
    PuzzleList list;
    // The numbering replaces the names of the records: three puzzles from start number 5 are
    // exported as Level_5, Level_6 and Level_7, and the next export starts at 8.
    int number = puzzleStartNo();
    for (const WordGame::Puzzle& record : gamepuzzles) {
        list.puzzles.append({number, record.rowCount, record.columnCount, QString("Level_%1").arg(number),
                             record.LettersInPuzzle, record.PuzzleWords});
        ++number;
    }
    // The start number moves on only once the file is written, so an export that failed can be
    // repeated with the same numbers.
    if (DataFiles::write(QString("%1.json").arg(filenameForExport()), list.toJson())) {
        setPuzzleStartNo(number);
        Log::info("End...");
    }
}

void LevelImporter::FindWordsNotIncludeDict()
{
    Log::info("started...");
    setText(dictionaryInfoText, {});
    const QString fileName = textOf(DictionaryFileName);
    if (!isFilled(DictionaryFileName, dictionaryInfoText) || !isFileName(fileName, dictionaryInfoText))
        return;
    // A missing file reads as the empty text, but one that is there and cannot be read would pass for an
    // empty list.
    QString failure;
    const std::optional<QString> text = DataFiles::read(fileName, "file yok...", &failure);
    if (!text && QFileInfo::exists(DataFiles::pathOf(fileName).value_or(QString()))) {
        setText(dictionaryInfoText, failure);
        return;
    }
    // With no such file the report goes on with an empty word list. Repeats are dropped so that a
    // word is looked up and counted once.
    const QStringList words = withoutRepeats(piecesOf(text.value_or(QString())));
    Log::info(QString::number(words.size()));
    // Without the dictionary keys no report is written, since every word would then look missing.
    if (const auto keys = readDictionaryKeys())
        DataFiles::finishWith("OlmayanDuveruler.txt", less(words, keys->values()).join(','), "end...");
}

void LevelImporter::FindWordNotIncludeDictionary()
{
    Log::info("Start...");
    reportDictionaryGaps(wordsOf(puzzlesOf(tester->AllPuzzles)), "sondortsehirolmayanlar.txt");
}

void LevelImporter::checkFile()
{
    if (isFilled(fileNameInputField, infoText) && LoadFromDisc(textOf(fileNameInputField)))
        setText(infoText, QString("puzzles in the file: %1").arg(jsonPuzzles.size()));
}

// Its messages go to `infoText`, so it serves the operations that answer there; `readImportFile`
// does the same work for the other label. The name is checked before the disc is touched.
bool LevelImporter::LoadFromDisc(const QString& fileName)
{
    if (!isFileName(fileName, infoText))
        return false;
    QString failure;
    const std::optional<QString> text = DataFiles::read(fileName, "not exist...", &failure);
    return text ? readList(*text, fileName, infoText) : stop(infoText, failure);
}

// `source` opens the message, as a file name or as a phrase such as "the last line of" a file.
bool LevelImporter::readList(const QString& json, const QString& source, QQuickItem* label)
{
    QString problem;
    const std::optional<PuzzleList> list = PuzzleList::fromJson(json, &problem);
    if (!list)
        return stop(label, source + " cannot be imported: " + problem);
    // Replaced only after a successful parse; a failure leaves the previous list in place.
    jsonPuzzles = list->puzzles;
    return true;
}

std::optional<QStringList> LevelImporter::readImportFile(int lineCount)
{
    setText(NewInfoText, "start...");
    if (!isFilled(NewFileInputField, NewInfoText))
        return std::nullopt;

    const QString fileName = textOf(NewFileInputField);
    if (!isFileName(fileName, NewInfoText))
        return std::nullopt;
    QString failure;
    const std::optional<QString> text = DataFiles::read(fileName, "not exist...", &failure);
    // Splitting gives at least one entry even for an empty text, so `last()` is valid here
    // although the read may have failed.
    QStringList lines = text.value_or(QString()).split('\n');
    // One closing line break is allowed: "5\n{}\n" splits into three entries, and without the
    // empty one two lines remain.
    if (lines.last().isEmpty())
        lines.removeLast();

    // The order of these tests matters. After a failed read the lines say nothing about the file,
    // so that comes first, and an empty file leaves no lines at all, so the count must be right
    // before `first()` is used. The JSON is parsed last, so a refused file does not replace
    // `jsonPuzzles`.
    if (!text)
        setText(NewInfoText, failure);
    else if (lines.size() != lineCount)
        setText(NewInfoText, fileName + " file line is not " + QString::number(lineCount));
    else if (!isInteger(lines.first()))
        setText(NewInfoText, QString("start index is not parsed %1 ").arg(lines.first()));
    else if (readList(lines.last(), "the last line of " + fileName, NewInfoText))
        return lines;
    return std::nullopt;
}

bool LevelImporter::buildCity(const CityNames& names, int startIndex, QQuickItem* label)
{
    AuthoringLists::List list{"Imported " + names.cityDisplay, LevelFiles::regularFolder, startIndex};
    for (int index = 0; index < jsonPuzzles.size(); ++index) {
        // Whole division groups the puzzles in file order: if a section had ten levels, index 23
        // would fall in section 2, which messages and records count from one and so call section
        // 3.
        const int section = index / puzzlesPerSection;
        // Both lists must reach this section, or indexing them below would go out of range.
        // Records built so far are kept.
        if (section >= names.titles.size() || section >= names.colours.size()) {
            stop(label, QString("stopped at puzzle %1: section %2 has no %3")
                            .arg(index + 1)
                            .arg(section + 1)
                            .arg(section >= names.titles.size() ? "name" : "colour"));
            break;
        }
        WordGame::Puzzle& record = *list.records.emplace_back(std::make_shared<WordGame::Puzzle>());
        copyGrid(jsonPuzzles[index], record);
        record.puzzleName = levelName(names.titles[section], index);
        record.LevelColor = names.colours[section];
        record.puzzleLevel = names.sectionPrefix + QString::number(section + 1);
        record.puzzleUpperLevel = names.city;
        record.puzzleUpperDisplay = names.cityDisplay;
    }
    // A city that stopped early is still added with the records it has, but a list without records
    // is not.
    if (!list.records.isEmpty())
        lists->add(list);
    // False when the loop stopped early, which tells `NewImport` not to overwrite the reason in
    // the label.
    return list.records.size() == jsonPuzzles.size();
}

} // namespace LevelImporter
