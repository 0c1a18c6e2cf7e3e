/*
 * Kills the real program with SIGKILL shortly after it starts writing, then opens the same data
 * folder in the test's own game and checks what survived. That game also prepares the progress and
 * supplies the tap positions. The two take turns on the folder: the game quits before the program
 * starts, and starts again after the kill.
 */
#include "core/progress/game_data_controller.h"
#include "proof/proof_length.h"
#include "support/game_driver.h"
#include "support/real_program.h"

#include <QScopeGuard>

#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
/// Kills the program a moment after it has begun to write into the folder.
void killAtNextWrite(RealProgram& program, const QDir& folder, std::chrono::microseconds moment,
                     const std::function<void()>& provoke)
{
    const int watch = inotify_init1(IN_CLOEXEC);
    const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
    // Set before the first provocation, so a write that comes before the thread polls still waits
    // in the queue.
    inotify_add_watch(watch, QFile::encodeName(folder.path()), IN_MODIFY);

    std::atomic<bool> isKilled = false;
    // Declared last, so it is joined before the flag it sets and the watch it polls go away.
    const std::jthread killer([&] {
        pollfd written{watch, POLLIN, 0};
        if (::poll(&written, 1, 60'000) != 1)
            return;
        std::this_thread::sleep_for(moment);
        program.signal(SIGKILL);
        isKilled = true;
    });
    repeatUntil([&] { return isKilled.load(); }, provoke);
}

class SuddenDeath : public testing::TestWithParam<int> {};

TEST_P(SuddenDeath, InTheMiddleOfASaveLeavesThatSaveOrTheOneBefore)
{
    constexpr int hintCost = 40;
    // On a real disk, where a save takes long enough to be hit.
    GameDriver game(QCoreApplication::applicationDirPath());
    game.usesShippedContent = true;
    game.startAt({.level = 5, .coins = 100'000, .score = 777});
    const QPoint play = game.centreOf(game.find("welcome/play"));
    game.tap("welcome/play");
    game.advance(1s);
    const QPoint hint = game.centreOf(game.find("randomHint"));

    const VirtualDisplay display;
    const QDir data = game.dataFolder();
    QRandomGenerator random(GetParam());
    int savesLost = 0;
    // The long form gives each share 200 / 8 = 25 kills.
    const int kills = shortOrLong(1, 200 / proofShares);
    for (int kill = 0; kill < kills; ++kill) {
        const int before = game.coins();
        progress().ResetPuzzleState();
        game.quit();
        {
            // Counted anew each round, so that starts logged in earlier rounds do not end the
            // wait.
            const int starts = countOfEvent(data, "c_start_level_006");
            RealProgram program({"--data-dir", data.path()}, display.environment());
            ASSERT_TRUE(repeatUntil([&] { return countOfEvent(data, "c_start_level_006") > starts; },
                                    [&] { display.tap(play); }));
            const std::chrono::microseconds moment(random.bounded(1500));
            killAtNextWrite(program, data, moment, [&] { display.tap(hint); });
            EXPECT_EQ(program.exitCode(), -1);
        }
        game.start();
        // With 100,000 coins before, the old save gives 100,000 and the new one 99,960; any other
        // amount fails.
        ASSERT_THAT(game.coins(), testing::AnyOf(before, before - hintCost));
        ASSERT_EQ(progress().highestPuzzleIndex(), 5);
        ASSERT_EQ(progress().score(), 777);
        ASSERT_FALSE(game.log.contains("Cannot read"));
        savesLost += game.coins() == before;
    }
    std::printf("%d of %d kills came before the new file was in place\n", savesLost, kills);
}

INSTANTIATE_TEST_SUITE_P(Proof, SuddenDeath, testing::Range(0, proofShares));
} // namespace
