/*
 * Checks that no score is reported until the player has signed in through the leaderboard button,
 * that a restart keeps the sign-in, and that a failing service is logged.
 */
#include "support/panel_fixture.h"

namespace {
class Leaderboard : public PanelTest {
protected:
    // Begins at the welcome screen and returns to it by a restart.
    void solveALevel()
    {
        game.tap("welcome/play");
        game.advance(1s);
        game.solveLevel();
        game.restart();
    }
};

TEST_F(Leaderboard, TheFirstPressSignsInAndLaterScoresAreReported)
{
    game.startAt({.level = 11, .score = 1000});
    EXPECT_TRUE(game.log.contains("++++++++++++++++++ Authentication failed"));
    solveALevel();
    EXPECT_FALSE(game.log.contains("Update Score"));

    press("welcome/leaderboard");
    press("sandboxSheet/mehmet");
    EXPECT_FALSE(game.isShown("sandboxSheet"));
    EXPECT_THAT(game.events(), testing::Contains("ce_leaderboard_click"));

    // The restart signs in silently.
    solveALevel();
    press("welcome/leaderboard");
    // The 1000 points of the start plus those of the solved levels, with the Turkish thousands
    // point.
    EXPECT_EQ(game.text("sandboxSheet/text"), "1. Mehmet Deneme: 1.026 puan");
    game.screenshot("sandbox-leaderboard");
    press("sandboxSheet/close");

    game.settings().set("sandbox.games", "fail");
    solveALevel();
    EXPECT_TRUE(game.log.contains("Update Score Fail"));
}
} // namespace
