/*
 * Runs the real program as a process of its own and judges it from outside, by its exit code, its
 * output and the events counted in its data folder. Runs within one test share that folder, and
 * with it the progress and the lock. The test that plays with a mouse first rehearses the levels
 * on a `GameDriver` to learn which points to press, then repeats its input until the awaited event
 * is counted.
 */
#include "gameplay/level/level_manager.h"
#include "platform/files.h"
#include "support/game_driver.h"
#include "support/real_program.h"

#include <csignal>

using testing::HasSubstr;

namespace {
class Program : public testing::Test {
protected:
    QStringList with(const QStringList& arguments = {}) const
    {
        return QStringList{"--data-dir", data.path()} + arguments;
    }

    // The settings file lies beside the data folder, not in it, so writing it does not create the
    // data folder.
    QStringList withSettings(const QString& name, const QByteArray& json) const
    {
        Files::write(folder.filePath(name), json);
        return with({"--settings", folder.filePath(name)});
    }

    // Expects exit code 1 and a single line of the program's own that holds the reason. Other
    // lines in the output, such as a library's, are not counted.
    static void expectRefusal(const QStringList& arguments, const std::string& reason)
    {
        RealProgram program(arguments, RealProgram::offscreen());
        EXPECT_EQ(program.exitCode(), 1) << reason;
        const QStringList ownLines = program.output().split('\n').filter("duveru");
        ASSERT_EQ(ownLines.size(), 1) << program.output().toStdString();
        EXPECT_THAT(ownLines.first().toStdString(), HasSubstr(reason));
    }

    // The count runs over earlier starts on the same folder too, so a test with several runs must
    // reckon with what the runs before have left.
    int sent(const QString& event) const { return countOfEvent(data, event); }

    // Declared before `data`, whose initialiser takes its path from it. `data` itself is just a
    // path until something makes the folder.
    QTemporaryDir folder;
    QDir data = folder.filePath("data");
};

TEST_F(Program, AnswersHelpAndVersionWithoutADisplay)
{
    QProcessEnvironment headless = RealProgram::offscreen();
    // With the variable gone, the options must be answered without leaning on the offscreen
    // platform.
    headless.remove("QT_QPA_PLATFORM");
    for (const auto& [option, answer] :
         {std::pair("--help", "--data-dir <DIR>"), {"--version", "duveru-tirvalo 1."}}) {
        RealProgram program({option}, headless);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_THAT(program.output().toStdString(), HasSubstr(answer));
    }
}

TEST_F(Program, RefusesBadInputWithOneLine)
{
    expectRefusal({"--colour"}, "Unknown option");
    // `/dev/null` is not a folder, so nothing can be made beneath it, whatever rights the test
    // runs with.
    expectRefusal({"--data-dir", "/dev/null/data"}, "cannot make the data folder");
    expectRefusal(with({"--settings", "nowhere.json"}), "cannot read the settings file");
    // Three different faults: JSON that breaks off after a colon, a whole file with an unknown
    // key, and a known key with a number as its value.
    expectRefusal(withSettings("cut.json", R"({"date": )"), "cannot read the settings file");
    expectRefusal(withSettings("key.json", R"({"date": {"uri": ""}})"), "no setting \"date.uri\"");
    expectRefusal(withSettings("type.json", R"({"date": {"url": 5}})"), "\"date.url\" has the wrong type");

    // The folder has to exist here, since the message is about its being empty.
    QDir(folder.path()).mkpath("GameData");
    expectRefusal(withSettings("empty.json", R"({"assets": {"levelsAlone": true, "overlay": ")" +
                                                 folder.path().toUtf8() + "\"}}"),
                  "GameData is empty");
}

TEST_F(Program, KeepsASecondGameOutOfItsDataFolder)
{
    RealProgram first(with(), RealProgram::offscreen());
    // By the time its level starts, the first game holds the folder. Without this wait the second
    // could get there first.
    ASSERT_TRUE(repeatUntil([&] { return sent("level_start") == 1; }));
    expectRefusal(with(), "another game is using the data folder");
    // The first game must still be running and end cleanly after the second was turned away.
    first.signal(SIGINT);
    EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(Program, StartsOverALockThatAGameEndedBeforeItCouldSayWhoseItIs)
{
    ASSERT_TRUE(data.mkpath("."));
    const QString lock = data.filePath("game.lock");
    // An empty file and one of bare line breaks: neither names a game.
    for (const QByteArray& content : {QByteArray(), QByteArray("\n\n")}) {
        Files::write(lock, content);
        // A lock that is being written this moment keeps the folder.
        expectRefusal(with(), "another game is using the data folder");

        QFile file(lock);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Made a minute old, the same lock no longer passes for one being written. Qt can set a
        // file's time only while the file is open.
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        file.close();
        // Both rounds use one data folder, so the second must wait for a start beyond those the
        // first has left.
        const int starts = sent("level_start");
        RealProgram program(with(), RealProgram::offscreen());
        ASSERT_TRUE(repeatUntil([&] { return sent("level_start") > starts; }))
            << program.output().toStdString();
        EXPECT_THAT(program.output().toStdString(), HasSubstr("A lock that names no game is removed"));
        program.signal(SIGINT);
        EXPECT_EQ(program.exitCode(), 0);
    }
}

/// Where things stand on the screen, from a rehearsal of the first two levels.
struct Choreography {
    // Plays two levels in the test's own process and notes the points as it goes. The swipes are
    // noted before `solveLevel`, while the level's letters are still there to trace.
    Choreography()
    {
        GameDriver game;
        game.usesShippedContent = true;
        game.start();
        for (QList<QList<QPoint>>& swipes : levels) {
            game.advance(1s);
            // The panel is looked for on both passes and dismissed before the words are traced. If
            // it never showed, `ok` would stay at the point (0, 0).
            if (game.isShown("secondLevelInform")) {
                ok = game.centreOf(game.find("secondLevelInform/ok"));
                game.tap("secondLevelInform/ok");
                game.advance(1s);
            }
            for (const PuzzleWord& word : std::as_const(levelManager().level->PuzzleWords))
                swipes.append(game.pathOf(word.word));
            game.solveLevel();
            next = game.centreOf(game.find("finishPanel/next"));
            game.tap("finishPanel/next");
        }
        // A restart brings up the `welcome` screen, where the play button is, as the program's
        // second run will.
        game.restart();
        play = game.centreOf(game.find("welcome/play"));
    }

    std::array<QList<QList<QPoint>>, 2> levels;
    QPoint next;
    QPoint ok;
    QPoint play;
};

TEST_F(Program, IsPlayedInAWindowWithAMouseAndKeepsItsProgressAcrossASigterm)
{
    const Choreography moves;
    const VirtualDisplay display;
    {
        RealProgram program(with(), display.environment());
        for (int level = 1; level <= 2; ++level) {
            // The program runs in real time, so early input may find the screen not yet ready; the
            // whole set is repeated until the level is complete. The tap on `ok` is made in both
            // levels, whether or not the panel is up.
            ASSERT_TRUE(repeatUntil([&] { return sent("level_complete") == level; },
                                    [&] {
                                        display.tap(moves.ok);
                                        for (const QList<QPoint>& swipe : moves.levels.at(level - 1))
                                            display.drag(swipe);
                                    }))
                << program.output().toStdString();
            // The first level's start counts as 1, so after level 1 the count must reach 2, and
            // after level 2 it must reach 3.
            ASSERT_TRUE(repeatUntil([&] { return sent("level_start") == level + 1; },
                                    [&] { display.tap(moves.next); }));
        }
        program.signal(SIGTERM);
        EXPECT_EQ(program.exitCode(), 0);
        // Qt's warnings about QML name the file by its "qrc:" address, so none may appear in the
        // output.
        EXPECT_THAT(program.output().toStdString(), testing::Not(HasSubstr("qrc:")));
    }

    // Level 3 was started once at the end of the first run. A second such event, from a new
    // process, shows that the progress outlived the SIGTERM.
    const RealProgram again(with(), display.environment());
    EXPECT_TRUE(
        repeatUntil([&] { return sent("c_start_level_003") == 2; }, [&] { display.tap(moves.play); }));
}
} // namespace
