/*
 * Runs the validator tab's checks on whole sets of levels and compares the complete report, not
 * just the line of interest. A sound set of levels passes every check; a test damages some of them
 * and states only the sections that should change, and the expected report fills the rest with
 * passes. A check that reacts to damage meant for another one therefore fails the test too. The
 * last test does the same with the shipped levels and an overlay folder.
 */
#include "platform/desktop/asset_folders.h"
#include "support/tools_driver.h"
#include "tools/validator/puzzle_checks.h"

using namespace testing;

namespace {
constexpr bool across = true;
constexpr bool down = false;

// Order and spelling must equal those of the printed report, since the two are compared as text.
// The daily test also picks entries by index, so a new title in the middle shifts its selection.
const QStringList titles = {
    "Test Duplicate Puzzles",
    "Test Duplicate Words",
    "Test Found True Words",
    "Test Word Contains Invalid Charcter",
    "Test Generate Given Letters",
    "Test Dictionary",
    "Test Overlap Letter",
    "Test Independent Letter",
    "Test Bonus Word",
    "Test Puzzle Indepnedent Parts",
    "Test Puzzle's MetaData",
};

/// The report in which the named checks have these findings and all others pass.
QString reportWith(const QMap<QString, QString>& findings, const QStringList& order = titles)
{
    QString report;
    // Only titles in the given order are looked up. A finding under any other title is dropped
    // silently, which the short daily run relies on and which would also hide a mistyped key.
    for (const QString& title : order) {
        // A finding takes the place of the PASSED line, so its text has to bring its own final
        // line break.
        report += "<<<<<<<<<<<< " + title + " >>>>>>>>>>>>\n" +
                  findings.value(title, "============== PASSED ==============\n");
    }
    return report;
}

/// A city and six levels more that pass every check: each has a letter of its own on the wheel.
QList<Puzzle> soundLevels()
{
    QList<Puzzle> levels;
    for (int index = 0; index < 60; ++index) {
        // The index counts from zero: levels[11], [15] and [19] get a bonus word, and levels[10]
        // does not.
        const Puzzle grid = needsBonusWord(index) ? FixtureLevels::withBonusWord() : FixtureLevels::plain();
        levels.append(FixtureLevels::placedAt(index, grid));
        // Without this all the wheels of one grid would hold the same letters and be reported as
        // duplicate puzzles. The sixty characters from this one on give each level a different
        // one.
        levels.last().LettersInPuzzle += QChar(u'а' + index);
    }
    return levels;
}

// One way to damage the sound levels, with the sections of the report that it changes. Checks that
// are not named in findings are expected to pass.
struct Breakage {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; all they need
    // must come from the levels.
    void (*damage)(QList<Puzzle>& levels);
    QMap<QString, QString> findings;
};

// Code counts levels from zero and most findings count from one, so damage to levels[1] is
// reported as 2. The plain grid is KALEM across row 0, with KALE down column 0 and ELMA down
// column 3.
const Breakage breakages[] = {
    {"Nothing", [](QList<Puzzle>&) {}, {}},
    {"SameLetters",
     [](QList<Puzzle>& levels) {
         levels[1].LettersInPuzzle = "KALEM";
         // The same letters in another order still count as a duplicate. The swap below puts ELMA
         // first, which shows that the report prints the first word and not the letters of the
         // wheel.
         levels[9].LettersInPuzzle = "MELAK";
         levels[9].PuzzleWords.swapItemsAt(0, 2);
     },
     {{"Test Duplicate Puzzles", "2=>KALEM\n10=>ELMA\n"}}},
    {"RepeatedWord",
     [](QList<Puzzle>& levels) {
         // The second KALE takes columns 2 to 5 of row 3, so the board needs a sixth column. Its A
         // falls on the last letter of ELMA, which keeps the other checks passing.
         levels[0].columnCount = 6;
         levels[0].PuzzleWords.append({3, 2, "KALE", across});
     },
     {{"Test Duplicate Words", "1=>KALE\n"}}},
    {"BlankInAWord",
     [](QList<Puzzle>& levels) { levels[0].PuzzleWords[1].word = "KA E"; },
     {{"Test Word Contains Invalid Charcter", "1=>KA E\n"},
      {"Test Generate Given Letters", "1=>KA E\n"},
      {"Test Dictionary", "1=>KA E\n"}}},
    {"WheelLacksALetter",
     [](QList<Puzzle>& levels) { levels[2].LettersInPuzzle.remove('M'); },
     {{"Test Generate Given Letters", "3=>KALEM,ELMA\n"}}},
    {"UnknownWord",
     [](QList<Puzzle>& levels) { levels[0].PuzzleWords[1].word = levels[4].PuzzleWords[1].word = "KEMA"; },
     {{"Test Dictionary", "1=>KEMA\n5=>KEMA\n"}}},
    {"CrossingLettersDiffer",
     [](QList<Puzzle>& levels) {
         // ELMA moves one column to the left, so its E meets the L of KALEM.
         levels[0].PuzzleWords[2].startColumn = 2;
         // The A of this LAM lands on the M of ELMA in row 2, column 3.
         levels[1].PuzzleWords.append({2, 2, "LAM", across});
     },
     {{"Test Overlap Letter", "1=>ELMA 1 character has overlap cell\n2=>LAM has overlap cell\n"}}},
    {"WhollyCrossedWord",
     [](QList<Puzzle>& levels) { levels[0].PuzzleWords[1].isHorizontal = across; },
     {{"Test Independent Letter", "1=>KALEM has no independent cell\n1=>KALE has no independent cell\n"}}},
    {"BonusWords",
     [](QList<Puzzle>& levels) {
         // Four faults of one rule: a bonus word where none is due, none where one is due, a
         // second one, and one that touches another word.
         levels[10].PuzzleWords[1].isBonusWord = true;
         levels[11].PuzzleWords.removeLast();
         levels[15].PuzzleWords[1].isBonusWord = true;
         // The L still agrees with the L of KALE, so the overlap check passes, but the M ends in
         // column 2, right beside ELMA.
         levels[19].PuzzleWords.last() = {2, 0, "LAM", across, true};
     },
     {{"Test Bonus Word", "11=> has bonus word but should not have \n12=> has no bonus word\n"
                          "16=> has more than one \n20=>LAM is bonus word and has adjacent cell\n"}}},
    {"LooseWords",
     [](QList<Puzzle>& levels) {
         // Nine columns make room for ELMA in column 6 and LAM in column 8. Column 5 stays empty,
         // so neither touches KALEM, which ends in column 4.
         levels[0].columnCount = 9;
         levels[0].PuzzleWords[2].startColumn = 6;
         levels[0].PuzzleWords.append({0, 8, "LAM", down});
     },
     {{"Test Puzzle Indepnedent Parts", "1 puzzle has independent parts \n"}}},
    {"Names",
     [](QList<Puzzle>& levels) {
         // Faults in a full section are reported under its last level: index 4 gives 9, index 10
         // gives 18 and index 20 gives 27. In the unfinished second city the level itself is
         // named, as 57 and 58 show, and the wrong upper level at index 55 adds no line.
         levels[4].LevelColor = "#000000";
         levels[10].puzzleLevel = "ankara2";
         levels[20].puzzleName = "KULE 3";
         levels[30].puzzleUpperLevel = levels[30].puzzleUpperDisplay = levels[55].puzzleUpperLevel = "ROME";
         levels[56].puzzleLevel = "moscow2";
         levels[57].puzzleName = "MEYDAN";
     },
     {{"Test Puzzle's MetaData",
       "9 has wrong color\n18 has wrong puzzle level\n27 has wrong puzzle name\nISTANBUL has wrong upper level\n"
       "ISTANBUL has wrong upper level display\n57 has wrong level name number\n58 has wrong name number\n"}}},
    {"MalformedLevels",
     [](QList<Puzzle>& levels) {
         levels[0].PuzzleWords.clear();
         // Five rows are too few for LAM, so the checks that lay words on the board report the
         // level as malformed. The level without words is absent from the bonus section because it
         // is not due a bonus word.
         levels[11].rowCount = 5;
     },
     {{"Test Independent Letter", "1=> is malformed: it has no words\n"
                                  "12=> is malformed: the word \"LAM\" does not lie on its board\n"},
      {"Test Bonus Word", "12=> is malformed: the word \"LAM\" does not lie on its board\n"},
      {"Test Puzzle Indepnedent Parts", "1=> is malformed: it has no words\n"
                                        "12=> is malformed: the word \"LAM\" does not lie on its board\n"}}},
};
} // namespace

class Validator : public ToolsTest {
protected:
    // Runs before the test body, so the sound levels are in place when the tab is opened.
    Validator() { tools.levels = soundLevels(); }

    QString report(const QString& button)
    {
        tools.runJob(button);
        const QStringList lines = tools.log.lines();
        EXPECT_EQ(lines.last(), "Test End...");
        // The whole report is one log entry of many lines, written just before the closing "Test
        // End..." entry.
        return lines[lines.size() - 2];
    }
};

TEST_F(Validator, EachCheckNamesTheLevelThatBreaksIt)
{
    tools.open("validatorTab");
    for (const Breakage& breakage : breakages) {
        // A new copy for each row, so damage does not add up from one breakage to the next.
        QList<Puzzle> levels = soundLevels();
        breakage.damage(levels);
        // The files change while the tab stays open, so this also needs each run to read the
        // levels again.
        FixtureLevels::write(levels, tools.assetFolder().filePath("GameData"));
        EXPECT_EQ(report("runAllTests"), reportWith(breakage.findings)) << breakage.name;
    }
    EXPECT_TRUE(tools.log.lines().contains("12 LAM 2 5 1")) << "the letters off the board are logged";
}

TEST_F(Validator, AWordStoredAsFoundIsReported)
{
    tools.open("validatorTab");
    QFile file(tools.assetFolder().filePath("GameData/2.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The mark is put into the text of the file by hand. Only the words that run down match, which
    // is why KALEM is not in the finding. The replacement depends on the exact space after the
    // colon.
    const QByteArray level =
        file.readAll().replace("\"isHorizontal\": false", "\"isHorizontal\": false, \"isFound\": true");
    // Reading moved the position to the end, so without this the new text would be appended. It is
    // longer than the old one and covers it fully, so the file need not be cut.
    file.seek(0);
    file.write(level);
    file.close();

    EXPECT_EQ(report("runAllTests"), reportWith({{"Test Found True Words", "2=>KALE,ELMA\n"}}));
}

TEST_F(Validator, ADailyRunStillChecksThreeRulesOnTheRegularLevels)
{
    tools.levels[11].PuzzleWords.removeLast();
    // No word can be made from X, yet no finding names this level: the daily run does not apply
    // the letter check to regular levels.
    tools.levels[1].LettersInPuzzle = "X";
    tools.dailyLevels = {FixtureLevels::tutorial(), FixtureLevels::tutorial()};
    tools.open("validatorTab");

    const QMap<QString, QString> findings = {{"Test Duplicate Puzzles", "1=>MAÇ\n2=>MAÇ\n"},
                                             {"Test Bonus Word", "12=> has no bonus word\n"}};
    EXPECT_EQ(report("runDailyTests"), reportWith(findings));
    EXPECT_THAT(tools.log.lines(), IsSupersetOf({"Game data has 60 puzzles", "Daily  has 2 puzzles"}));

    // The short run has its own order and leaves out the bonus word and metadata checks, so
    // reportWith drops the bonus finding here.
    const QStringList shortRun =
        titles.first(4) + QStringList{titles[6], titles[4], titles[5], titles[7], titles[9]};
    EXPECT_EQ(report("runShortDailyTests"), reportWith(findings, shortRun));
}

TEST_F(Validator, WritesTheWordListsAndTheSectionTable)
{
    tools.dailyLevels = {FixtureLevels::tutorial(), FixtureLevels::withBonusWord()};
    tools.open("validatorTab");
    // The order counts: the last two log entries checked below come from printBoard and
    // checkMetaData.
    for (const char* button :
         {"listRegularWords", "listDailyWords", "writeMetaData", "printBoard", "checkMetaData"})
        tools.tap(button);

    EXPECT_EQ(tools.readFile("AllPuzzleWords.txt").count('\n'), 60);
    // One line per level, with the bonus word in brackets.
    EXPECT_EQ(tools.readFile("DailyPuzzlesWords.txt"), "MAÇ, ÇAM, \nKALEM, KALE, ELMA, (LAM), \n");
    // Each city is followed by its section names, then come the colours in the same grouping. The
    // 60 levels make six full sections and the start of a seventh.
    EXPECT_EQ(tools.readFile("PuzzleMetaDataInfos.txt"),
              "\nİSTANBUL\n,GALATA,KIZ KULESİ,SULTANAHMET,BOĞAZİÇİ,AYASOFYA,HİSAR\nMOSKOVA\n,MEYDAN"
              "\n,#e2543e,#0e8f9c,#e2543e,#0e8f9c,#e2543e,#0e8f9c\n,#e2543e");
    // Each digit tells how many words use that cell: the 2s are the K shared with KALE and the E
    // shared with ELMA.
    EXPECT_THAT(tools.log.lines().last(2),
                ElementsAre("21121\n10010\n10010\n10010\n", reportWith({}, {titles.last()})));
}

TEST_F(Validator, ThePositionOverlayMovesToTheShopButton)
{
    tools.open("validatorTab");
    tools.runJob("togglePositions");
    EXPECT_TRUE(tools.text("markerPosition").startsWith("p :(540.0, 960.0)\nlp :(0.0, 0.0)\nlp :"));
    tools.tap("get");
    EXPECT_THAT(tools.log.lines(),
                IsSupersetOf({"World Corner 0 : (490.0, 910.0)", "World Corner 2 : (1040.0, 1880.0)"}));
    tools.tap("go");
    // Time is moved on before the position is read, so that the marker has arrived.
    tools.advance(2.1s);
    EXPECT_TRUE(tools.text("markerPosition").startsWith("p :(750.0, 1677.0)"));
}

TEST_F(Validator, NewLevelsInTheOverlayAreCheckedWhereTheyWillBeBesideTheShippedOnes)
{
    // A new city begun as files 1135 to 1144, copies of shipped levels; and the same files among the shipped
    // ones, as they will stand once they are copied into the assets.
    const QDir shipped(AssetFolders::shippedRoot() + "/GameData");
    const QTemporaryDir overlay;
    const QTemporaryDir together;
    QDir(overlay.path()).mkpath("GameData");
    QDir(together.path()).mkpath("GameData");
    for (const QString& name : shipped.entryList({"*.json"}))
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), together.filePath("GameData/" + name)));
    // Takes the shipped files to be numbered from 1 without gaps, so the count plus one is the
    // next free number.
    const int firstNew = int(shipped.entryList({"*.json"}).size()) + 1;
    // The numbers 1136, 1138 and 1144 expected below rest on this value and have to change with it
    // when levels are shipped.
    ASSERT_EQ(firstNew, 1135);
    for (int file = firstNew; file < firstNew + 10; ++file) {
        // File 1135 copies 1001 and file 1144 copies 1010.
        const QString twin = shipped.filePath(QString("%1.json").arg(file - 134));
        for (const QTemporaryDir* folder : {&overlay, &together})
            ASSERT_TRUE(QFile::copy(twin, folder->filePath(QString("GameData/%1.json").arg(file))));
    }

    tools.usesShippedContent = true;
    tools.settings->set("assets.overlay", overlay.path());
    tools.open("validatorTab");
    const QString overlaid = report("runAllTests");
    EXPECT_THAT(tools.log.lines(), Contains("Game data has 1144 puzzles"));
    // File 1136 copies 1002, but the bonus rule is applied to its new place in the list.
    EXPECT_THAT(overlaid.toStdString(), HasSubstr("\n1136=> has no bonus word\n1138=> has bonus word but"));
    tools.screenshot("tools-validator-new-city-in-overlay");
    tools.close();

    // This folder holds the shipped levels and the new ones together and is used alone, so an
    // equal report shows that the overlay numbers its levels just as the finished assets would.
    tools.settings->set("assets.overlay", together.path());
    tools.settings->set("assets.levelsAlone", true);
    tools.open("validatorTab");
    EXPECT_EQ(overlaid, report("runAllTests"));
    for (int file = firstNew; file < firstNew + 10; ++file) {
        // Each copy has the same letters as its twin, so both numbers must be in the report.
        EXPECT_THAT(overlaid.toStdString(), HasSubstr(QString("\n%1=>").arg(file).toStdString()));
        EXPECT_THAT(overlaid.toStdString(), HasSubstr(QString("\n%1=>").arg(file - 134).toStdString()));
    }
}
