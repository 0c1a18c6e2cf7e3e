/*
 * Lets a `Monkey` loose on the game for a fixed number of actions per seed and checks progress,
 * coins and log after each one. A run ends by asking for a way back to a level. The seeds are
 * dealt out to the shares, or one seed from the environment is replayed.
 */
#include "core/progress/game_data_controller.h"
#include "proof/monkey.h"
#include "proof/proof_length.h"

namespace {
constexpr int actionsOfARun = 1000;

/// The seed also chooses where the player stands: before each thing that unlocks, opens or ends.
void runMonkey(quint32 seed)
{
    constexpr int frontiers[] = {0, 2, 7, 8, 12, 14, 35, 53, 80, 106};
    // A sanitizer's report ends the process, so the seed is printed beforehand.
    std::printf("DUVERU_MONKEY_SEED=%u\n", seed);
    // Output may be buffered, and a process that is ended abruptly would lose the line.
    std::fflush(stdout);

    GameDriver game;
    game.seed = seed;
    game.offersDailyGift = true;
    game.skipsInterstitials = false;
    game.windowSize = {270, seed % 3 == 0 ? 600 : 480};
    for (int index = 3; index < game.levels.size(); index += 5)
        game.levels[index] = FixtureLevels::placedAt(index, FixtureLevels::withBonusWord());
    // Seed 12 starts at frontiers[2], which is level 7, with 5000 coins and a window 600 high.
    game.startAt({.level = frontiers[seed % std::size(frontiers)],
                  .coins = seed % 4 == 0 ? 5000 : 90,
                  .hasSeenPrompts = false});

    Monkey monkey(game, seed);
    int highest = progress().highestPuzzleIndex();
    for (int action = 0; action < actionsOfARun; ++action) {
        monkey.act();
        // `before` gets the old value and `highest` the new one. From 7, only 7 or 8 passes.
        const int before = std::exchange(highest, progress().highestPuzzleIndex());
        EXPECT_THAT(highest, testing::AnyOf(before, before + 1)) << "The frontier falls or skips";
        EXPECT_GE(game.coins(), 0);
        EXPECT_FALSE(game.log.contains("more coins than there are"));
        game.log.clear();
        // Stops at the first action that broke something, so the history ends with it.
        ASSERT_FALSE(testing::Test::HasFailure()) << "Seed " << seed << ", after:\n" << monkey.history();
    }
    if (!monkey.findWayBackToALevel()) {
        game.screenshot(QString("monkey-%1").arg(seed));
        FAIL() << "No control leads back to a level. Seed " << seed << ", after:\n" << monkey.history();
    }
}

class MonkeyRuns : public testing::TestWithParam<int> {};

TEST_P(MonkeyRuns, BreakNothingAndLeaveAWayBackToALevel)
{
    if (qEnvironmentVariableIsSet("DUVERU_MONKEY_SEED")) {
        runMonkey(qEnvironmentVariableIntValue("DUVERU_MONKEY_SEED"));
        return;
    }
    const int runs = shortOrLong(2 * proofShares, 1'000'000 / actionsOfARun);
    // Steps by the number of shares, so no two shares run the same seed.
    for (int seed = GetParam(); seed < runs && !HasFailure(); seed += proofShares)
        runMonkey(seed);
}

INSTANTIATE_TEST_SUITE_P(Proof, MonkeyRuns, testing::Range(0, proofShares));
} // namespace
