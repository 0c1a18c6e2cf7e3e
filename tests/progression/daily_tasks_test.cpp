/*
 * Drives the running game through its screens and checks how the daily tasks count, pay their
 * gifts, lead to a level and start over on a new day. A test seeds the saved preferences, starts
 * the game, opens the panel from the screen that is up and reads rows, badges, coins and sounds.
 * The preferences hold both the day and the counts, so a restart carries them on, and counts
 * seeded with an earlier day are dropped once the game knows the date.
 */
#include "core/progress/game_data_controller.h"
#include "gameplay/level/level_manager.h"
#include "platform/preferences.h"
#include "support/adverts.h"
#include "support/game_driver.h"

using testing::Contains;

namespace {
/// The driver's 10 March.
constexpr int today = 69;

// Each count stands at its target, so all four gifts wait to be collected. The day must go with
// them, since the counts of an earlier day start again from nothing.
const QVariantMap allComplete = {{"DailyTaskDay", today},
                                 {"DT_FinishedLevel", 10},
                                 {"DT_FoundExtraWord", 15},
                                 {"DT_WatchedRewardedVideo", 1},
                                 {"DT_FinishedDailyPuzzle", 1}};

class DailyTasks : public GameTest {
protected:
    void openPanel()
    {
        game.tap(game.isShown("welcome") ? "welcome/dailyTasks" : "gameplay/dailyTasks");
        game.advance(2.5s);
    }

    void press(const QString& button)
    {
        game.tap("dailyTaskPanel/" + button);
        game.advance(2s);
    }

    QString progressOf(const QString& row) { return game.text(row + "/SliderText"); }

    /// Those that the task button of a screen wears.
    QStringList badges(const QString& screen)
    {
        // Filled in the order of the loop, so comparing it with a list of one also proves that the
        // other two badges are hidden.
        QStringList worn;
        for (const QString badge : {"Coins", "NotiIcon", "FinishedIcon"}) {
            if (game.isShown(screen + "/dailyTasks/" + badge))
                worn.append(badge);
        }
        return worn;
    }
};

TEST_F(DailyTasks, NewLevelsAndTheirExtraWordsCountUpToTheTargetAndReplayedOnesDoNot)
{
    // Nine of the ten levels are done, so the first solve reaches the target and the second must
    // leave the row at 10/10.
    game.playAt({.level = 3, .preferences = {{"DailyTaskDay", today}, {"DT_FinishedLevel", 9}}});
    EXPECT_EQ(badges("gameplay"), QStringList{"Coins"});
    for (int level = 0; level < 2; ++level) {
        // KEL counts once in a level although it is swiped twice, so each level adds two extra
        // words and both together make 4/15.
        for (const char* word : {"KEL", "KEL", "ELA"})
            game.swipe(word);
        game.solveLevel();
        game.tap("next");
        game.advance(1s);
        EXPECT_EQ(badges("gameplay"), QStringList{"NotiIcon"});
    }
    game.screenshot("tasks_button_in_level");
    openPanel();
    EXPECT_EQ(progressOf("levelTask"), "10/10");
    EXPECT_EQ(progressOf("extraWordTask"), "4/15");
    game.pressBack();
    game.advance(1s);
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);

    // At 10 the row would read the same whether or not the replay counted. From 2, a replay that
    // counted would show as 3/10.
    preferences().setInt("DT_FinishedLevel", 2);
    game.restart();
    game.tap("welcome/play");
    progress().setCurrentPuzzleIndex(1);
    levelManager().OpenLevel();
    game.advance(1s);
    game.swipe("MAL");
    game.solveLevel();
    game.restart();
    openPanel();
    EXPECT_EQ(progressOf("levelTask"), "2/10");
    EXPECT_EQ(progressOf("extraWordTask"), "4/15");
}

TEST_F(DailyTasks, EachGiftIsPaidOnceAndTheButtonsShowWhenAllAreCollected)
{
    game.startAt({.coins = 100, .preferences = allComplete});
    EXPECT_EQ(badges("welcome"), QStringList{"NotiIcon"});
    openPanel();
    EXPECT_THAT(game.sounds(), Contains("sparkle2"));

    int balance = 100;
    const std::pair<QString, int> gifts[] = {
        {"levelTask", 30}, {"extraWordTask", 30}, {"videoTask", 25}, {"dailyPuzzleTask", 30}};
    for (const auto& [row, gift] : gifts) {
        SCOPED_TRACE(row.toStdString());
        EXPECT_EQ(game.text(row + "/CoinText"), QString("x%1").arg(gift));
        // The point is taken beforehand, because Collect gives way to Finish once the gift is
        // taken. Both taps land on the same spot with no wait between them, and must pay one gift.
        const QPoint button = game.centreOf(&game.item(row + "/Collect"));
        for (int taps = 0; taps < 2; ++taps) {
            game.press(button);
            game.release(button);
        }
        game.advance(2s);
        EXPECT_EQ(game.coins(), balance += gift);
        EXPECT_TRUE(game.isShown(row + "/Finish"));
    }
    EXPECT_EQ(game.sounds().count("hintletterappear"), 4);
    EXPECT_EQ(badges("welcome"), QStringList{"FinishedIcon"});

    game.restart();
    EXPECT_EQ(game.savedPreferences()["DT_RewardedFoundExtraWord"], 2);
    game.sounds().clear();
    openPanel();
    EXPECT_TRUE(game.isShown("levelTask/Finish"));
    EXPECT_FALSE(game.isShown("levelTask/Collect"));
    EXPECT_EQ(game.sounds().count("hintletterappear"), 0);
    press("levelTask/Finish");
    press("close");
    game.tap("welcome/play");
    game.advance(1s);
    EXPECT_EQ(badges("gameplay"), QStringList{"FinishedIcon"});
    EXPECT_EQ(game.coins(), balance);
}

TEST_F(DailyTasks, TheVideoCountsWhenWatchedToTheEndAndItsRowNeedsOneToWatch)
{
    game.startAt({});
    openPanel();
    game.tap("videoTask/Play");
    Adverts::abandonRewarded(game);
    game.advance(2s);
    openPanel();
    EXPECT_EQ(progressOf("videoTask"), "0/1");
    game.tap("videoTask/Play");
    Adverts::finishRewarded(game);
    EXPECT_EQ(game.parametersOf("WatchRV"), (QVariantMap{{"DailyTask", 1}}));
    EXPECT_EQ(game.events().count("ce_rewarded_daily_task"), 2);

    // A gift already earned keeps its row even with no video to be had. After the change of day
    // the count is back to nothing, and the row goes because it could not be completed.
    Adverts::setNetworks(game, "fail");
    game.restart();
    openPanel();
    EXPECT_TRUE(game.isShown("videoTask/Collect"));
    EXPECT_EQ(game.coins(), 200);

    game.device().advance(24h);
    game.restart();
    openPanel();
    EXPECT_FALSE(game.isShown("videoTask"));
    game.screenshot("tasks_panel_without_video");
}

TEST_F(DailyTasks, EachPlayButtonLeadsToALevelThatCountsForItsTask)
{
    using enum PuzzleType;
    game.startAt({.level = 3});
    // Each press is made where the one before has led.
    const struct {
        QString row;
        PuzzleType leadsTo;
        bool startsLevel;
    } presses[] = {
        {"extraWordTask", RegularPuzzle, true}, {"levelTask", RegularPuzzle, false},
        {"dailyPuzzleTask", DailyPuzzle, true}, {"dailyPuzzleTask", DailyPuzzle, false},
        {"extraWordTask", DailyPuzzle, false},  {"levelTask", RegularPuzzle, true},
    };
    // The second press finds a new regular level already open and stays in it. Extra words count
    // in a daily puzzle too, so the fifth press stays as well, while the last has to leave for a
    // regular level.
    for (const auto& [row, leadsTo, startsLevel] : presses) {
        SCOPED_TRACE(row.toStdString());
        openPanel();
        // Opening the panel and the presses before may have made sounds, and a "start" must belong
        // to this press alone.
        game.sounds().clear();
        press(row + "/Play");
        EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
        EXPECT_EQ(levelManager().puzzleType, leadsTo);
        EXPECT_EQ(game.sounds().contains("start"), startsLevel);
    }
}

TEST_F(DailyTasks, AGameLeftRunningTakesUpTheNewDayAtTheSecondWaitAfterMidnight)
{
    // With 20 seconds left to midnight a wait lasts 80 seconds at most, so two minutes reach past
    // the first wait and not the second.
    game.device().setNow(QDateTime({2026, 3, 10}, {23, 59, 40}));
    game.startAt({.preferences = allComplete});
    openPanel();
    press("levelTask/Collect");

    // Each wait is the time that was left to midnight, and a minute.
    game.advance(2min);
    EXPECT_EQ(progressOf("levelTask"), "10/10");
    game.advance(30s);
    for (const QString row : {"levelTask", "extraWordTask", "dailyPuzzleTask"}) {
        EXPECT_TRUE(progressOf(row).startsWith("0/"));
        EXPECT_TRUE(game.isShown(row + "/Play"));
        EXPECT_FALSE(game.isShown(row + "/Collect") || game.isShown(row + "/Finish"));
    }
    EXPECT_EQ(badges("welcome"), QStringList{"Coins"});
    EXPECT_EQ(preferences().getInt("DailyTaskDay"), today + 1);
    EXPECT_EQ(preferences().getInt("DT_RewardedFinishedLevel"), 0);
}

TEST_F(DailyTasks, CountsMadeWithoutADateAreAddedToThoseOfTheDay)
{
    // Two words are found offline. Added to 4 of the same day they make 6, while 4 of the day
    // before are dropped and leave 2.
    const std::pair<int, QString> cases[] = {{today, "6/15"}, {today - 1, "2/15"}};
    for (const auto& [storedDay, expected] : cases) {
        game.device().isOnline = false;
        game.playAt({.preferences = {{"DailyTaskDay", storedDay}, {"DT_FoundExtraWord", 4}}});
        game.swipe("KEL");
        game.swipe("ELA");
        EXPECT_FALSE(game.isShown("gameplay/dailyTasks"));
        EXPECT_EQ(preferences().getInt("DT_FoundExtraWord"), 4);

        game.device().isOnline = true;
        game.advance(1s);
        openPanel();
        EXPECT_EQ(progressOf("extraWordTask"), expected);
        game.quit();
    }
}

TEST_F(DailyTasks, TheButtonKeepsAwayFromTutorialsAndHintsAndThePanelFromTheLevelsEnd)
{
    game.startAt({.level = 0});
    EXPECT_FALSE(game.isShown("gameplay/dailyTasks"));
    game.quit();

    game.playAt({.level = 40});
    game.tap("pickUpHint");
    EXPECT_FALSE(game.isShown("gameplay/dailyTasks"));
    game.advance(0.5s);
    game.tap("pickUpSelection/close");
    game.swipe("KALEM");
    game.swipe("KALE");
    game.advance(2s);

    // The hint completes the level, so the tap on the tasks button falls into its end and must not
    // lay the panel over the finish panel.
    game.tap("multiHint");
    openPanel();
    EXPECT_EQ(game.screen(), Screens::LevelFinishPanel);
    EXPECT_FALSE(game.isShown("dailyTaskPanel"));
}

TEST_F(DailyTasks, ThePanelFitsShortAndTallScreens)
{
    for (const int height : {960, 1200}) {
        game.windowSize = {540, height};
        // The insert replaces the values of keys that are already there, so the picture shows one
        // row to collect, two to play and one finished.
        QVariantMap day = allComplete;
        day.insert({{"DT_FoundExtraWord", 6},
                    {"DT_WatchedRewardedVideo", 0},
                    {"DT_RewardedFinishedDailyPuzzle", 2}});
        game.startAt({.coins = 1240, .preferences = day});
        game.screenshot(QString("tasks_welcome_%1").arg(height));
        openPanel();
        game.screenshot(QString("tasks_panel_%1").arg(height));
        press("close");
        EXPECT_FALSE(game.isShown("dailyTaskPanel"));
        EXPECT_EQ(game.screen(), Screens::WelcomeScreen);
        game.quit();
    }
}
} // namespace
