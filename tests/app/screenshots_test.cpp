/*
 * Plays the shipped game from its welcome screen through a level, the map and the daily tasks, and
 * takes a picture at each stop. The stops share one running game, so each step relies on the
 * screen that the step before it left open. At the end the pictures are pasted side by side into
 * one sheet.
 */
#include "gameplay/level/level_manager.h"
#include "support/game_driver.h"

#include <QPainter>

namespace {
using ShippedGame = GameTest;

/// Also makes `build/screenshots/screens.png`, of which `docs/screens.png` is a copy.
TEST_F(ShippedGame, IsPlayedFromItsWelcomeScreenToItsMapAndItsTasks)
{
    QList<QImage> screens;
    game.usesShippedContent = true;
    game.startAt({.level = 166, .coins = 1240, .score = 5318});
    screens += game.screenshot("shipped-welcome");

    game.tap("welcome/play");
    game.advance(1s);
    const QList<PuzzleWord> words = levelManager().level->PuzzleWords;
    // Swipes the second to the fourth word; the first is kept back to be traced by hand below.
    for (const PuzzleWord& word : words.mid(1, 3))
        game.swipe(word.word);
    game.advance(3s);
    const QList<QPoint> trace = game.pathOf(words.first().word.first(4));
    game.press(trace.first());
    for (const QPoint point : trace)
        game.moveTo(point);
    EXPECT_EQ(game.text("bubble"), words.first().word.first(4));
    // Taken before the release, while the bubble still holds the four traced letters.
    screens += game.screenshot("shipped-level");
    game.release(trace.last());

    game.tap("gameplay/map");
    game.settle();
    EXPECT_EQ(game.screen(), Screens::MainLevelScreen);
    screens += game.screenshot("shipped-map");

    game.pressBack();
    game.settle();
    game.tap("welcome/dailyTasks");
    game.settle();
    EXPECT_EQ(game.screen(), Screens::DailyTaskScreen);
    screens += game.screenshot("shipped-tasks");

    constexpr int gap = 12;
    const int stride = game.windowSize.width() + gap;
    // The last picture needs no gap after it: four pictures 540 wide make 4 * 552 - 12 = 2196
    // pixels.
    QImage sheet(stride * int(screens.size()) - gap, game.windowSize.height(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    for (int i = 0; i < screens.size(); ++i)
        QPainter(&sheet).drawImage(i * stride, 0, screens[i]);
    EXPECT_TRUE(sheet.save(QCoreApplication::applicationDirPath() + "/../screenshots/screens.png"));
}
} // namespace
