/*
 * Checks what the game takes from its online services: tunable numbers, configuration values,
 * analytics and the start of the services themselves. Remote values replace the built-in defaults
 * for the current run only, and unusable ones leave the default alone. The sandbox settings decide
 * whether a service works, refuses or fails, and they are set before the restart or call that
 * should meet them.
 */
#include "core/services/firebase_remote_config_controller.h"
#include "core/services/online_services_starter.h"
#include "core/services/remote_config_controller.h"
#include "support/game_driver.h"

using testing::ElementsAre;

namespace {
using RemoteValues = GameTest;
using Configuration = FirebaseRemoteConfigController;

TEST_F(RemoteValues, OverrideOnlyWhatTheyCarryWithTheRightTypeAndOnlyForOneRun)
{
    game.setRemoteValues({{"hint_cost", 60},
                          {"ThresholdOfWaiting", 2.5},
                          {"CoinPack1", "many"},
                          {"CoinPack2", 1.5},
                          {"SekerBundleCoinCount", 1}},
                         {{"and_showlevel_rateus", "5, x,,10"},
                          {"and_interstitial_startlevel", "soon"},
                          {"show_crosspromo_levelend", true}});
    game.startAt({});
    EXPECT_EQ(tunables().RandomHintCost, 60);
    EXPECT_EQ(tunables().ThresholdOfWaiting, 2.5s);
    EXPECT_EQ(tunables().CoinPack1, 240);
    EXPECT_EQ(tunables().CoinPack2, 800);
    EXPECT_EQ(tunables().SekerBundleCoinCount, 1000);
    // The list was sent as "5, x,,10": the part that is no number and the empty one are dropped,
    // the others are kept.
    EXPECT_THAT(Configuration::RateUsLevels(), ElementsAre(5, 10));
    EXPECT_EQ(Configuration::InterstitialStartLevel(), 7);
    EXPECT_TRUE(game.log.contains("show_crosspromo_levelend:True"));

    game.settings().set("sandbox.remoteSettings", "fail");
    game.settings().set("sandbox.remoteConfig", "refuse");
    game.restart();
    // With both services out of reach the defaults are back, so nothing of the last run's values
    // was stored.
    EXPECT_EQ(tunables().RandomHintCost, 40);
    EXPECT_THAT(Configuration::RateUsLevels(), ElementsAre(4, 14, 24));
    EXPECT_TRUE(game.log.contains("Fetch throttled until "));
}

TEST_F(RemoteValues, EventsAreDroppedUntilAnalyticsIsReadyAndARejectionIsOnlyLogged)
{
    game.start();
    // Analytics becomes ready only while the game settles, so this event is lost rather than
    // queued.
    RemoteConfigController::SendFirebaseData("too_early");
    game.settle();
    RemoteConfigController::SendFirebaseData("in_time");
    game.settings().set("sandbox.analytics", "refuse");
    RemoteConfigController::SendFirebaseData("in_vain");
    EXPECT_TRUE(game.log.contains("in_vain eventi hata verdi "));

    game.settings().set("sandbox.analytics", "fail");
    game.restart();
    RemoteConfigController::SendFirebaseData("in_the_dark");
    EXPECT_TRUE(game.log.contains("Could not resolve all Firebase dependencies"));
    EXPECT_THAT(game.events().filter(QRegularExpression("^(too|in)_")), ElementsAre("in_time"));
}

TEST_F(RemoteValues, TheTrackingStatusIsReportedOnce)
{
    game.startAt({.preferences = {{"TrackStatusChanged", "AUTHORIZED"}}});
    game.restart();
    EXPECT_THAT(game.events().filter("att_status"), ElementsAre("att_status_authorized"));
}

TEST_F(RemoteValues, TheOnlineServicesStartOnlyOnce)
{
    // Or the store would have started them.
    game.settings().set("sandbox.engineServices", "fail");
    game.start();
    std::vector<bool> answers;
    // A failed start may be tried again, so the second call succeeds. The third answers false
    // although the service works, because it has been started already. Each call gets its frame to
    // finish before the next begins.
    for (const char* behaviour : {"fail", "work", "work"}) {
        game.settings().set("sandbox.engineServices", behaviour);
        startRoutine(scenes().active(),
                     OnlineServicesStarter::InitAsync([&](bool ok) { answers.push_back(ok); }));
        game.advance(0.1s);
    }
    EXPECT_THAT(answers, ElementsAre(false, true, false));
    EXPECT_TRUE(game.log.contains("InitAsync() --> "));
}
} // namespace
