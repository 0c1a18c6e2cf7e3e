/*
 * Opens the invite panel and takes it through login, sending, cancelling and sharing, with sandbox
 * sheets in the part of the outside services. Coins are paid when the collect button is tapped, so
 * the tests compare the balance after collecting, which starts at 100, with the invites that were
 * sent.
 */
#include "support/panel_fixture.h"

using testing::Contains;
using testing::Not;

namespace {
class Invite : public PanelTest {
protected:
    Invite()
    {
        game.startAt({.level = 12, .coins = 100});
        press("welcome/invite");
    }

    int coinsAfterCollecting()
    {
        game.tap("invitePanel/collect");
        game.settle();
        return game.coins();
    }
};

TEST_F(Invite, LogsInFirstAndPaysOnceForEachInviteThatWasSent)
{
    EXPECT_FALSE(game.isShown("welcome/freeCoin"));
    game.screenshot("invite");
    EXPECT_EQ(coinsAfterCollecting(), 100);

    press("invitePanel/invite");
    game.screenshot("sandbox-login");
    const Seconds frozenAt = frameLoop().time();
    game.advance(1s);
    // The frame loop's time stands still while a sandbox sheet is open, although the driver
    // advances by a second.
    EXPECT_EQ(frameLoop().time(), frozenAt);
    press("sandboxSheet/ayse");
    game.screenshot("sandbox-invite");
    press("sandboxSheet/send");
    EXPECT_EQ(game.parametersOf("app_request")["message"], "Ücretsiz ve eğlenceli Duveru Oyunu");
    EXPECT_EQ(game.parametersOf("app_request")["filters"].toStringList(), QStringList("app_non_users"));
    EXPECT_THAT(game.events(), Contains("ce_facebook_share_done"));
    EXPECT_TRUE(game.log.contains("User signed in successfully: Ayşe Deneme (ayse)"));
    EXPECT_EQ(coinsAfterCollecting(), 110);
    // The first collection used up the invite, so a second one adds nothing.
    EXPECT_EQ(coinsAfterCollecting(), 110);

    for (const QString choice : {"send", "cancel", "send"}) {
        press("invitePanel/invite");
        press("sandboxSheet/" + choice);
    }
    game.settings().set("sandbox.social", "fail");
    press("invitePanel/invite");
    // An invite pays 10 coins. Two of the three choices were sent and the last attempt failed, so
    // one collection takes 110 to 130.
    EXPECT_EQ(coinsAfterCollecting(), 130);
}

TEST_F(Invite, IsNotSentAfterACancelledOrFailedLogin)
{
    press("invitePanel/invite");
    press("sandboxSheet/cancel");
    // The cancelled login left the player signed out, so the next press has to log in again, which
    // now fails.
    game.settings().set("sandbox.social", "fail");
    press("invitePanel/invite");

    EXPECT_FALSE(game.isShown("sandboxSheet"));
    EXPECT_THAT(game.events(), Not(Contains("ce_facebook_share_click")));
    EXPECT_EQ(coinsAfterCollecting(), 100);
}

TEST_F(Invite, TheBackKeyAndSharingGiveBackTheWelcomeScreen)
{
    game.pressBack();
    game.advance(0.6s);
    EXPECT_FALSE(game.isShown("invitePanel"));
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);

    press("welcome/invite");
    // Clearing the list makes sure that the events checked below come from sharing.
    game.events().clear();
    press("invitePanel/share");
    EXPECT_FALSE(game.isShown("invitePanel"));
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);
    EXPECT_THAT(game.events(), testing::IsSupersetOf({"ce_general_share_click", "c_settings_share"}));
    game.screenshot("sandbox-share");
    press("sandboxSheet/copy");
    ASSERT_EQ(game.device().sharedTexts.size(), 1);
    EXPECT_EQ(QUrl(game.device().sharedTexts[0]).host(), "127.0.0.1");
}

TEST_F(Invite, TakesThePlaceOfTheWatchPanelAndGivesBackTheScreenBelowThat)
{
    // Closing the shop brings up the watch panel, which leads to the invite panel. That takes its
    // place, so closing the invite panel goes straight to the level.
    for (const QString button :
         {"invitePanel/close", "welcome/play", "shop", "shopPanel/close", "watchPanel/invite"}) {
        press(button);
        game.advance(1s);
    }
    EXPECT_EQ(game.screen(), Screens::FacebookInvitePanel);
    EXPECT_FALSE(game.isShown("watchPanel"));

    press("invitePanel/close");
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
}
} // namespace
