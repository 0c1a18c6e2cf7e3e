/*
 * Works the importer tab as a user would: a test prepares levels, a dictionary or text files,
 * types into named inputs, taps a button, and reads the outcome from a label, the log or the
 * written files. One puzzle with one word, repeated as often as a case needs, is the usual import
 * data, so the expected result follows from the number of puzzles. Levels and dictionary are set
 * before the tab is opened, while files may be written when it is already open.
 */
#include "support/tools_driver.h"
#include "tools/words/letters.h"
#include "tools/words/word_lists.h"

using namespace testing;

namespace {
// Key order and spacing matter, because the export test compares a whole written file with this
// text. Order number 5 and the name Level_5 match the start number 5 typed there.
const QString puzzleJson =
    R"({"puzzleOrderNumber":5,"row":3,"column":4,"puzzleName":"Level_5","LettersInPuzzle":"BALI",)"
    R"("PuzzleWords":[{"startRow":0,"startColumn":0,"word":"BALI","isHorizontal":true,"isBonusWord":false}]})";

// The result has no line break, so it fills exactly one line of a city file. Zero puzzles give
// {"puzzles":[]}, which is valid JSON with an empty list.
QString listOf(int puzzles)
{
    return R"({"puzzles":[)" + QStringList(puzzles, puzzleJson).join(',') + "]}";
}
} // namespace

class Importer : public ToolsTest {
protected:
    // Overwrites city.txt on each call and returns what the button left in NewInfoText, so it
    // suits only buttons that report there. The tab must already be open.
    QString importFromText(const QString& text, const QString& button = "newImport")
    {
        tools.writeFile("city.txt", text);
        tools.type("NewFileInputField", "city.txt");
        tools.tap(button);
        return tools.text("NewInfoText");
    }
};

TEST_F(Importer, AnExportHasItsMembersInOrderAndContinuesTheNumbering)
{
    tools.levels.resize(1);
    tools.levels[0].rowCount = 3;
    tools.levels[0].columnCount = 4;
    tools.levels[0].LettersInPuzzle = "BALI";
    tools.levels[0].PuzzleWords = {{0, 0, "BALI", true}};
    tools.open("importerTab");
    tools.type("puzzleStartNo", "5");
    tools.type("filenameForExport", "12");
    tools.tap("export");
    EXPECT_EQ(tools.readFile("12.json"), listOf(1));

    // Nothing is typed between the two taps, so Level_6 shows that the start number moved on from
    // 5 by the one exported level.
    tools.tap("export");
    EXPECT_TRUE(tools.readFile("12.json").contains(R"("puzzleName":"Level_6")"));
}

TEST_F(Importer, ImportAsksForEachInputInTurnAndThenNamesThePuzzlesBySection)
{
    tools.open("importerTab");
    tools.writeFile("in.json", listOf(20));
    // The order of the rows matters, since what earlier rows typed stays in place. From the value
    // 55 on, the message names the next input that is still empty, and the last row ends with no
    // message.
    const QString steps[][3] = {
        {"fileNameInputField", "in.json", "fileNameInputField is empty"},
        {"startIndexInputField", "x", "startIndexInputField parse edemedi"},
        {"startIndexInputField", "55", "puzzelNamesInputField is empty"},
        {"puzzelNamesInputField", "Eminönü,Galata,,", "puzzleColorsInputField is empty"},
        {"puzzleColorsInputField", "111111,222222,333333", "puzzleLevelNameInputField is empty"},
        {"puzzleLevelNameInputField", "izmir", "puzzleUpperLevelInputField is empty"},
        {"puzzleUpperLevelInputField", "IZMIR", "puzzleUpperLeveDispayInputField is empty"},
        {"puzzleUpperLeveDispayInputField", "İZMİR", ""},
    };
    for (const auto& [input, typed, message] : steps) {
        tools.type(input, typed);
        tools.tap("import");
        EXPECT_EQ(tools.text("infoText"), message);
    }

    const QList<Puzzle> written = tools.writtenLevels();
    ASSERT_EQ(written.size(), 20);
    // Nine puzzles make a section: index 0 is number 1 of Eminönü, index 10 is number 2 of Galata,
    // and index 19 is number 2 of the third section, whose empty name leaves just " 2".
    EXPECT_EQ(written[0].puzzleName, "EMİNÖNÜ 1");
    EXPECT_EQ(written[19].puzzleName, " 2");
    Puzzle eleventh = written[10];
    // The import may change the order of the letters on the wheel, so they are sorted before the
    // whole record is compared.
    eleventh.LettersInPuzzle = sortedLetters(eleventh.LettersInPuzzle);
    EXPECT_EQ(
        eleventh,
        (Puzzle{"IZMIR", "İZMİR", "izmir2", 3, 4, "GALATA 2", "ABIL", "222222", {{0, 0, "BALI", true}}}));
    // Four different letters have 24 orders and a puzzle could keep BALI by chance, so only one of
    // the twenty has to differ.
    EXPECT_THAT(written, Contains(Field(&Puzzle::LettersInPuzzle, Ne("BALI"))));
    // Files are numbered from the typed start index: 55 + 10 = 65 for the eleventh puzzle.
    EXPECT_TRUE(tools.readFile("Levels/GameData/65.json").contains("GALATA 2"));
}

TEST_F(Importer, AnImportFromATextFileEndsOnlyWhenAllOfItWasRead)
{
    tools.open("importerTab");
    tools.tap("newImport");
    EXPECT_EQ(tools.text("NewInfoText"), "NewFileInputField is empty");
    tools.type("NewFileInputField", "city.txt");
    tools.tap("newImport");
    EXPECT_EQ(tools.text("NewInfoText"), "city.txt is not exist");

    // The leading line break ends the start index. Five lines follow, and with the index before
    // them and the list after them they make the seven that the import wants.
    const QString names = "\r\nKonak,,\r\n111111,222222\r\nizmir\r\nIZMIR\r\nİZMİR\r\n";
    const QString unreadable = "the last line of city.txt cannot be imported: ";
    // A line break after the list does not count as an eighth line. Ten puzzles reach section 2,
    // whose name is empty in "Konak,,": this import stops there, whereas the import button in the
    // test above accepts an empty section name.
    const std::pair<QString, QString> cases[] = {
        {"1\n" + listOf(1), "city.txt file line is not 7"},
        {"bir" + names + listOf(1), "start index is not parsed bir "},
        {"1" + names + "[]", unreadable + "not a JSON object"},
        {"1" + names + listOf(0), unreadable + "it lists no puzzles"},
        {"1" + names + listOf(9) + "\r\n", "Ends"},
        {"1" + names + listOf(10), "stopped at puzzle 10: section 2 has no name"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(importFromText(text), message);

    const QList<Puzzle> kept = tools.writtenLevels();
    // The tenth puzzle was not written. Index 8 is the last place in section 1, hence KONAK 9 and
    // izmir1.
    ASSERT_EQ(kept.size(), 9);
    EXPECT_EQ(kept[8].puzzleName, "KONAK 9");
    EXPECT_EQ(kept[8].puzzleLevel, "izmir1");
    EXPECT_EQ(kept[8].puzzleUpperDisplay, "İZMİR");
}

TEST_F(Importer, AFileNameThatLeadsOutOfTheDataFolderIsRefusedOnScreen)
{
    // The file is really written, and with content, so the refusal has to come from its name and
    // not from a failed read.
    tools.writeFile("../x.txt", "1\n" + listOf(1));
    tools.open("importerTab");
    const QString refusal = R"("../x.txt" is not the name of an authoring file in the data folder)";
    const struct {
        QString input;
        QString button;
        QString label;
    } cases[] = {
        {"fileNameInputField", "checkFile", "infoText"},
        {"fileNameInputField", "importGrids", "infoText"},
        {"NewFileInputField", "newImport", "NewInfoText"},
        {"NewFileInputField", "importDaily", "NewInfoText"},
        {"DictionaryFileName", "fileGaps", "dictionaryInfoText"},
    };
    for (const auto& [input, button, label] : cases) {
        SCOPED_TRACE(button.toStdString());
        tools.type(input, "../x.txt");
        // Cleared for each case, so that the count of one below covers this tap alone.
        tools.log.clear();
        tools.tap(button);
        EXPECT_EQ(tools.text(label), refusal);
        EXPECT_EQ(tools.log.lines().filter(refusal).size(), 1);
    }
    tools.screenshot("tools-refused-file-name");
    // This is the file that fileGaps writes its result to, so its absence shows that the refused
    // name stopped the job before any output.
    EXPECT_EQ(tools.readFile("OlmayanDuveruler.txt"), "(missing)");
}

TEST_F(Importer, AFileThatIsThereButCannotBeReadSaysWhy)
{
    tools.open("importerTab");
    // This job creates the Levels folder. Its plain name is accepted and it exists, but a folder
    // cannot be read as a file, which brings each button to its read error.
    tools.runJob("writeLevelFiles");
    ASSERT_TRUE(tools.dataFolder().exists("Levels"));
    const std::pair<QString, QString> cases[] = {
        {"checkFile", "infoText"},
        {"newImport", "NewInfoText"},
        {"importDaily", "NewInfoText"},
        {"fileGaps", "dictionaryInfoText"},
    };
    for (const char* input : {"fileNameInputField", "NewFileInputField", "DictionaryFileName"})
        tools.type(input, "Levels");
    for (const auto& [button, label] : cases) {
        SCOPED_TRACE(button.toStdString());
        tools.tap(button);
        EXPECT_THAT(tools.text(label).toStdString(), StartsWith("Levels cannot be read: "));
        EXPECT_GT(tools.text(label).size(), QString("Levels cannot be read: ").size()) << "it says why";
    }
    tools.screenshot("tools-file-that-cannot-be-read");
    EXPECT_EQ(tools.readFile("OlmayanDuveruler.txt"), "(missing)");
}

TEST_F(Importer, DailyPuzzlesBorrowTheNamesOfRandomRegularLevels)
{
    tools.open("importerTab");
    // The list alone is one line; the daily import wants a start index on a line before it.
    EXPECT_EQ(importFromText(listOf(1), "importDaily"), "city.txt file line is not 2");
    EXPECT_EQ(importFromText("8\n" + listOf(5), "importDaily"), "Ends");

    QSet<QString> names;
    for (Puzzle daily : tools.writtenLevels("DailyPuzzles")) {
        EXPECT_THAT(wordsOf(daily), ElementsAre("BALI"));
        names.insert(daily.puzzleName);
        // The position of the first level with the borrowed name. If there were none, this would
        // be the size of the list, one past the last level.
        const int lender = int(std::ranges::find(tools.levels, daily.puzzleName, &Puzzle::puzzleName) -
                               tools.levels.begin());
        // Placing the puzzle at the lender's position must change nothing, so whatever placedAt
        // sets has to agree with that one level.
        EXPECT_EQ(FixtureLevels::placedAt(lender, daily), daily);
    }
    EXPECT_GT(names.size(), 2);
}

TEST_F(Importer, GridsAloneReplaceThoseOfExistingRecords)
{
    tools.levels.resize(3);
    tools.open("importerTab");
    tools.tap("record1");
    tools.type("SinglePuzzleWordsInput", "{");
    tools.tap("importGrid");
    EXPECT_TRUE(tools.text("infoText").startsWith("SinglePuzzleWordsInput cannot be imported: "));
    tools.type("SinglePuzzleWordsInput", puzzleJson);
    tools.tap("importGrid");
    // Records count from zero: MAÇ and ÇAM still stand in the first level, and record1 is the
    // second, which now holds BALI.
    EXPECT_THAT(wordsOf(tools.writtenLevels().first(2)), ElementsAre("MAÇ", "ÇAM", "BALI"));

    tools.writeFile("in.json", listOf(4));
    tools.type("fileNameInputField", "in.json");
    tools.tap("importGrids");
    // Four puzzles meet three records. The first three grids are replaced before the stop, and the
    // third level keeps its name GALATA 3 instead of taking Level_5 from the list.
    EXPECT_EQ(tools.text("infoText"), "stopped at puzzle 4: the list has no record for it");
    const QList<Puzzle> written = tools.writtenLevels();
    EXPECT_THAT(wordsOf(written), ElementsAre("BALI", "BALI", "BALI"));
    EXPECT_EQ(written[2].puzzleName, "GALATA 3");
}

TEST_F(Importer, ListsTheWordsThatTheDictionaryLacks)
{
    // MAÇ is listed twice and kalem is in lower case on purpose: the level run below logs a line
    // for the repeated MAÇ but none for KALE, and still reports KALEM as lacking.
    tools.dictionary = {"MAÇ", "KALE", "MAÇ", "kalem"};
    tools.open("importerTab");
    tools.tap("fileGaps");
    EXPECT_EQ(tools.text("dictionaryInfoText"), "DictionaryFileName is empty");
    EXPECT_EQ(tools.text("infoText"), "") << "that is the label of the JSON level list";
    tools.screenshot("tools-dictionary-refusal");
    tools.writeFile("words.txt", "SU,KALE\r\nMAÇ\r\n\r\nEV,SU\r\n");
    tools.type("DictionaryFileName", "words.txt");
    tools.tap("fileGaps");
    // SU occurs twice in words.txt but is listed once, in the order of first appearance, and the
    // blank line adds no entry.
    EXPECT_EQ(tools.readFile("OlmayanDuveruler.txt"), "SU,EV");
    EXPECT_THAT(tools.log.lines().last(3), ElementsAre("started...", "4", "end..."));

    tools.log.clear();
    tools.tap("levelGaps");
    EXPECT_EQ(tools.readFile("sondortsehirolmayanlar.txt"), "ÇAM,KALEM,ELMA");
    EXPECT_THAT(tools.log.lines(),
                ElementsAre("Start...", "MAÇ zaten var...", "ÇAM yok", "KALEM yok", "ELMA yok", "End..."));
}
