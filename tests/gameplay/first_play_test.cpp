/*
 * Plays the first level as a new player does, where a hand teaches the words MAÇ and ÇAM, and
 * checks what is blocked until the tutorial ends. The tests then vary the order: the second word
 * first, a restart in between, and a swipe too quick for the frames to follow.
 */
#include "core/progress/game_data_controller.h"
#include "support/game_driver.h"

namespace {
using FirstPlay = GameTest;

TEST_F(FirstPlay, TheHandTeachesBothWordsWhileEverythingElseIsBlocked)
{
    game.start();
    game.advance(1.8s);
    EXPECT_TRUE(game.isShown("tutorial/text1") && game.isShown("tutorial/hand"));
    game.screenshot("tutorial");
    game.pressBack();
    game.tap("gameplay/back");
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
    EXPECT_FALSE(game.isShown("randomHint"));

    game.swipe("MAÇ");
    EXPECT_FALSE(game.isShown("tutorial/text1") || game.isShown("tutorial/hand"));
    game.advance(1.5s);
    EXPECT_TRUE(game.isShown("tutorial/text2"));
    game.swipe("ÇAM");
    game.settle();
    EXPECT_FALSE(game.isShown("tutorial"));
    // Six is one point for each letter of the two words.
    EXPECT_EQ(game.text("finishPanel/score"), "6");
    game.screenshot("finish");

    game.tap("next");
    game.advance(1s);
    game.screenshot("second-level-notice");
    game.pressBack();
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
    game.tap("secondLevelInform/ok");
    game.pressBack();
    game.settle();
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);
    game.screenshot("welcome");
}

TEST_F(FirstPlay, ATutorialThatHasEndedNeverBlocksAgain)
{
    game.start();
    game.advance(1s);
    // The second taught word alone ends the tutorial, even though MAÇ was not found.
    game.swipe("ÇAM");
    game.pressBack();
    game.settle();
    game.tap("play");
    game.advance(2s);
    EXPECT_FALSE(game.isShown("tutorial"));
    game.tap("gameplay/back");
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);
}

TEST_F(FirstPlay, TheTutorialEndsWithItsLevelEvenIfTheSecondWordWasFoundInAnEarlierRun)
{
    game.start();
    game.advance(1s);
    game.swipe("ÇAM");
    game.restart();
    EXPECT_TRUE(game.isShown("tutorial"));
    game.solveLevel();
    game.tap("next");
    game.advance(1s);
    game.tap("secondLevelInform/ok");
    game.advance(1s);
    EXPECT_FALSE(game.isShown("tutorial"));
    game.tap("randomHint");
    game.settle();
    // A tutorial still holding on would have swallowed the tap, and no letter would show.
    EXPECT_EQ(game.shownLetters(), 1);
}

TEST_F(FirstPlay, ASwipeThatBeginsAndEndsBetweenTwoFramesCountsAsAStep)
{
    game.start();
    game.advance(1.8s);
    const QList<QPoint> path = game.pathOf("MAÇ");
    // No frame comes between these calls, so the last letter is reached only by the release, which
    // has to take it in.
    game.press(path[0]);
    game.moveTo(path[1]);
    game.release(path[2]);
    game.advance(1.5s);
    EXPECT_EQ(game.shownLetters(), 3);
    EXPECT_FALSE(game.isShown("tutorial/text1"));
    EXPECT_TRUE(game.isShown("tutorial/text2"));
}
} // namespace
