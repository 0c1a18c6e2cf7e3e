/*
 * Checks the daily gift: on which days it comes, how the streak grows, and that it is paid exactly
 * as often as it should be. One test calls the date functions directly, and the others drive the
 * game through the panel, with adverts that work, fail or are refused. The saved state is the last
 * gift's day of the year and the streak. Several tests kill the game between the offer and the
 * payment and compare the coins after the next start.
 */
#include "platform/preferences.h"
#include "progression/daily/gift_days.h"
#include "support/adverts.h"
#include "support/game_driver.h"

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {
/// The driver's 10 March.
constexpr int today = 69;

TEST(GiftDays, AreCountedAcrossNewYear)
{
    // The last gift is known only by its day of the year, so the length of the old year matters.
    // 2028 has 366 days: from day 365 to 3 January 2029 is 4 days, while from day 365 of 2026 to
    // New Year is 1. Only a distance of exactly 1 continues the streak.
    const struct {
        int lastGift;
        QDate date;
        int daysSince;
        bool isStreak;
    } cases[] = {
        {100, {2026, 4, 10}, 0, false}, {100, {2026, 4, 11}, 1, true}, {101, {2026, 4, 13}, 2, false},
        {365, {2027, 1, 1}, 1, true},   {366, {2029, 1, 1}, 1, true},  {364, {2027, 1, 1}, 2, false},
        {365, {2029, 1, 3}, 4, false},
    };
    for (const auto& [lastGift, date, daysSince, isStreak] : cases) {
        SCOPED_TRACE(date.toString().toStdString());
        EXPECT_EQ(daysSinceGift(lastGift, date), daysSince);
        EXPECT_EQ(continuesStreak(lastGift, date), isStreak);
    }
}

class DailyGift : public GameTest {
protected:
    DailyGift() { game.offersDailyGift = true; }

    void startAfterAGiftOn(int day)
    {
        // The streak stands at 4, so a gift on the very next day makes it 5, and one after a gap
        // makes it 1.
        game.startAt({.preferences = {{"DR_LastDOY", day}, {"DR_LastRewardDay", 4}}});
    }

    /// Gives the coins that the box holds.
    int openBox()
    {
        game.tap("box0");
        game.advance(3.5s);
        // Reads the amount without collecting it, so a test can still choose a button or end the
        // game.
        return game.text("dailyGiftPanel/collect").section(' ', 1).toInt();
    }
};

TEST_F(DailyGift, ComesOnceADayFromTheSecondDayOnAndIsPaidOnce)
{
    game.windowSize = {540, 1200};
    game.startAt({});
    EXPECT_FALSE(game.isShown("dailyGiftPanel"));
    game.device().advance(24h);
    game.restart();
    // Back must not close the offer. After the gift is collected the same key opens the exit
    // question.
    game.pressBack();
    game.advance(1s);
    ASSERT_TRUE(game.isShown("dailyGiftPanel"));
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);
    game.screenshot("gift_boxes");

    const int gift = openBox();
    game.screenshot("gift_offer");
    EXPECT_EQ(game.text("dailyGiftPanel/double"), QString("TOPLA %1").arg(2 * gift));
    EXPECT_EQ(game.parametersOf("DailyGift"), (QVariantMap{{"DoubleOfferLoaded", 1}}));
    EXPECT_THAT(game.sounds(),
                IsSupersetOf({"dailygiftboxbring", "dailygiftboxopen", "dailygiftcoinoutbox"}));

    // The first tap decides. The later ones must neither double the gift nor pay it again, though
    // they come before the panel has settled.
    for (const QString button : {"collect", "double", "collect"})
        game.tap("dailyGiftPanel/" + button);
    game.settle();
    EXPECT_EQ(game.coins(), 200 + gift);
    EXPECT_THAT(game.events(), Not(Contains("ce_rewarded_daily_double")));
    game.pressBack();
    game.advance(1s);
    EXPECT_EQ(game.screen(), Screens::ExitConfirmPopUp);

    game.restart();
    EXPECT_FALSE(game.isShown("dailyGiftPanel"));
    EXPECT_EQ(game.savedPreferences()["DR_LastRewardDay"], 1);
}

TEST_F(DailyGift, TheVideoDoublesItOnlyWhenWatchedToTheEndAndAVideoThatIsNotShownLeavesTheSingleGift)
{
    enum class Video { Watched, Closed, NotShown };
    const struct {
        Video video;
        // What is paid, in gifts: closing the video early forfeits even the single one, while a
        // video that never appears costs the player nothing.
        int timesTheGift;
    } cases[] = {{Video::Watched, 2}, {Video::Closed, 0}, {Video::NotShown, 1}};
    for (const auto& [video, timesTheGift] : cases) {
        SCOPED_TRACE(timesTheGift);
        Adverts::setNetworks(game, video == Video::NotShown ? "refuse" : "work");
        startAfterAGiftOn(today - 1);
        const int gift = openBox();
        game.tap("dailyGiftPanel/double");
        if (video == Video::Watched)
            Adverts::finishRewarded(game);
        else if (video == Video::Closed)
            Adverts::abandonRewarded(game);
        game.settle();
        EXPECT_EQ(game.coins(), 200 + timesTheGift * gift);
        EXPECT_FALSE(game.isShown("dailyGiftPanel"));

        // Nothing is left owed, to be paid again.
        game.restart();
        EXPECT_EQ(game.coins(), 200 + timesTheGift * gift);
        EXPECT_FALSE(game.isShown("dailyGiftPanel"));
        game.quit();
    }
    // Events add up over the three cases. Each tap on the double button counts, but only the video
    // seen to its end counts as watched.
    EXPECT_EQ(game.events().count("ce_rewarded_daily_double"), 3);
    EXPECT_EQ(game.events().count("WatchRV"), 1);
    EXPECT_EQ(game.parametersOf("WatchRV"), (QVariantMap{{"DailyGift2X", 1}}));
}

// The counterpart to closing the video: if the game dies while it plays, the player did not choose
// to give up the gift, and the single amount is paid at the next start.
TEST_F(DailyGift, AGameThatEndsDuringTheVideoPaysTheSingleGiftAtItsNextStartAndNothingTwice)
{
    for (const bool isWatched : {false, true}) {
        SCOPED_TRACE(isWatched);
        startAfterAGiftOn(today - 1);
        const int gift = openBox();
        game.tap("dailyGiftPanel/double");
        if (isWatched) {
            Adverts::finishRewarded(game);
        } else {
            ASSERT_TRUE(game.advanceUntil([&] { return game.isShown("rewardedAdvert"); }, 3s));
            game.advance(1s);
        }
        game.kill();
        // The first start may pay what is owed. The second shows that the debt was cleared on
        // disk, as a kill leaves no orderly exit to save it.
        for (int start = 0; start < 2; ++start) {
            game.start();
            game.settle();
            EXPECT_EQ(game.coins(), 200 + (isWatched ? 2 : 1) * gift);
            EXPECT_FALSE(game.isShown("dailyGiftPanel"));
            EXPECT_EQ(game.savedPreferences()["DR_LastRewardDay"], 5);
            game.kill();
        }
    }
}

TEST_F(DailyGift, WaitsForAVideoAndForTheWelcomeScreen)
{
    // Without a video to offer, the gift stays away even on the welcome screen.
    Adverts::setNetworks(game, "fail");
    startAfterAGiftOn(today - 1);
    EXPECT_FALSE(game.isShown("dailyGiftPanel"));

    game.restart();
    game.tap("welcome/play");
    Adverts::setNetworks(game, "work");
    // The networks work again by now, but the panel must not appear over a level. It comes after
    // the return.
    game.advance(70s);
    EXPECT_FALSE(game.isShown("dailyGiftPanel"));
    game.pressBack();
    game.advance(1s);
    EXPECT_TRUE(game.isShown("dailyGiftPanel"));
    openBox();
    game.tap("dailyGiftPanel/collect");
    EXPECT_EQ(preferences().getInt("DR_LastRewardDay"), 5);
}

TEST_F(DailyGift, AGameThatEndsWhileItIsOfferedOffersTheSameGiftAgainAndPaysItOnce)
{
    startAfterAGiftOn(today - 1);
    const int gift = openBox();
    for (quint32 kill = 1; kill <= 5; ++kill) {
        SCOPED_TRACE(kill);
        game.kill();
        // As every start of the program draws other numbers.
        game.seed = kill + 1;
        game.start();
        game.settle();
        ASSERT_TRUE(game.isShown("dailyGiftPanel"));
        // The day is marked as taken only at the collect, so a kill before that loses nothing.
        EXPECT_EQ(game.savedPreferences()["DR_LastDOY"], today - 1);
        // Each start has another seed, so the amount can only be the same if it was kept from the
        // first offer.
        EXPECT_EQ(openBox(), gift);
    }

    game.tap("dailyGiftPanel/collect");
    // Killed in the frame after the collect, with the coins still on their way.
    game.step();
    game.kill();
    game.start();
    game.settle();
    EXPECT_FALSE(game.isShown("dailyGiftPanel"));
    // The balance was saved at the tap and does not wait for the flying coins.
    EXPECT_EQ(game.coins(), 200 + gift);
    EXPECT_EQ(game.savedPreferences()["DR_LastRewardDay"], 5);
}

TEST_F(DailyGift, AReturnWithinAWeekIsReportedAndAGapEndsTheStreak)
{
    const struct {
        int daysAway;
        bool isReported;
        // The streak goes from 4 to 5 after one day and begins again at 1 after six or seven. Six
        // days away is still reported, seven is not.
        int streak;
    } cases[] = {{1, true, 5}, {6, true, 1}, {7, false, 1}};
    for (const auto& [daysAway, isReported, streak] : cases) {
        SCOPED_TRACE(daysAway);
        // The list runs on from case to case, and an old report would hide a missing one.
        game.events().clear();
        startAfterAGiftOn(today - daysAway);
        openBox();
        game.tap("dailyGiftPanel/collect");
        EXPECT_EQ(preferences().getInt("DR_LastRewardDay"), streak);
        EXPECT_EQ(game.events().contains("ce_returned_within_7_days"), isReported);
        if (isReported) {
            EXPECT_EQ(game.parametersOf("ce_returned_within_7_days")["day"], daysAway);
        }
        game.quit();
    }
}
} // namespace
