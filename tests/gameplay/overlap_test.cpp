// What one screen or level leaves behind for the next, when the player is quicker than its animations.

#include "gameplay/screens/game_manager.h"
#include "support/daily_puzzle_player.h"

namespace {
class Overlaps : public GameTest {
protected:
    Overlaps() { game.dailyLevels = {DailyPuzzlePlayer::puzzle()}; }

    void enter(const QString& button)
    {
        game.tap("welcome/" + button);
        game.advance(1s);
    }

    void leaveLevel()
    {
        game.pressBack();
        game.advance(2s);
    }
};

TEST_F(Overlaps, ARegularLevelsDictionaryButtonDoesNotShowOnAResumedDailyPuzzle)
{
    game.startAt({.level = 20});
    enter("dailyPuzzle");
    game.swipe(DailyPuzzlePlayer::missingWord(game, false));
    leaveLevel();

    enter("play");
    game.swipe("KALE");
    game.advance(1s);
    const QQuickItem* button = &game.item("gameplay/dictionary");
    ASSERT_TRUE(game.isShown(button));
    leaveLevel();

    enter("dailyPuzzle");
    EXPECT_GT(game.shownLetters(), 0);
    EXPECT_FALSE(game.isShown(button));
}

TEST_F(Overlaps, ClosingANoticeOverAFinishedLevelOpensNoWayPastItsReward)
{
    // EL stands in the squares of ELMA, whose letters complete it as they land.
    game.levels[44].PuzzleWords.append({0, 3, "EL", false});
    game.playAt({.level = 44, .preferences = {{"isFirstTimeExtraWord", 0}}});
    game.swipe("KALEM");
    game.swipe("KALE");
    game.advance(2s);
    game.swipe("ELMA");
    game.swipe("KEL");
    ASSERT_TRUE(game.isShown("extraWordInform"));
    game.settle();
    game.tap("extraWordInform/ok");
    game.advance(1s);
    EXPECT_TRUE(game.isShown("finishPanel/collect"));
    EXPECT_TRUE(gameManager().backButtonDisabled);
}

TEST_F(Overlaps, TheDailyIntroductionsBlockEndsWithTheWelcomeScreen)
{
    game.startAt({.level = 15, .preferences = {{"isTimeToOpenDailyInformPanel", 0}}});
    ASSERT_TRUE(game.isShown("dailyIntroduction"));
    // As whatever leaves the welcome screen for the map does.
    gameManager().OpenMainLevelPanel();
    game.advance(1s);
    game.tap("settings");
    EXPECT_EQ(game.screen(), Screens::SettingsPanel);
    game.pressBack();
    EXPECT_EQ(game.screen(), Screens::MainLevelScreen);
}
} // namespace
