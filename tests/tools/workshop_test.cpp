/*
 * Exercises the authoring tools as a whole, from the look and layout of their pages to levels that
 * the game can play. Most tests drive the window inside the test process; the last two start the
 * real program with its --tools option and observe its output, exit code and window. Settings such
 * as the screen room or the shipped content are made before the tools open. In the round trip, the
 * tools write level files into their data folder, and a game started afterwards reads them from
 * there.
 */
#include "core/progress/game_data_controller.h"
#include "gameplay/level/level_manager.h"
#include "platform/settings.h"
#include "support/game_driver.h"
#include "support/real_program.h"
#include "support/tools_driver.h"

#include <csignal>

using namespace testing;

using Workshop = ToolsTest;

TEST_F(Workshop, ShowsEveryPageOverTheShippedLevels)
{
    tools.usesShippedContent = true;
    tools.open();
    EXPECT_THAT(tools.text("dataFolder").toStdString(), HasSubstr(tools.dataFolder().path().toStdString()));

    tools.tap("listChoice");
    // Twenty key presses move the choice down the open list, and Return further down takes it.
    for (int city = 0; city < 20; ++city)
        tools.pressKey(Qt::Key_Down);
    tools.screenshot("tools-lists");
    tools.pressKey(Qt::Key_Return);
    tools.tap("record4");
    tools.runJob("nextPuzzle");
    // nextPuzzle has to move on from record4, tapped before, to record5 and highlight it.
    EXPECT_TRUE(tools.text("record5").startsWith("1086 "));
    EXPECT_TRUE(tools.item("record5").property("highlighted").toBool());
    tools.screenshot("tools-authoring");

    tools.tap("validatorTab");
    for (const char* run : {"runDailyTests", "runAllTests"}) {
        // The count below is per run; with the lines of the first run still in the log, the second
        // would count 22 instead of 11.
        tools.log.clear();
        tools.runJob(run);
        EXPECT_EQ(tools.log.lines().join("").count("== PASSED =="), 11) << run;
    }
    tools.screenshot("tools-validator");
    tools.runJob("togglePositions");
    tools.screenshot("tools-positions");
    tools.tap("importerTab");
    tools.tap("import");
    tools.screenshot("tools-importer");
    tools.tap("wordListsTab");
    tools.tap("setExtraWords");
    // A short advance catches the job while it is under way, so that its bar and its progress out
    // of 54 can be seen.
    tools.advance(0.3s);
    EXPECT_TRUE(tools.isShown("jobBar"));
    EXPECT_THAT(tools.text("jobCaption").toStdString(), EndsWith(" of 54"));
    tools.screenshot("tools-word-lists");
}

TEST_F(Workshop, EachPageHasItsControlsWhereTheyStayFromTheFirstFrame)
{
    const QStringList tabs = {"authoringTab", "validatorTab", "importerTab", "wordListsTab"};
    // "solve 385,344" for each control that has a name, and "solve 385,344 cut" where the window cuts it.
    const auto places = [&] {
        // A control counts as whole if its full rectangle lies inside the window; a visible centre
        // is not enough.
        const QRectF inside({}, tools.window().size());
        QStringList centres;
        for (const QQuickItem* control : tools.reachableControls()) {
            const QPoint centre = tools.centreOf(control);
            const bool isWhole = inside.contains(control->mapRectToScene(control->boundingRect()));
            if (!control->objectName().isEmpty())
                centres.append(QString("%1 %2,%3%4")
                                   .arg(control->objectName())
                                   .arg(centre.x())
                                   .arg(centre.y())
                                   .arg(isWhole ? "" : " cut"));
        }
        // Sorting makes the lists independent of the order in which the controls are found.
        centres.sort();
        return centres;
    };
    // Lists the differences both ways, so that a failure names the control. One that shifts by 6
    // pixels gives "from solve 385,344" and "to solve 385,350"; one that disappears gives a "from"
    // without a "to". Equal lists give an empty result.
    const auto moves = [](const QStringList& before, const QStringList& after) {
        QStringList moves;
        for (const QString& place : before) {
            if (!after.contains(place))
                moves.append("from " + place);
        }
        for (const QString& place : after) {
            if (!before.contains(place))
                moves.append("to " + place);
        }
        return moves;
    };
    // Cuts the screenshot down to the area of the pages, so that what lies outside it does not
    // enter the pixel comparison.
    const auto page = [&](const QString& name) {
        const QQuickItem& pages = tools.item("pages");
        return tools.screenshot(name).copy(pages.mapRectToScene(pages.boundingRect()).toRect());
    };
    // The available areas of a landscape screen and of a portrait one.
    for (const QSize room : {QSize(1920, 1200), QSize(1080, 1920)}) {
        // Set before the tools open, as the window is laid out for this room. The tools are closed
        // at the end of each pass, so that the next tab is also seen from a first frame.
        tools.screenRoom = room;
        for (const QString& tab : tabs) {
            const QString shown = QString("%1-%2x%3").arg(tab).arg(room.width()).arg(room.height());
            SCOPED_TRACE(shown.toStdString());
            tools.open(tab);
            const QStringList first = places();
            // Guards the checks that follow: without named controls, the lists would be empty and
            // compare as equal.
            EXPECT_GT(first.size(), 4);
            EXPECT_EQ(first.filter(" cut"), QStringList());
            const QImage firstLook = page("tools-first-frame-" + shown);

            // Leaves the page for a different one and returns. The first tab goes by way of the
            // last, the others by way of the first, so the detour is never the tab under test.
            tools.tap(tab == tabs.first() ? tabs.last() : tabs.first());
            tools.tap(tab);
            EXPECT_EQ(moves(first, places()), QStringList());
            const QImage look = page("tools-again-" + shown);
            // Must stop the test on a mismatch, because the loops read both images with the
            // coordinates of one.
            ASSERT_EQ(look.size(), firstLook.size());
            int differences = 0;
            for (int y = 0; y < look.height(); ++y) {
                // A comparison adds 1 for a pixel that differs and 0 for one that matches, so the
                // sum is the number of changed pixels.
                for (int x = 0; x < look.width(); ++x)
                    differences += look.pixel(x, y) != firstLook.pixel(x, y);
            }
            EXPECT_EQ(differences, 0) << "pixels of the page differ";
            tools.close();
        }
    }
}

TEST_F(Workshop, TypedWordsBecomeALevelThatTheGamePlays)
{
    tools.open();
    tools.type("newListSize", "3");
    tools.runJob("newList");
    // One line makes one puzzle, three in total, which matches the list size typed before.
    tools.type("inputField", "maç,çam\nşeker,eşek,kere,kreş\nsopa,sap,pas");
    tools.runJob("solve");
    // Records count from 0, so this is the puzzle of şeker, the same one that the game later opens
    // as level 1.
    tools.tap("record1");
    tools.runJob("solveAgain");
    tools.runJob("addTop");
    // Taken after the last change to the puzzle and kept as a copy, since the tools are closed by
    // the time it is compared.
    const QStringList grid = tools.preview();

    tools.tap("importerTab");
    tools.tap("export");
    const std::pair<QString, QString> inputs[] = {
        {"fileNameInputField", "1.json"},
        {"startIndexInputField", "1"},
        {"puzzelNamesInputField", "Galata"},
        {"puzzleColorsInputField", "e2543e"},
        {"puzzleLevelNameInputField", "istanbul"},
        {"puzzleUpperLevelInputField", "ISTANBUL"},
        {"puzzleUpperLeveDispayInputField", "İSTANBUL"},
    };
    for (const auto& [input, text] : inputs)
        tools.type(input, text);
    tools.tap("import");
    // The entry shows the display name typed above and the number of puzzles, 3.
    EXPECT_EQ(tools.item("listChoice").property("currentText"), "Imported İSTANBUL (3)");
    tools.tap("writeLevelFiles");
    tools.close();

    GameDriver game;
    game.usesShippedContent = true;
    // Points the game at the level files just written. This has to be in place before playAt loads
    // the level.
    game.settings().set("assets.overlay", tools.dataFolder().filePath("Levels"));
    game.settings().set("assets.levelsAlone", false);
    game.playAt({.level = 1});
    for (int row = 0; row < grid.size(); ++row) {
        // A dot in the preview is an empty square, so the game must show a cell exactly where the
        // preview has another character.
        for (int column = 0; column < grid[row].size(); ++column)
            EXPECT_EQ(game.isShown(game.cell(row, column)), grid[row][column] != '.') << row << ' ' << column;
    }
    // The four words typed for this puzzle, now in Turkish capitals. Swiping them all completes
    // level 1, which raises the highest puzzle index to 2.
    for (const char* word : {"ŞEKER", "EŞEK", "KERE", "KREŞ"}) {
        game.swipe(word);
        game.advance(2s);
    }
    game.settle();
    EXPECT_EQ(progress().highestPuzzleIndex(), 2);
}

TEST(ToolsOption, OpensTheToolsAndLeavesNothingOfAPlayersBehind)
{
    // Declared before the program, so it is destroyed after it and the folder outlives the process
    // that uses it.
    const QTemporaryDir data;
    RealProgram program({"--tools", "--data-dir", data.path()}, RealProgram::offscreen());
    // Waits for a line that the tools print once they are running; a signal sent earlier could end
    // the process during its start and prove nothing about the tools.
    repeatUntil([&] { return program.output().contains("height cell size"); });
    program.signal(SIGTERM);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(QDir(data.path()).isEmpty());
}

TEST(ToolsOption, OpensWithinTheAvailableAreaOfTheScreen)
{
    // Of the usual 1280 × 800, a portrait screen holds only its width, and a low one leaves room for a title
    // bar.
    const std::pair<QSize, QSize> cases[] = {
        {{1920, 1200}, {1280, 800}},
        {{1080, 1920}, {1080, 800}},
        {{1366, 768}, {1280, 708}},
    };
    for (const auto& [screen, expected] : cases) {
        SCOPED_TRACE(screen.width());
        const VirtualDisplay display(screen);
        const QTemporaryDir data;
        const RealProgram program({"--tools", "--data-dir", data.path()}, display.environment());
        const QRect window = display.windowNamed("authoring tools");
        EXPECT_EQ(std::pair(window.width(), window.height()), std::pair(expected.width(), expected.height()));
        // The size alone would not show a window that is placed partly beyond an edge.
        EXPECT_TRUE(QRect({}, screen).contains(window)) << window.x() << ',' << window.y();
    }
}
