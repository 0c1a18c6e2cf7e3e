#include "core/progress/game_data_controller.h"
#include "core/services/fraud_prevention_helper.h"
#include "core/services/zelto_timer.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/game_driver.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {
using Progress = GameTest;

TEST_F(Progress, TheCatalogueIsInNumericOrderAndKnowsItsBoundaries)
{
    game.startAt({});
    EXPECT_EQ(progress().puzzleList, game.levels);
    EXPECT_EQ(progress().getPuzzles("moscow2"), game.levels.mid(63, 9));
    EXPECT_EQ(progress().getPuzzleIndex(game.levels[17]), 17);
    EXPECT_EQ(progress().getPuzzleIndex(game.dailyLevels[0]), -1);

    const std::tuple<int, int, QString, QString> cases[] = {
        {10, 0, "", ""}, {8, -2, "istanbul2", ""}, {53, -3, "moscow1", "ISTANBUL"}, {107, -1, "", "MOSCOW"}};
    for (const auto& [finished, boundary, section, city] : cases) {
        progress().willOpenSubLevel = progress().willOpenUpperLevel = "";
        progress().setCurrentPuzzleIndex(finished);
        EXPECT_EQ(progress().checkIsLevelFinished(), boundary);
        progress().IncreaseCurrentPuzzleIndex();
        EXPECT_EQ(progress().checkIsLevelFinishedForNext(), boundary);
        EXPECT_EQ(progress().willOpenSubLevel, section);
        EXPECT_EQ(progress().willOpenUpperLevel, city);
    }
    EXPECT_EQ(progress().currentPuzzleIndex(), -1);
    EXPECT_EQ(progress().highestPuzzleIndex(), 108);
    EXPECT_EQ(progress().getCurrentPuzzle(), game.levels[0]);
    EXPECT_EQ(progress().currentPuzzleIndex(), 0);
}

TEST_F(Progress, LevelsThatCannotBePlayedEndTheStartWithAReason)
{
    game.levels[11].PuzzleWords[0].startColumn = 1;
    EXPECT_THAT([&] { game.start(); }, ThrowsMessage<std::runtime_error>(HasSubstr(
                                           "12.json: the word \"KALEM\" does not lie on its board")));
    game.quit();
    game.device().fatalError.clear();
    game.levels.clear();
    EXPECT_THAT([&] { game.start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("GameData is empty")));
}

TEST_F(Progress, NegativeNumbersUnderValidTagsStartFromZero)
{
    game.startAt({.level = std::numeric_limits<int>::min(), .coins = -5, .score = -1});
    EXPECT_EQ(progress().highestPuzzleIndex().Value(), 0);
    EXPECT_EQ(progress().score().Value(), 0);
    EXPECT_EQ(game.coins(), 0);
    EXPECT_TRUE(game.log.contains("The saved balance is -5"));
}

TEST_F(Progress, AReplayLeavesTheFrontierAndEachMilestoneIsSentOnce)
{
    game.startAt({.level = 8});
    progress().setCurrentPuzzleIndex(5);
    progress().IncreaseCurrentPuzzleIndex();
    EXPECT_EQ(progress().highestPuzzleIndex(), 8);

    for (int solved = 6; solved < 12; ++solved)
        progress().IncreaseCurrentPuzzleIndex();
    // The end of the frame saves it.
    game.step();
    game.kill();
    game.start();
    EXPECT_EQ(progress().highestPuzzleIndex(), 12);
    EXPECT_THAT(game.events().filter("ce_level_complete"), ElementsAre("ce_level_complete_9"));
}

TEST_F(Progress, AdvertGatesOpenWithProgressAndCloseForGoodWithTheEntitlement)
{
    game.startAt({});
    const std::tuple<int, bool, bool> cases[] = {
        {1, true, true}, {2, false, true}, {6, false, true}, {7, false, false}};
    for (const auto& [highest, noBanners, noInterstitials] : cases) {
        progress().setHighestPuzzleIndex(highest);
        EXPECT_EQ(progress().isAdsRemoved(1), noBanners);
        EXPECT_EQ(progress().isAdsRemoved(2), noInterstitials);
        EXPECT_FALSE(progress().isAdsRemoved(3));
    }
    progress().RemoveAds();
    game.step();
    game.kill();
    game.start();
    EXPECT_TRUE(progress().isAdsRemoved() && progress().isAdsRemoved(1) && progress().isAdsRemoved(3));
}

TEST_F(Progress, PromptsFireOnceFromTheirLevelOn)
{
    game.startAt({.hasSeenPrompts = false});
    const std::pair<bool (*)(), int> prompts[] = {
        {&OneTimePrompts::isFirstTimeDictionaryInformPnael, 3},
        {&OneTimePrompts::isTimeToOpenBayramPanel, 12},
        {&OneTimePrompts::isTimeToOpenDailyInformPanel, 15},
        {&OneTimePrompts::isTimeToShowNoAdsPanel, 13},
    };
    for (const auto& [isDue, level] : prompts) {
        progress().setHighestPuzzleIndex(level - 1);
        EXPECT_FALSE(isDue());
        progress().setHighestPuzzleIndex(level);
        EXPECT_TRUE(isDue());
        EXPECT_FALSE(isDue());
    }
    progress().setCurrentPuzzleIndex(14);
    EXPECT_TRUE(progress().isTimeToOpenRatePanel() && progress().isTimeToOpenRatePanel());
    preferences().setInt("DontAskAgainRatePanel", 0);
    EXPECT_FALSE(progress().isTimeToOpenRatePanel());
}

TEST_F(Progress, CoinsInFlightAreSavedAtTheEndOfTheirFrameAndCountedOnceWhenTheyLand)
{
    game.startAt({.coins = 0});
    progress().coinsInFlight.earn(30);
    EXPECT_EQ(progress().shownCredit(), 0);
    game.step();
    game.kill();

    game.start();
    EXPECT_EQ(progress().credit(), 30);
    const auto landed = progress().coinsInFlight.earn(5);
    const auto taken = progress().coinsInFlight.earn(-20);
    EXPECT_EQ(progress().shownCredit(), 30);
    progress().coinsInFlight.land(landed);
    progress().coinsInFlight.land(landed);
    EXPECT_EQ(progress().shownCredit(), 35);
    progress().coinsInFlight.land(taken);
    EXPECT_EQ(progress().shownCredit(), 15);
    EXPECT_EQ(progress().credit(), 15);
}

TEST_F(Progress, ANewUsersPlayTimeAddsUpAcrossRunsButNotWhilePaused)
{
    game.start();
    game.advance(200.5s);
    game.pause();
    game.advance(200s);
    game.resume();
    progress().setHighestPuzzleIndex(3);
    game.quit();
    game.start();
    game.advance(100.5s);
    EXPECT_EQ(ZeltoTimer::Instance()->SecondsPast().Value(), 300);
    EXPECT_FALSE(FraudPreventionHelper::Instance()->IsTimeUp(5min));
    game.advance(1s);
    EXPECT_TRUE(FraudPreventionHelper::Instance()->IsTimeUp(5min));
}

TEST_F(Progress, AnOldUserPassesEveryTimeGate)
{
    game.startAt({.level = 3});
    EXPECT_TRUE(FraudPreventionHelper::Instance()->IsTimeUp(60min));
    EXPECT_TRUE(game.log.contains("Ignore timer, this is old user!"));
}
} // namespace
