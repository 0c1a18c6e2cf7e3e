/*
 * Works the authoring page through its buttons and fields, then checks the message, the log, the
 * preview and the level files read back. Fixture levels have to be changed before `open`, which
 * writes them to disk. Most checks of a list go through `writtenLevels`, which presses the write
 * button and so also changes the outcome text. Words are typed in lower case and expected in
 * Turkish capitals, where i becomes İ and ı becomes I.
 */
#include "support/tools_driver.h"
#include "tools/validator/puzzle_checks.h"
#include "tools/words/letters.h"
#include "tools/words/word_lists.h"

using namespace testing;

class Authoring : public ToolsTest {
protected:
    void layOut(const QString& lines)
    {
        tools.type("inputField", lines);
        tools.runJob("solve");
    }

    void layOutAgain()
    {
        // The button is disabled while a layout is going on, so its return marks the end. One more
        // frame lets the page show the result.
        tools.tap("solveAgain");
        tools.advanceUntil([&] { return tools.item("solveAgain").isEnabled(); }, 60s);
        tools.step();
    }

    // KALEM lies across the top, KALE runs down from its K and ELMA from its E. The board of the
    // second fixture record looks like this.
    const QStringList plainGrid = {"KALEM", "A..L.", "L..M.", "E..A."};
};

TEST_F(Authoring, TypedLinesFillTheRecordsInOrderAndKeepTheirNames)
{
    tools.open();
    tools.tap("solve");
    EXPECT_EQ(tools.text("messageText"), "words field can not be empty");

    // Two of the four lines hold words, so the log counts to 2 and they fill the first two
    // records. The blank entry between commas is dropped as well.
    layOut("kir, şirin , ,iniş\n , \n\nışık,kış");
    EXPECT_EQ(tools.text("messageText"), "==== all done ========");
    EXPECT_TRUE(tools.log.contains("==============2/2=============="));

    const QList<Puzzle> written = tools.writtenLevels();
    ASSERT_EQ(written.size(), puzzlesPerCity);
    // The words are listed from longest to shortest, while the letters checked next are those of
    // KİR, which was typed first.
    EXPECT_THAT(wordsOf(written[0]), ElementsAre("ŞİRİN", "İNİŞ", "KİR"));
    EXPECT_EQ(written[0].LettersInPuzzle, "KİR");
    EXPECT_THAT(wordsOf(written[1]), ElementsAre("IŞIK", "KIŞ"));
    EXPECT_EQ(written[1].puzzleName, "GALATA 2");
    // No line was left for the third record, so it must come back as it was.
    EXPECT_EQ(written[2], tools.levels[2]);
    const LevelAssets laidOut = {{"1", written[0]}, {"2", written[1]}};
    // Both checks answer with text about what they find, so joined they have to be empty.
    EXPECT_EQ(PuzzleChecks::overlapLetters(laidOut) + PuzzleChecks::independentParts(laidOut), "");
    EXPECT_EQ(tools.preview().size(), written[0].rowCount);

    tools.log.clear();
    tools.tap("printWordBoard");
    // IŞIK runs across and KIŞ down from its K, with 0 for an empty cell. This is the second
    // record's board, whereas the preview above has the row count of the first.
    EXPECT_THAT(tools.log.lines(), ElementsAre("\n[I] [Ş] [I] [K] \n[0] [0] [0] [I] \n[0] [0] [0] [Ş] "));
}

TEST_F(Authoring, ALineThatCannotBeLaidOutIsNamedAndLeavesItsRecordAlone)
{
    tools.levels.resize(3);
    tools.open();
    // KIL and SİS share no letter. BCA, AXY and AZW share just one A each, and a single cell can
    // join two words but not three in a line. The third line can be laid out, and the fourth has
    // no record, as the list was cut to three.
    layOut("kıl,sis\nbca,axy,azw\nsopa,sap\ntuz,toz");

    EXPECT_EQ(tools.text("messageText"), "line 1 cannot be laid out: KIL, SİS\n"
                                         "line 2 cannot be laid out: BCA, AXY, AZW\n"
                                         "the list has no record for line 4");
    EXPECT_THAT(tools.log.lines(), IsSupersetOf({"TRYING TO SOLVE", "puzzle is null"}));
    const QList<Puzzle> written = tools.writtenLevels();
    // A line that fails still uses up its record: the third line lands in the third record and
    // does not move up.
    EXPECT_EQ(written.first(2), tools.levels.first(2));
    EXPECT_THAT(wordsOf(written[2]), ElementsAre("SOPA", "SAP"));
}

TEST_F(Authoring, LayingOutAgainSaysHowItEndedAndOnWhichBoard)
{
    // ELMA and SU have no letter in common, so this record can never be joined.
    tools.levels[1].PuzzleWords = {{0, 0, "ELMA", true}, {2, 0, "SU", true}};
    tools.open();
    layOutAgain();
    EXPECT_EQ(tools.text("messageText"), "==== all done ========");
    // Started by hand and not through `layOutAgain`, to look at the page while the layout is still
    // going on.
    tools.tap("solveAgain");
    tools.advance(1s);
    EXPECT_FALSE(tools.item("solveAgain").isEnabled());
    EXPECT_EQ(tools.text("messageText"), "") << "while it lays the words out again";
    tools.advanceUntil([&] { return tools.item("solveAgain").isEnabled(); }, 60s);

    tools.tap("record1");
    tools.settle();
    tools.tap("clearLog");
    layOutAgain();
    EXPECT_EQ(tools.text("messageText"), "the puzzle cannot be laid out: ELMA, SU");
    // In the boards expected in these tests the second number is the length of the longest word
    // and the first is one less: ELMA gives 3 and 4, and 51 letters give 50 and 51.
    EXPECT_THAT(tools.log.lines(), Contains(" Start TRYING TO SOLVE 3 4"));
    tools.screenshot("tools-words-that-cannot-cross");

    // Longer than any board: it is given up at once, on the board that it would have needed.
    const QString longWord(51, 'A');
    tools.tap("importerTab");
    tools.type("SinglePuzzleWordsInput",
               QString(R"({"row":1,"column":51,"LettersInPuzzle":"%1","PuzzleWords":[{"word":"%1"}]})")
                   .arg(longWord));
    tools.tap("importGrid");
    tools.tap("authoringTab");
    tools.tap("clearLog");
    layOutAgain();
    EXPECT_EQ(tools.text("messageText"), "the puzzle cannot be laid out: " + longWord);
    EXPECT_THAT(tools.log.lines(), Contains(" Start TRYING TO SOLVE 50 51"));

    tools.tap("listChoice");
    // Down and Return choose the next entry of the open list. Choosing it also clears the message
    // about the earlier puzzle.
    tools.pressKey(Qt::Key_Down);
    tools.pressKey(Qt::Key_Return);
    EXPECT_EQ(tools.item("listChoice").property("currentIndex"), 1);
    EXPECT_EQ(tools.text("messageText"), "");
    // The new list starts with a blank record, which is why the log speaks of missing words.
    tools.runJob("newList");
    tools.log.clear();
    layOutAgain();
    EXPECT_EQ(tools.text("messageText"), "there are no words to lay out");
    EXPECT_THAT(tools.log.lines(), ElementsAre("there are no words to lay out")) << "the record is there";
    tools.screenshot("tools-no-words-to-lay-out");
}

TEST_F(Authoring, ALayoutThatEndsAfterAnotherListWasChosenLandsInItsOwnList)
{
    // Eight by eight is larger than these words need, so the 3 × 3 board found at the end shows
    // that the layout reached this record.
    tools.levels[0].rowCount = tools.levels[0].columnCount = 8;
    tools.open();
    tools.tap("solveAgain");
    tools.tap("listChoice");
    tools.pressKey(Qt::Key_Down);
    tools.pressKey(Qt::Key_Down);
    tools.pressKey(Qt::Key_Return);
    // The premise of the test: had the layout ended before the list was changed, the checks below
    // would prove nothing.
    ASSERT_FALSE(tools.item("solveAgain").isEnabled()) << "the layout should still be going on";
    tools.advanceUntil([&] { return tools.item("solveAgain").isEnabled(); }, 60s);
    tools.settle();

    // From here the daily list is on show, and the end of the layout must change neither its
    // title, its highlighted record nor its preview.
    const Puzzle& daily = tools.dailyLevels.first();
    EXPECT_EQ(tools.item("listChoice").property("currentText"), "Daily puzzles (7)");
    EXPECT_THAT(tools.item("shownPuzzle").property("title").toString().toStdString(),
                StartsWith("GÜNLÜK 1 "));
    EXPECT_TRUE(tools.item("record0").property("highlighted").toBool());
    EXPECT_EQ(tools.preview().size(), daily.rowCount);
    tools.screenshot("tools-layout-ended-in-another-list");
    // An edit made now has to go to the daily list, whose first board grows by one row.
    tools.runJob("addTop");
    EXPECT_EQ(tools.writtenLevels("DailyPuzzles").first().rowCount, daily.rowCount + 1);

    tools.tap("listChoice");
    // Home goes back to the first entry, the regular list, where the finished layout is looked
    // for.
    tools.pressKey(Qt::Key_Home);
    tools.pressKey(Qt::Key_Return);
    const Puzzle laidOut = tools.writtenLevels().first();
    EXPECT_EQ(std::pair(laidOut.rowCount, laidOut.columnCount), std::pair(3, 3)) << "it was 8 × 8";
    // Laying out may reorder the words, so they are compared in any order.
    EXPECT_THAT(wordsOf(laidOut), UnorderedElementsAreArray(wordsOf(tools.levels[0])));
}

TEST_F(Authoring, ControlsKeepTheirPlaceWhateverAMessageSays)
{
    tools.open();
    const auto places = [&] {
        // A frame passes first, so that a change of the message has had its effect on the layout
        // before places are read.
        tools.step();
        QList<QPoint> centres;
        for (const char* control : {"solve", "printWordBoard", "rewriteCity", "newList", "writeLevelFiles"})
            centres.append(tools.centreOf(&tools.item(control)));
        return centres;
    };
    const QList<QPoint> before = places();
    // None of these pairs shares a letter, so each typed line yields one line of message.
    for (const QString lines :
         {"ab,cd", "ab,cd\nef,gh\nij,kl\nmn,op", "ab,cd\nef,gh\nij,kl\nmn,op\nqr,st\nuv,yz"}) {
        layOut(lines);
        // The message holds four lines at most. One failure gives no line break, four give three,
        // and six also give three: three failures and then the count of the other three.
        EXPECT_EQ(tools.text("messageText").count('\n'), std::min(lines.count('\n'), qsizetype(3)));
        EXPECT_FALSE(tools.item("messageText").property("truncated").toBool());
        EXPECT_EQ(places(), before) << lines.count('\n') + 1 << " lines";
        if (lines.count('\n') == 3)
            tools.screenshot("tools-four-line-message");
    }
    // The message is still that of the last round, with six lines.
    EXPECT_THAT(tools.text("messageText").toStdString(),
                EndsWith("line 3 cannot be laid out: İJ, KL\nand 3 more lines in the log"));
    EXPECT_THAT(tools.log.lines(), Contains("line 6 cannot be laid out: UV, YZ"));
    tools.screenshot("tools-six-line-message");

    tools.tap("writeLevelFiles");
    EXPECT_EQ(tools.text("writeOutcome"), "54 of 54 written to Levels/GameData");
    EXPECT_EQ(places(), before);
}

TEST_F(Authoring, AMessageWhoseLinesWrapEndsWithHowManyMoreTheLogHolds)
{
    tools.open();
    // Long enough to wrap, so fewer failures fit than in the test before: one is shown in full and
    // the other two are counted.
    const QString wrapping = "ab,cd,ef,gh,ij,kl,mn,op";
    // Twelve times four words make 48, too many even for one message. It is cut with an ellipsis,
    // and the second line is counted as the one left out.
    const QString longer = QStringList(12, "ab,cd,ef,gh").join(',');
    const struct {
        QString lines;
        std::string shownFirst;
        std::string ending;
    } cases[] = {
        {wrapping + "\n" + wrapping + "\n" + wrapping,
         "line 1 cannot be laid out: AB, CD, EF, GH, İJ, KL, MN, OP\n", "OP\nand 2 more lines in the log"},
        {longer + "\nab,cd", "line 1 cannot be laid out: AB, CD, EF, GH", "…\nand 1 more line in the log"},
    };
    for (const auto& [lines, shownFirst, ending] : cases) {
        SCOPED_TRACE(lines.toStdString());
        layOut(lines);
        const QQuickItem& message = tools.item("messageText");
        EXPECT_THAT(tools.text("messageText").toStdString(), AllOf(StartsWith(shownFirst), EndsWith(ending)));
        EXPECT_FALSE(message.property("truncated").toBool());
    }
    tools.screenshot("tools-wrapped-message");
    // What the message leaves out has to be in the log in full.
    EXPECT_THAT(tools.log.lines(), Contains("line 2 cannot be laid out: AB, CD"));
}

TEST_F(Authoring, LayingOutAgainKeepsTheWheelAndJoinsTheBonusWordToTheRest)
{
    tools.levels = {FixtureLevels::withBonusWord()};
    tools.open();
    tools.tap("solveAgain");
    EXPECT_FALSE(tools.item("solveAgain").isEnabled());
    tools.settle();

    EXPECT_TRUE(tools.item("solveAgain").isEnabled());
    EXPECT_TRUE(tools.log.lines().contains(" Start TRYING TO SOLVE 4 5"));
    // LAM stands without brackets now. A bonus word is listed as "(LAM)", so it has become a word
    // like the rest.
    EXPECT_EQ(tools.text("wordList"), "KALEM, KALE, ELMA, LAM");
    const Puzzle puzzle = tools.writtenLevels().first();
    // The letters keep their order on the wheel, though the words were laid out anew.
    EXPECT_EQ(puzzle.LettersInPuzzle, "MELAK");
    // With the bonus word joined to the others, the board must form a single connected group.
    EXPECT_EQ(PuzzleChecks::independentParts({{"1", puzzle}}), "");
}

TEST_F(Authoring, EachSideGrowsAndShrinksButNeverCutsAWord)
{
    const struct {
        QString side;
        QStringList grown;
        // The word named when the side is cut. The bottom row holds the ends of both KALE and
        // ELMA, and KALE is the one reported.
        QString cutWord;
    } cases[] = {
        {"Left", {".KALEM", ".A..L.", ".L..M.", ".E..A."}, "KALEM"},
        {"Right", {"KALEM.", "A..L..", "L..M..", "E..A.."}, "KALEM"},
        {"Top", QStringList{"....."} + plainGrid, "KALEM"},
        {"Bottom", plainGrid + QStringList{"....."}, "KALE"},
    };
    tools.open();
    tools.tap("record1");
    for (const auto& [side, grown, cutWord] : cases) {
        SCOPED_TRACE(side.toStdString());
        // Each round adds an empty line, takes it away again, and then tries to take one more. The
        // last attempt must be refused, so the grid ends as it began and serves the next case.
        tools.runJob("add" + side);
        EXPECT_EQ(tools.preview(), grown);
        // The second press comes while the preview is still being drawn.
        tools.tap("remove" + side);
        tools.tap("showPuzzle");
        tools.runJob("remove" + side);
        EXPECT_EQ(tools.preview(), plainGrid);
        EXPECT_EQ(tools.text("authoringInfo"), "That would cut " + cutWord + " off the board.");
    }
}

TEST_F(Authoring, ATallBoardIsSizedByTheHeightOfThePreview)
{
    tools.levels[0].rowCount = 8;
    tools.open();
    const QQuickItem& grid = tools.item("preview");
    // The height is shared by eight rows and half a cell of room, hence 8.5.
    EXPECT_DOUBLE_EQ(grid.childItems().first()->width(), grid.height() / 8.5);
}

TEST_F(Authoring, NextPuzzleCountsEachWordInTheEarlierPuzzlesAndStopsAtTheLast)
{
    // The first two puzzles are the earlier ones for the third: KALEM, KALE and ELMA occur once in
    // the plain one, and LAM in neither.
    tools.levels = {FixtureLevels::plain(), FixtureLevels::tutorial(), FixtureLevels::withBonusWord()};
    tools.levels[2].LettersInPuzzle = "KAMEL";
    tools.open();
    tools.runJob("nextPuzzle");
    EXPECT_EQ(tools.text("authoringInfo"), "MAÇ:0, ÇAM:0, ");
    tools.runJob("nextPuzzle");
    EXPECT_EQ(tools.text("authoringInfo"), "KALEM:1, KALE:1, ELMA:1, LAM:0, ");

    // There is no fourth puzzle, so the third stays on show and the message takes the place of the
    // counts.
    tools.runJob("nextPuzzle");
    EXPECT_EQ(tools.text("authoringInfo"), "This is the last puzzle of the list.");
    EXPECT_EQ(tools.text("wordList"), "KALEM, KALE, ELMA, (LAM)");
    // Gives the same counts for the puzzle on show without moving on.
    tools.runJob("wordUse");
    EXPECT_EQ(tools.text("authoringInfo"), "KALEM:1, KALE:1, ELMA:1, LAM:0, ");
}

TEST_F(Authoring, TheCityRewriteNamesFiftyFourPuzzlesAndLeavesTheRest)
{
    // With no regular levels, the page works on the daily list without its being chosen. One
    // record more than a city holds shows where the rewrite stops.
    tools.levels.clear();
    tools.dailyLevels = QList<Puzzle>(55, FixtureLevels::placedAt(0, FixtureLevels::large()));
    tools.open();
    tools.runJob("rewriteCity");

    QList<Puzzle> written = tools.writtenLevels("DailyPuzzles");
    LevelAssets city;
    QSet<QString> wheels;
    for (const Puzzle& puzzle : written.first(puzzlesPerCity)) {
        city.append({"", puzzle});
        wheels.insert(puzzle.LettersInPuzzle);
        // The letters of a wheel may change places, but none may be lost or replaced.
        EXPECT_EQ(sortedLetters(puzzle.LettersInPuzzle), sortedLetters("MELAKİR"));
    }
    // Seven different letters have 5040 orders, so a shuffle seldom repeats among 54 wheels. The
    // bound leaves room for the few repeats that chance allows.
    EXPECT_GT(wheels.size(), 45);
    EXPECT_EQ(PuzzleChecks::metaData(city), "");
    // Names run in groups of nine. Index 9 opens the second group with number 1, and index 44
    // closes the fifth with number 9.
    EXPECT_EQ(written[9].puzzleName, "MERMER TAPINAK 1");
    EXPECT_EQ(written[9].puzzleLevel, "bangkok2");
    EXPECT_EQ(written[9].LevelColor, "96477c");
    EXPECT_EQ(written[44].puzzleName, "GECENİN BÜYÜSÜ 9");
    EXPECT_EQ(written[53].puzzleUpperDisplay, "BANGKOK");
    // The 55th record lies beyond the city and must be untouched.
    EXPECT_EQ(written[54], tools.dailyLevels[54]);

    tools.runJob("retitleCity");
    written = tools.writtenLevels("DailyPuzzles");
    // Retitling changes the name and leaves the level identifier alone.
    EXPECT_EQ(written[9].puzzleName, "KANAL 1");
    EXPECT_EQ(written[9].puzzleLevel, "bangkok2");
}

TEST_F(Authoring, ANewListIsNumberedOnFromTheShippedLevelsAndItsBlankRecordsAreNotWritten)
{
    tools.open();
    tools.runJob("newList");
    EXPECT_THAT(tools.preview(), IsEmpty());
    // Laying out a blank record has to end without upsetting what follows.
    tools.runJob("solveAgain");
    layOut("sopa,sap");

    // One line was typed, so one of the 54 new records has words, and the rest are left out of the
    // files.
    EXPECT_EQ(tools.writtenLevels().size(), 1);
    EXPECT_EQ(tools.text("writeOutcome"), "1 of 54 written to Levels/GameData");
    EXPECT_TRUE(tools.readFile("Levels/GameData/109.json").contains("SOPA"));
}
