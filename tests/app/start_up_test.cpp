#include "support/game_driver.h"

namespace {
using StartUp = GameTest;

TEST_F(StartUp, TheLoadingScreenGivesWayToMainAfterASecond)
{
    game.launch();
    game.advance(1s);
    EXPECT_TRUE(game.isShown("loadingBar"));
    game.screenshot("loading");
    game.advance(0.1s);
    EXPECT_EQ(scenes().activeName(), "Main");
    EXPECT_FALSE(game.find("loadingBar"));
}
} // namespace
