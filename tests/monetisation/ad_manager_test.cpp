/*
 * Runs the game against two sandbox networks, a mediation and a backfill behind it, and checks
 * what an asker is told, what is loaded and when, and how the game behaves around an advert. The
 * networks' behaviour is generally set before the game starts, because loading begins with the
 * start, and requests then go through MyAdManager. Answers gather in two lists, where a second
 * answer to one request would stand out as an extra element. Loads are followed through the game's
 * log while the tests move the game's time on.
 */
#include "core/progress/static_game_data_controller.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/ads/my_ad_manager.h"
#include "support/adverts.h"
#include "support/game_driver.h"

using namespace testing;
using enum RewardedAdResult;

namespace {
// Above 7, the level index at which the gates test gets its first interstitial loaded, so neither
// banners nor interstitials are held back for the player's level.
constexpr int pastEveryGate = 12;

class AdNetworks : public GameTest {
protected:
    // Also used while the game runs, where it decides how later loads turn out; an advert that is
    // already loaded can still be shown.
    void set(const char* mediation, const char* backfill)
    {
        game.settings().set("sandbox.mediation", mediation);
        game.settings().set("sandbox.backfill", backfill);
    }

    void askForVideo()
    {
        MyAdManager::ShowRewardedAd([this](RewardedAdResult result) { results.push_back(result); });
    }
    void askForInterstitial()
    {
        MyAdManager::ShowInterstitial([this](bool wasShown) { shown.push_back(wasShown); });
    }

    /// The number of the network whose advert fills the screen, or 0.
    int networkOnScreen()
    {
        // Asking moves the game on by 0.3 s, which counts in tests that measure time. The number
        // is the last character of the label, so it has to be a single digit.
        game.advance(0.3s);
        return game.isShown("network") ? game.text("network").back().digitValue() : 0;
    }

    qsizetype count(const QString& line) { return game.log.lines().filter(line).size(); }
    bool musicPlays() { return !game.audio().channels["music"].playing.isEmpty(); }

    /// For each unit, the whole seconds between its loads over the time given.
    QMap<QString, QList<int>> pausesBetween(const QStringList& units, Seconds time)
    {
        // A unit seen loading once has no pause yet and so no entry here. Callers that expect
        // every unit therefore check the size of the result too.
        QMap<QString, QList<int>> pauses;
        QMap<QString, Seconds> last;
        for (Seconds now{}; now < time; now += 0.1s) {
            game.log.clear();
            frameLoop().step(0.1s);
            // Work on other threads is finished within the step that started it, so a load is
            // logged against the right game time however slow the machine is.
            while (BackgroundWork::isAnyPending())
                QCoreApplication::processEvents();
            for (const QString& unit : units) {
                if (game.log.lines().filter(": load ").filter(unit).isEmpty())
                    continue;
                // The conversion to int cuts off the fraction. Twenty steps of 0.1 s may add up to
                // a little under 2, which would count as 1 without the tolerance.
                if (last.contains(unit))
                    pauses[unit].append(int((now - last[unit] + timeTolerance).count()));
                last[unit] = now;
            }
        }
        return pauses;
    }

    std::vector<RewardedAdResult> results;
    std::vector<bool> shown;
};
} // namespace

TEST_F(AdNetworks, AVideoAnswersOnceWhicheverNetworkShowsIt)
{
    // Network 0 means that no advert comes up, and isFinished then plays no part. With "refuse"
    // and "work" the first network's advert does not appear, the second's does, and finishing it
    // gives Rewarded. When neither shows one, the rows with a failing mediation differ only in the
    // backfill: "fail" ends in NotLoaded, "stall" in NotInitialized.
    const struct {
        const char* mediation;
        const char* backfill;
        int network;
        bool isFinished;
        RewardedAdResult result;
    } cases[] = {
        {"work", "work", 1, true, Rewarded},         {"work", "work", 1, false, Cancelled},
        {"fail", "work", 2, true, Rewarded},         {"stall", "work", 2, false, Cancelled},
        {"refuse", "work", 2, true, Rewarded},       {"fail", "fail", 0, false, NotLoaded},
        {"fail", "stall", 0, false, NotInitialized}, {"refuse", "refuse", 0, false, FailedToDisplay},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(QString("%1, %2").arg(row.mediation, row.backfill).toStdString());
        set(row.mediation, row.backfill);
        game.startAt({.level = pastEveryGate});
        results.clear();
        askForVideo();
        EXPECT_EQ(networkOnScreen(), row.network);
        if (row.network)
            row.isFinished ? Adverts::finishRewarded(game) : Adverts::abandonRewarded(game);
        // Time for a late second answer to arrive, which would make the list longer than the one
        // element expected.
        game.settle();
        EXPECT_THAT(results, ElementsAre(row.result));
        EXPECT_EQ(networkOnScreen(), 0);
        if (row.network) {
            EXPECT_TRUE(MyAdManager::IsRewardedAdReady()) << "the next one was not loaded";
        }
        game.quit();
    }
}

TEST_F(AdNetworks, AnInterstitialAnswersOnceAndIsBackfilledOnlyWithTheSwitchOn)
{
    // The two rows with "fail" and "work" differ only in the switch: with it on, network 2 shows
    // its advert and the answer is true; with it off, nothing appears and the answer is false.
    const struct {
        const char* mediation;
        const char* backfill;
        bool usesBackfill;
        int network;
    } cases[] = {
        {"work", "work", true, 1},   {"fail", "work", true, 2},  {"stall", "work", true, 2},
        {"refuse", "work", true, 2}, {"fail", "work", false, 0}, {"refuse", "refuse", true, 0},
        {"stall", "stall", true, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(QString("%1, %2").arg(row.mediation, row.backfill).toStdString());
        set(row.mediation, row.backfill);
        game.settings().set("ads.isAdMobInterstitialBackFillUse", row.usesBackfill);
        game.playAt({.level = pastEveryGate});
        shown.clear();
        askForInterstitial();
        EXPECT_EQ(networkOnScreen(), row.network);
        // Only the first network's interstitial stops the music. It plays on under the second's,
        // and when there is no advert at all.
        EXPECT_EQ(musicPlays(), row.network != 1);
        if (row.network) {
            // The answer waits for the close, so nothing may have come in while the advert is
            // still up.
            EXPECT_THAT(shown, IsEmpty());
            Adverts::closeInterstitial(game);
        }
        game.advance(2s);
        EXPECT_THAT(shown, ElementsAre(row.network != 0));
        EXPECT_TRUE(musicPlays());
        game.quit();
    }
}

TEST_F(AdNetworks, AVideoSilencesTheMusicShieldsTheGameAndReportsItsRevenue)
{
    game.windowSize = {540, 1200};
    game.playAt({.level = pastEveryGate});
    auto answer = MyAdManager::ShowRewardedAdAsync();
    game.advance(1.5s);
    game.screenshot("advert-rewarded");
    EXPECT_FALSE(musicPlays());
    EXPECT_EQ(game.parametersOf("ad_impression"), (QVariantMap{{"ad_platform", "AppLovin"},
                                                               {"ad_source", "Test Ağı 1"},
                                                               {"ad_unit_name", "test-1-rewarded"},
                                                               {"ad_format", "rewarded"},
                                                               {"value", 0.002},
                                                               {"currency", "USD"}}));
    // Back abandons the video, hence Cancelled below, and must not reach the level underneath,
    // which stays the current screen.
    game.pressBack();
    game.advance(1s);
    EXPECT_TRUE(musicPlays());
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
    // An assertion, because get() on a future without a result would block the test instead of
    // failing it.
    ASSERT_EQ(answer.wait_for(0s), std::future_status::ready);
    EXPECT_EQ(answer.get(), Cancelled);

    game.settings().set("sandbox.analytics", "refuse");
    askForInterstitial();
    game.advance(0.1s);
    game.screenshot("advert-interstitial");
    EXPECT_TRUE(game.log.contains("AdManager --> OnMaxAdRevenuePaid() --> "));
}

TEST_F(AdNetworks, ARewardCountsUpToASecondAfterTheClose)
{
    set("fail", "work");
    game.startAt({.level = pastEveryGate});
    // The reward arrives this many seconds after the close: at 0.8 it still counts, at 1.3 the
    // video has already been answered as Cancelled and the late reward adds no second answer.
    for (const double lateness : {0.8, 1.3}) {
        game.settings().set("sandbox.answerSeconds.backfillReward", lateness);
        askForVideo();
        Adverts::finishRewarded(game);
        game.settle();
    }
    EXPECT_THAT(results, ElementsAre(Rewarded, Cancelled));
}

TEST_F(AdNetworks, TheSecondRewardedUnitFillsInOnlyWithItsSwitchOn)
{
    set("fail", "work");
    game.settings().set("ads.adMobAndroidRewardedAdUnitId", "");
    for (const bool usesSecond : {false, true}) {
        game.settings().set("ads.isAdMob2NdRewardedBackFillUse", usesSecond);
        game.startAt({.level = pastEveryGate});
        EXPECT_EQ(MyAdManager::IsRewardedAdReady(), usesSecond);
        askForVideo();
        if (usesSecond)
            Adverts::finishRewarded(game);
        game.quit();
    }
    EXPECT_THAT(results, ElementsAre(NotLoaded, Rewarded));
}

TEST_F(AdNetworks, RequestsMadeWhileAnAdvertIsUpEachGetAnAnswer)
{
    game.startAt({.level = pastEveryGate});
    // Six rounds of one video and one interstitial make at most 12 adverts. The loop that closes
    // them stops at that number, so an advert that will not go away cannot hang the test.
    constexpr int requests = 6;
    for (int i = 0; i < requests; ++i) {
        askForVideo();
        askForInterstitial();
        game.advance(0.5s);
    }
    for (int advert = 0; advert < 2 * requests && networkOnScreen(); ++advert)
        game.pressBack();
    game.settle();
    // Back abandons the videos, so none may pay. For the interstitials only the number of answers
    // is fixed, not which of them were shown.
    EXPECT_THAT(results, AllOf(SizeIs(requests), Each(Ne(Rewarded))));
    EXPECT_THAT(shown, SizeIs(requests));
}

TEST_F(AdNetworks, FailedLoadsBackOffToAMinuteAndASuccessStartsTheSeriesAnew)
{
    const QStringList units = {"test-1-banner",         "test-1-interstitial", "test-1-rewarded",
                               "test-2-banner",         "test-2-interstitial", "test-2-rewarded",
                               "test-2-second-rewarded"};
    set("fail", "fail");
    game.startAt({.level = pastEveryGate});
    // Started again, so that the first loads are seen too.
    game.quit();
    game.start();
    // The expected pauses add up to 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 s and the next would end
    // at 254 s, so 200 s takes in the cap of 64 twice and nothing after it.
    const auto pauses = pausesBetween(units, 200s);
    EXPECT_THAT(pauses.values(), AllOf(SizeIs(units.size()), Each(ElementsAre(2, 4, 8, 16, 32, 64, 64))));

    set("work", "work");
    // No units are watched; this only lets 65 s pass, more than the longest pause of 64 s, so that
    // each waiting retry comes round and succeeds.
    pausesBetween({}, 65s);
    set("fail", "fail");
    // The video loaded before the switch to "fail" can still be shown. Counted from its close, the
    // retries fall at 2, 6 and 14 s, giving pauses of 4 and 8; the next, at 30 s, lies outside the
    // 17 s.
    askForVideo();
    game.tap("rewardedAdvert/close");
    // The load at the close has gone by; its retries follow after 2, 4 and 8 s.
    EXPECT_THAT(pausesBetween({"test-1-rewarded"}, 17s).values(), ElementsAre(ElementsAre(4, 8)));
}

TEST_F(AdNetworks, RequestsDuringAnOutageDoNotMultiplyTheRetries)
{
    set("fail", "fail");
    game.startAt({.level = pastEveryGate});
    for (int i = 0; i < 8; ++i) {
        askForInterstitial();
        game.advance(1s);
    }
    // One pause of 64 s means just two loads of a unit in 140 s. If each of the eight requests had
    // left a retry of its own running, there would be more loads with shorter pauses.
    EXPECT_THAT(pausesBetween({"test-1-interstitial", "test-2-interstitial"}, 140s).values(),
                ElementsAre(ElementsAre(64), ElementsAre(64)));
}

TEST_F(AdNetworks, TheSecondBannerStandsInUntilTheFirstNetworkAnswers)
{
    // Holds the first network's answer back for 6 s, long enough for the second banner to be seen
    // alone before it has to give way.
    game.settings().set("sandbox.answerSeconds.mediation", 6);
    game.startAt({.level = pastEveryGate});
    EXPECT_FALSE(Adverts::isBannerShown(game));
    EXPECT_FALSE(game.log.contains("Banner view paid")) << "an unwanted banner flashed up";

    MyAdManager::ShowBanner();
    EXPECT_TRUE(game.isShown("backfillBanner"));
    game.screenshot("advert-banner-second");
    game.settle();
    EXPECT_TRUE(game.isShown("mediationBanner"));
    EXPECT_FALSE(game.isShown("backfillBanner"));
    game.screenshot("advert-banner");

    MyAdManager::HideBanner();
    EXPECT_FALSE(Adverts::isBannerShown(game));
}

TEST_F(AdNetworks, ABannerMadeAgainReportsItsRevenueOnce)
{
    game.startAt({.level = pastEveryGate});
    for (int made = 1; made <= 3; ++made) {
        MyAdManager::ShowBanner();
        game.advance(1s);
        EXPECT_TRUE(game.isShown("mediationBanner"));
        // The count runs over all banners so far. If a destroyed banner's handler still reported,
        // the second round would already give 3 instead of 2.
        EXPECT_EQ(game.events().count("ad_impression"), made);
        MyAdManager::DestroyBanner();
        EXPECT_FALSE(Adverts::isBannerShown(game));
    }
}

TEST_F(AdNetworks, ADestroyedBannerIsNotRetried)
{
    set("fail", "fail");
    game.startAt({.level = pastEveryGate});
    // Destroyed while its loads are failing, so a retry may be pending. The log is cleared only
    // afterwards, and any load found in it is a new one.
    MyAdManager::DestroyBanner();
    game.log.clear();
    game.advance(20s);
    EXPECT_EQ(count("load banner"), 0);
}

TEST_F(AdNetworks, TheGatesOpenWithTheLevelsAndCloseWithTheRemoval)
{
    game.startAt({.level = 1});
    MyAdManager::ShowBanner();
    askForInterstitial();
    game.advance(1s);
    EXPECT_EQ(count("load banner") + count("load interstitial"), 0);

    // Raised while the game runs: the gates go by the level at the time of the request, not at the
    // start. At 6 banners are open and interstitials still closed.
    StaticGameDataController::setHighestPuzzleIndex(SafeInt(6));
    MyAdManager::ShowBanner();
    askForInterstitial();
    game.advance(1s);
    EXPECT_TRUE(Adverts::isBannerShown(game));
    EXPECT_EQ(count("load interstitial"), 0);

    StaticGameDataController::setHighestPuzzleIndex(SafeInt(7));
    askForInterstitial();
    game.advance(1s);
    EXPECT_TRUE(MyAdManager::IsInterstitialAdReady()) << "the first request should have started the loading";

    // The log has to stay empty from here on, so after the removal a request does not even start a
    // load. Rewarded videos are not affected.
    StaticGameDataController::recordNoAdsEntitlement();
    MyAdManager::HideBanner();
    game.log.clear();
    MyAdManager::ShowBanner();
    askForInterstitial();
    EXPECT_FALSE(MyAdManager::IsInterstitialAdReady() || Adverts::isBannerShown(game));
    EXPECT_THAT(game.log.lines(), IsEmpty());
    // Four requests, four refusals. The third, at level 7, is refused too, since it only sets the
    // loading going.
    EXPECT_THAT(shown, ElementsAre(false, false, false, false));
    EXPECT_TRUE(MyAdManager::IsRewardedAdReady());
}

TEST_F(AdNetworks, AnIntervalHoldsTheNextInterstitialBackAndTestModeSwapsTheUnits)
{
    game.settings().set("sandbox.consent", "stall");
    // Has to be on before AdManagerSettings is built from the game's settings below.
    game.settings().set("ads.isAdMobTestModeActive", true);
    game.startAt({.level = pastEveryGate});
    AdManager::Instance()->Init(ZeltoStudio::ZeltoLibs::AdsManager::Core::AdManagerSettings(game.settings()),
                                {.interstitialShowIntervalGetter = [] { return 5s; }});
    game.advance(2s);
    EXPECT_EQ(count("load rewarded ca-app-pub-3940256099942544/5224354917"), 2);

    askForInterstitial();
    Adverts::closeInterstitial(game);
    // 4.8 s after the close the next interstitial is still held back, and at 5.1 s it is free, on
    // either side of the 5 s from the getter.
    game.advance(4.8s);
    EXPECT_FALSE(MyAdManager::IsInterstitialAdReady());
    game.advance(0.3s);
    EXPECT_TRUE(MyAdManager::IsInterstitialAdReady());
}
