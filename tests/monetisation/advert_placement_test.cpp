/*
 * Plays through the places where the game offers or shows adverts, and checks the coins, events
 * and screens that follow. The first fixture covers rewarded videos: after the shop, on the offer
 * to remove adverts, at the end of a section and inside a level. The second covers banners and
 * interstitials, with the levels at which they begin, the room they take and their removal. Coins
 * are compared with a balance read beforehand or with the 200 of a default save, and a video is
 * worth 20.
 */
#include "monetisation/shop/shop_controller.h"
#include "support/adverts.h"
#include "support/game_driver.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace {
class RewardedVideos : public GameTest {
protected:
    // Leaving the shop by back is what brings up the watch panel, provided a video is ready;
    // without one the screen below returns.
    void openAndCloseTheShop()
    {
        game.tap("shop");
        game.pressBack();
        game.advance(1s);
    }

    /// On the finish panel of the first section's last level.
    /// Gives the balance before the level's end.
    int finishSection()
    {
        game.playAt({.level = 8});
        // Read before the level is solved, because the last word already adds the section's 20
        // coins.
        const int before = game.coins();
        game.solveLevel();
        game.settle();
        return before;
    }
};

TEST_F(RewardedVideos, TheWatchPanelPaysForEachFinishedVideoAndNotForAnAbandonedOne)
{
    game.startAt({});
    openAndCloseTheShop();
    EXPECT_EQ(game.screen(), Screens::WatchPanel);
    EXPECT_EQ(game.text("watchPanel/watch"), "İZLE");
    EXPECT_EQ(game.text("watchPanel/video/title"), "+20");

    game.tap("watchPanel/watch");
    Adverts::finishRewarded(game);
    game.advance(1.1s);
    EXPECT_TRUE(game.isShown("rewardCounter"));
    game.screenshot("watch-panel");
    game.settle();
    EXPECT_EQ(game.coins(), 220);
    EXPECT_EQ(game.text("watchPanel/watch"), "TEKRAR İZLE");
    EXPECT_EQ(game.parametersOf("WatchRV"), QVariantMap({{"AfterShopPanelClosed", 1}}));

    game.tap("watchPanel/watch");
    Adverts::abandonRewarded(game);
    game.settle();
    EXPECT_EQ(game.coins(), 220);
    EXPECT_EQ(game.text("watchPanel/watch"), "Bekleyiniz...");
    // Two videos were opened, but the list holds the events of one: the abandoned video is not
    // counted anywhere.
    EXPECT_THAT(game.events().filter("c_ad_rewarded"),
                ElementsAre("c_ad_rewarded_total", "c_ad_rewarded_shopclose"));

    game.pressBack();
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);
}

TEST_F(RewardedVideos, AVideoThatNoAskerOfTheGameSetUpPaysNothing)
{
    game.startAt({});
    for (const RewardedVideoSource source :
         {RewardedVideoSource::Wheel, RewardedVideoSource::None, RewardedVideoSource::FinishQuotaPuzzle2X}) {
        SCOPED_TRACE(int(source));
        // Cleared for each source, since the game runs on through the loop and the exact list
        // below would otherwise hold the earlier videos as well.
        game.events().clear();
        // Set directly, without the screen that would normally ask. The video still counts in the
        // total, but no coins are paid and no WatchRV is sent.
        shop().rewardedVideoSource = source;
        shop().WatchRevardedVideo();
        Adverts::finishRewarded(game);
        game.settle();
        EXPECT_EQ(game.coins(), 200);
        EXPECT_THAT(game.events().filter("rewarded"), ElementsAre("c_ad_rewarded_total"));
        EXPECT_THAT(game.events(), Not(Contains("WatchRV")));
    }
}

TEST_F(RewardedVideos, WhateverIsPressedJustAfterTheShopClosesTheScreenBelowComesBack)
{
    game.startAt({});
    game.tap("shop");
    game.tap("shopPanel/close");
    // Pressed with no time in between, while the shop is still closing. The watch panel due after
    // that close must not appear over what the second press brings.
    game.tap("shop");
    game.advance(1s);
    EXPECT_FALSE(game.isShown("watchPanel"));
    game.pressBack();
    game.advance(1s);
    game.pressBack();
    game.advance(1s);
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);

    game.tap("shop");
    game.pressBack();
    // The second back follows at once and reaches the screen below, which answers with the exit
    // question. The watch panel must not cover it a moment later.
    game.pressBack();
    game.advance(1s);
    EXPECT_EQ(game.screen(), Screens::ExitConfirmPopUp);
    EXPECT_FALSE(game.isShown("watchPanel"));
}

TEST_F(RewardedVideos, TheButtonAtTheFootOfTheShopLeavesWithoutTheWatchPanel)
{
    game.playAt({.level = 12});
    game.tap("shop");
    game.scrollTo("shopPanel/leave");
    game.screenshot("shop-foot");
    // Unlike back, this button goes straight to the level, even with a video ready.
    game.tap("shopPanel/leave");
    game.advance(1s);
    EXPECT_FALSE(game.isShown("shopPanel"));
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
}

TEST_F(RewardedVideos, TheNoAdsOfferHasAVideoToo)
{
    game.playAt({.level = 12, .preferences = {{"isFirstTimeNoAdsPanel", 0}}});
    game.solveLevel();
    game.tap("next");
    game.settle();
    // Read on the offer itself, after the level has paid out, so that the 20 coins below come from
    // the video alone.
    const int before = game.coins();
    game.tap("noAdsPanel/watch");
    Adverts::finishRewarded(game);
    // The panel is closed before the reward has settled, and the coins must still arrive.
    game.tap("noAdsPanel/close");
    game.settle();
    EXPECT_EQ(game.coins(), before + 20);
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
}

TEST_F(RewardedVideos, NothingIsOfferedWithoutAVideo)
{
    // Set before the game starts, so that no video has been loaded by the time the shop is closed.
    Adverts::setNetworks(game, "fail");
    game.playAt({.level = 8});
    openAndCloseTheShop();
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
    // Longer than the 46 s after which the offer is up in a level when there is a video, so its
    // absence is not just a matter of waiting.
    game.advance(50s);
    EXPECT_FALSE(game.isShown("videoOffer"));

    game.solveLevel();
    EXPECT_TRUE(game.isShown("collect"));
    EXPECT_FALSE(game.isShown("collectDouble"));
    EXPECT_EQ(game.parametersOf("SectionComplete"), QVariantMap({{"DoubleOfferNotLoaded", 1}}));
}

TEST_F(RewardedVideos, AFinishedVideoDoublesTheSectionRewardInPlaceOfTheSingleOne)
{
    const int before = finishSection();
    EXPECT_EQ(game.text("collectDouble"), "TOPLA 40");
    game.screenshot("section-double");
    game.tap("collectDouble");
    Adverts::finishRewarded(game);
    // Collecting after the video must add nothing more. The 20 coins from the last word and 20 for
    // the video make 40; 60 would mean that the double came on top of the single reward.
    game.tap("collect");
    game.settle();
    EXPECT_EQ(game.coins(), before + 40);
    EXPECT_TRUE(game.isShown("next"));
    EXPECT_THAT(game.events(), IsSupersetOf({"ce_rewarded_section_end_double", "c_ad_rewarded_sectionend"}));
}

TEST_F(RewardedVideos, AnAbandonedVideoLeavesTheSingleSectionReward)
{
    const int before = finishSection();
    // The single reward is the player's from the level's last word on.
    EXPECT_EQ(game.coins(), before + 20);
    game.tap("collectDouble");
    Adverts::abandonRewarded(game);
    game.settle();
    EXPECT_EQ(game.coins(), before + 20);
    // The reward is in the balance already, so the button only moves on and the sum stays at
    // before + 20.
    game.tap("collect");
    game.settle();
    EXPECT_EQ(game.coins(), before + 20);
}

TEST_F(RewardedVideos, TheOfferInALevelComesOnTimeAndPaysOnlyForAFinishedVideo)
{
    game.playAt({.level = 4});
    // Brackets the first offer: not there at 43 s, there at 51 s. The second is bracketed in the
    // same way, between 160 and 180 s after the first has been paid.
    game.advance(43s);
    EXPECT_FALSE(game.isShown("videoOffer"));
    game.advance(8s);
    game.screenshot("video-offer");
    game.tap("videoOffer");
    Adverts::finishRewarded(game);
    game.settle();
    EXPECT_EQ(game.coins(), 220);
    EXPECT_THAT(game.events(), Contains("c_ad_rewarded_gameplay"));

    game.advance(160s);
    EXPECT_FALSE(game.isShown("videoOffer"));
    game.advance(20s);
    game.tap("videoOffer");
    Adverts::abandonRewarded(game);
    game.settle();
    EXPECT_EQ(game.coins(), 220);
}

TEST_F(RewardedVideos, TheOfferInALevelGoesWhenItDrainsOrTheLevelIsLeft)
{
    game.playAt({.level = 4});
    game.advance(46s);
    EXPECT_TRUE(game.isShown("videoOffer"));
    game.pressBack();
    game.advance(1s);
    game.tap("play");
    game.advance(1s);
    EXPECT_FALSE(game.isShown("videoOffer"));

    // The offer from before the exit is gone, and the new visit has a wait of its own. Left
    // untouched, the new offer is up 71 s after the return and has drained by 77 s.
    game.advance(70s);
    EXPECT_TRUE(game.isShown("videoOffer"));
    game.advance(6s);
    EXPECT_FALSE(game.isShown("videoOffer"));
}

TEST_F(RewardedVideos, BeginnersAndTheRichGetNoOfferInALevel)
{
    // Level 4 with fewer coins does get the offer within these 50 s in the tests above, so each
    // save here differs in the one thing that rules it out: the level, or the 30000 coins.
    for (const SavedGame& saved : {SavedGame{.level = 3}, SavedGame{.level = 4, .coins = 30000}}) {
        game.playAt(saved);
        game.advance(50s);
        EXPECT_FALSE(game.isShown("videoOffer")) << saved.level;
        game.quit();
    }
}

class AdvertPlacement : public GameTest {
protected:
    // Interstitials have to come up and be closed by hand in these tests, so the driver must not
    // skip them.
    AdvertPlacement() { game.skipsInterstitials = false; }

    double roomBelow(const QString& panel)
    {
        // The whole difference in height counts as room below, so the figure is right only for a
        // panel whose top lines up with that of the game.
        return game.item("gameplay").height() - game.item(panel).height();
    }
};

TEST_F(AdvertPlacement, BannersAndInterstitialsBeginAtTheirLevels)
{
    // Each case plays twice: from the solved level for the banner, and from one level further for
    // the interstitial. Case{5} starts its second run at 6 and gets none, while Case{6} starts at
    // 7 and does.
    struct Case {
        int solved;
        bool hasBanner;
        bool hasInterstitialAfter;
    };
    for (const auto [solved, hasBanner, hasInterstitialAfter] :
         {Case{1, false, false}, Case{2, true, false}, Case{5, true, false}, Case{6, true, true}}) {
        SCOPED_TRACE(solved);
        game.startAt({.level = solved});
        EXPECT_FALSE(Adverts::isBannerShown(game));
        game.tap("play");
        game.advance(2s);
        EXPECT_EQ(Adverts::isBannerShown(game), hasBanner);
        game.quit();

        // An interstitial is loaded ahead only for a player who starts the game past its level.
        game.playAt({.level = solved + 1});
        game.solveLevel();
        game.tap("next");
        game.advance(1s);
        EXPECT_EQ(Adverts::isInterstitialShown(game), hasInterstitialAfter);
        // The event belongs to the end of the advert: it is missing while the interstitial is up
        // and there once it has closed.
        EXPECT_THAT(game.events(), Not(Contains("ce_interstitial_onNext")));
        if (hasInterstitialAfter) {
            Adverts::closeInterstitial(game);
            EXPECT_THAT(game.events(), IsSupersetOf({"c_ad_Interstital_total", "ce_interstitial_onNext"}));
            EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
        }
        game.quit();
    }
}

TEST_F(AdvertPlacement, TheMusicOfTheScreenBehindAnInterstitialWaitsForItsEnd)
{
    // Ends a section, so "next" leads to the map rather than to another level. The map is the
    // current screen while the advert still covers it, but its music starts only with the close.
    game.playAt({.level = 8});
    game.solveLevel();
    game.tap("collect");
    game.settle();
    game.tap("next");
    game.advance(1s);
    ASSERT_EQ(game.screen(), Screens::MainLevelScreen);
    EXPECT_EQ(game.audio().channels["music"].playing, "");
    Adverts::closeInterstitial(game);
    EXPECT_EQ(game.audio().channels["music"].playing, "bgmusic");
}

TEST_F(AdvertPlacement, TheScreensRiseAboveTheBannerOnceTheFirstLevelIsSolved)
{
    game.windowSize = {540, 1200};
    game.settings().set("device.safeAreaBottom", 40);
    game.startAt({.level = 0});
    // No banner before the first level is solved, so only the 40 of the safe area is left free.
    EXPECT_EQ(roomBelow("gameplaypanel"), 40);
    game.solveLevel();
    game.tap("next");
    game.settle();
    game.tap("secondLevelInform/ok");
    game.settle();
    game.solveLevel();
    game.tap("next");
    game.settle();
    game.screenshot("banner-tall");
    const double bannerTop = game.item("mediationBanner").y();
    EXPECT_LE(game.item("gameplaypanel").height(), bannerTop);
    // The welcome panel is not on screen here, yet it has to be fitted as well, or it would lie
    // under the banner when the player returns.
    EXPECT_EQ(roomBelow("welcomepanel"), roomBelow("gameplaypanel"));
    game.tap("shop");
    game.screenshot("shop-tall");
}

TEST_F(AdvertPlacement, TheLogNamesEachPanelThatIsFittedToTheSafeArea)
{
    game.startAt({.level = 5});
    const QRegularExpression fitted("^New safe area applied to (.*): .* name=(.*)$");
    QStringList names;
    for (const QString& line : game.log.lines()) {
        // The panel is named twice in a line, and both names must agree. The list below also fixes
        // the order and fails if a panel is fitted a second time.
        if (const QRegularExpressionMatch match = fitted.match(line); match.hasMatch()) {
            EXPECT_EQ(match.captured(1), match.captured(2)) << line.toStdString();
            names.append(match.captured(2));
        }
    }
    EXPECT_THAT(names, ElementsAre("gameplaypanel", "welcomepanel", "settingandshoppanel"));
}

TEST_F(AdvertPlacement, RemovingAdvertsEndsBannersAndInterstitialsAndKeepsTheVideos)
{
    game.playAt({.level = 10});
    EXPECT_TRUE(Adverts::isBannerShown(game));
    game.tap("shop");
    game.tap("Noads/PriceBg");
    game.tap("sandboxSheet/buy");
    game.advance(1s);
    EXPECT_FALSE(Adverts::isBannerShown(game));

    // The purchase took the banner away in the running game; a new start shows that it was saved,
    // and that no room is kept for a banner any more.
    game.restart();
    EXPECT_EQ(roomBelow("gameplaypanel"), 0);
    game.tap("play");
    game.advance(1s);
    game.solveLevel();
    game.tap("next");
    // Long enough for the video offer to come up, which shows that rewarded videos outlast the
    // removal.
    game.advance(50s);
    EXPECT_FALSE(Adverts::isBannerShown(game));
    EXPECT_FALSE(Adverts::isInterstitialShown(game));
    EXPECT_TRUE(game.isShown("videoOffer"));
}
} // namespace
