#include "support/game_driver.h"
#include "support/real_program.h"

#include <csignal>
#include <thread>

using testing::Each;

namespace {
/// Where the gift's panel has its buttons, from a rehearsal.
struct GiftButtons {
    GiftButtons()
    {
        GameDriver game;
        game.offersDailyGift = true;
        game.startAt({.preferences = {{"DR_LastDOY", 1}}});
        box = game.centreOf(game.find("dailyGiftPanel/box0"));
        game.tap("dailyGiftPanel/box0");
        game.advance(3.5s);
        twice = game.centreOf(game.find("dailyGiftPanel/double"));
    }

    QPoint box;
    QPoint twice;
};

/// Starts the program, opens a box by the pointer, and kills the program once the coins are offered.
void killWithTheBoxOpen(const VirtualDisplay& display, const QDir& data, const GiftButtons& buttons,
                        const std::function<void()>& beforeTheKill = {})
{
    const int offers = countOfEvent(data, "DailyGift");
    RealProgram program({"--data-dir", data.path()}, display.environment());
    ASSERT_TRUE(repeatUntil([&] { return countOfEvent(data, "DailyGift") > offers; },
                            [&] { display.tap(buttons.box); }))
        << program.output().toStdString();
    if (beforeTheKill)
        beforeTheKill();
    program.signal(SIGKILL);
    EXPECT_EQ(program.exitCode(), -1);
}

TEST(Proof, ADailyGiftOnOfferIsTheSameAfterEachKillAndAKillDuringItsVideoPaysTheSingleGiftOnce)
{
    const GiftButtons buttons;
    // The program takes the day from this machine's clock.
    GameDriver game(QCoreApplication::applicationDirPath());
    game.offersDailyGift = true;
    game.usesShippedContent = true;
    game.device().setNow(QDateTime::currentDateTime());
    const QDate today = game.device().now().date();
    game.startAt({.level = 5, .preferences = {{"DR_LastDOY", today.addDays(-1).dayOfYear()}}});
    game.quit();

    const VirtualDisplay display;
    const QDir data = game.dataFolder();
    QList<int> offered;
    for (quint32 kill = 1; kill <= 5; ++kill) {
        killWithTheBoxOpen(display, data, buttons);
        // The driver's game reads the gift off the panel, from numbers of its own, and ends with no save.
        game.seed = kill;
        game.device().setNow(QDateTime::currentDateTime());
        game.start();
        game.settle();
        ASSERT_TRUE(game.isShown("dailyGiftPanel"));
        game.tap("dailyGiftPanel/box0");
        game.advance(3.5s);
        offered.append(game.text("dailyGiftPanel/collect").section(' ', 1).toInt());
        game.kill();
    }
    EXPECT_THAT(offered, Each(offered.first()));

    killWithTheBoxOpen(display, data, buttons, [&] {
        const int doubles = countOfEvent(data, "ce_rewarded_daily_double");
        ASSERT_TRUE(repeatUntil([&] { return countOfEvent(data, "ce_rewarded_daily_double") > doubles; },
                                [&] { display.tap(buttons.twice); }));
        // In the middle of the video.
        std::this_thread::sleep_for(1.5s);
    });
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        game.device().setNow(QDateTime::currentDateTime());
        game.start();
        game.settle();
        EXPECT_FALSE(game.isShown("dailyGiftPanel"));
        EXPECT_EQ(game.coins(), 200 + offered.first());
        game.quit();
    }
}
} // namespace
