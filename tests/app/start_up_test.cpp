/*
 * Steps the game through its launch in small advances and looks at the active scene, the log, the
 * sounds played and where the logo's parts stand. The loading screen is tested from launch(), the
 * logo from start().
 */
#include "core/progress/game_data_controller.h"
#include "support/game_driver.h"

namespace {
using StartUp = GameTest;

TEST_F(StartUp, TheLoadingScreenGivesWayToMainAfterASecond)
{
    game.launch();
    game.advance(1s);
    EXPECT_TRUE(game.isShown("loadingBar"));
    game.screenshot("loading");
    // Only 1.1 s after the launch has the scene changed, so both sides of the switch are pinned
    // down.
    game.advance(0.1s);
    EXPECT_EQ(scenes().activeName(), "Main");
    EXPECT_FALSE(game.find("loadingBar"));
}

TEST_F(StartUp, TheMainSceneIsMadeBehindTheLoadingScreenButWakesOnlyWhenItGivesWay)
{
    game.launch();
    game.advance(1s);
    EXPECT_NE(frameLoop().components().find<GameDataController>(), nullptr);
    EXPECT_FALSE(game.log.contains("SoundManager Awake"));
    EXPECT_THAT(game.sounds(), testing::IsEmpty());
    EXPECT_FALSE(game.isShown("gameplay"));

    game.advance(0.1s);
    // Counting the lines, where contains() would do for one, also catches a second awakening.
    EXPECT_EQ(game.log.lines().filter("SoundManager Awake").size(), 1);
    EXPECT_EQ(scenes().activeName(), "Main");
}

TEST_F(StartUp, TheLogoComesTogetherOnTheWelcomeScreenWithItsSounds)
{
    // Starts, quits and starts again, so that this is not a first launch, whose sounds differ. The
    // list is cleared in between to hold the second start alone.
    game.startAt({});
    game.quit();
    game.sounds().clear();
    game.start();
    const Node& word = game.item<Node>("logo/upperWord");
    const Node& plane = game.item<Node>("logo/aeroplane");
    game.advance(0.4s);
    // Below zero is still left of the canvas, 0.4 s into the start.
    EXPECT_LT(word.canvasPosition().x(), 0);
    EXPECT_LT(plane.canvasPosition().x(), 0);

    game.advance(2.5s);
    EXPECT_NEAR(word.canvasPosition().x(), 540, 1);
    EXPECT_GT(plane.canvasPosition().x(), 540);
    EXPECT_EQ(plane.angle(), -90);
    EXPECT_THAT(game.sounds(), testing::ElementsAre("bgmusic", "moveword", "flyby"));
    EXPECT_EQ(game.audio().channels["effects"].playing, "");
}

TEST_F(StartUp, AFirstLaunchPutsTheLogoTogetherUnheard)
{
    game.start();
    game.settle();
    EXPECT_THAT(game.sounds(), testing::ElementsAre("ISTANBUL", "pop"));
    EXPECT_EQ(game.item<Node>("logo/aeroplane").angle(), -90);
}
} // namespace
