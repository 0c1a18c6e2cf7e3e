// The daily puzzle, the tasks and the gift together.

#include "gameplay/level/level_manager.h"
#include "platform/preferences.h"
#include "progression/daily/calendar_item.h"
#include "support/adverts.h"
#include "support/daily_puzzle_player.h"

namespace {
class DailyFeatures : public GameTest {
protected:
    DailyFeatures()
    {
        game.offersDailyGift = true;
        for (int index = 0; index < game.dailyLevels.size(); ++index) {
            game.dailyLevels[index] = DailyPuzzlePlayer::puzzle();
            // The name is the place in the list, so an opened level tells which entry the date
            // picked.
            game.dailyLevels[index].puzzleName = QString::number(index);
        }
    }

    void tapAndWait(const QString& path, Seconds time = 1s)
    {
        game.tap(path);
        game.advance(time);
    }

    /// Presses "TOPLA 25", and gives the 25.
    int collect(const QString& button)
    {
        // The amount is read before the tap that collects it.
        const int coins = game.text(button).section(' ', 1).toInt();
        tapAndWait(button, 2s);
        return coins;
    }

    int takeDailyGift()
    {
        tapAndWait("dailyGiftPanel/box1", 3s);
        const int coins = collect("dailyGiftPanel/collect");
        EXPECT_THAT(coins, testing::AnyOf(20, 25, 30, 35, 40, 45, 50));
        return coins;
    }

    /// Solves the puzzle with one extra word. Gives the month's gift that it brought, or 0.
    int solveDailyPuzzle(int stars)
    {
        // This word is not in the grid. It pays one coin and moves the extra word task on by one.
        game.swipe("KALEM");
        DailyPuzzlePlayer::solveFor(game, stars);
        game.advance(12s);
        return game.isShown("dailyResult/gift") ? collect("dailyResult/gift/collect") : 0;
    }

    /// The stars of the days that the calendar shows as played.
    QMap<int, int> calendar(QDate month)
    {
        QMap<int, int> played;
        for (int day = 1; day <= month.daysInMonth(); ++day) {
            const auto& cell = game.item<CalendarItem>(QString("calendar/day %1").arg(day));
            if (cell.isplayed)
                played[day] = cell.GainedStar;
        }
        return played;
    }
};

// Plays 35 days, from 29 November to 2 January, and keeps its own books of coins, streak, month's
// stars and played days beside the game. Each day has a morning with the gift and the puzzle, and
// an evening after a restart. A wrong amount on one day stops the loop, since the later sums would
// be wrong as well.
TEST_F(DailyFeatures, FiveWeeksAcrossAMonthsAndAYearsEndAddUp)
{
    const QDate firstDay(2026, 11, 29);
    const QDate dayOff(2026, 12, 15);
    const int starsByWeekday[] = {3, 2, 3, 1, 3, 0, 3}; // from Monday
    // The days on which the month's stars pass a threshold. In December the 1st and 2nd bring 2 +
    // 3 = 5 stars and the gift of 25. The 7th reaches 15, the 14th 30, and the 25th goes from 49
    // to 52.
    const QMap<QDate, int> monthGifts = {{{2026, 11, 30}, 25},
                                         {{2026, 12, 2}, 25},
                                         {{2026, 12, 7}, 50},
                                         {{2026, 12, 14}, 100},
                                         {{2026, 12, 25}, 500}};
    int balance = 200;
    int streak = 0;
    int monthStars = 0;
    QMap<int, int> played;

    game.device().setNow({firstDay, {9, 0}});
    game.startAt({.level = 3, .coins = balance});
    for (QDate date = firstDay; date < firstDay.addDays(35) && !HasFailure(); date = date.addDays(1)) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        // The game is not opened at all on this day, so the gift of 16 December starts a streak of
        // 1.
        if (date == dayOff) {
            streak = 0;
            continue;
        }
        // Stars and calendar begin again with each month, while balance and streak run on.
        if (date.day() == 1) {
            monthStars = 0;
            played.clear();
        }

        // The morning: the gift, fresh tasks and the day's puzzle.
        if (date != firstDay) {
            // The clock moves before the restart, so that the game starts on the new date.
            game.device().setNow({date, {9, 0}});
            game.restart();
            balance += takeDailyGift();
            ++streak;
        }
        EXPECT_EQ(preferences().getInt("DR_LastRewardDay"), streak);
        EXPECT_EQ(game.text("dailyPuzzle/Day"), QString::number(date.day()));
        tapAndWait("welcome/dailyTasks");
        EXPECT_EQ(game.text("extraWordTask/SliderText"), "0/15");
        tapAndWait("dailyPuzzleTask/Play");
        // 29 November is day 333, and 333 % 7 = 4. On 1 January the count falls back to 1.
        EXPECT_EQ(levelManager().level->puzzleName, QString::number(date.dayOfYear() % 7));

        const int stars = played[date.day()] = starsByWeekday[date.dayOfWeek() - 1];
        EXPECT_EQ(solveDailyPuzzle(stars), monthGifts.value(date));
        // One coin is for the extra word, the rest is the month's gift, if there was one.
        balance += 1 + monthGifts.value(date);
        // The day that fills the bar still adds all its stars, as 49 + 3 = 52. From the next day
        // on each star pays 5 coins instead, so the 3 stars of 27 December bring 15.
        if (monthStars < 50)
            monthStars += stars;
        else
            balance += 5 * stars;
        EXPECT_EQ(game.coins(), balance);

        // The evening: all of it is still there, and nothing comes twice.
        game.device().setNow({date, {21, 0}});
        game.restart();
        EXPECT_FALSE(game.isShown("dailyGiftPanel"));
        tapAndWait("welcome/dailyPuzzle");
        // The whole month is compared, so a day lost or marked by mistake shows up too.
        EXPECT_EQ(calendar(date), played);
        EXPECT_EQ(game.text("monthBar/total"), QString::number(monthStars));
        tapAndWait("dailyResult/close");

        tapAndWait("welcome/dailyTasks", 2.5s);
        EXPECT_EQ(game.text("extraWordTask/SliderText"), "1/15");
        tapAndWait("dailyPuzzleTask/Collect", 2s);
        balance += 30;
        // The video task is played on Sundays only and adds 25 to the day's 30.
        if (date.dayOfWeek() == Qt::Sunday) {
            game.tap("videoTask/Play");
            Adverts::finishRewarded(game);
            tapAndWait("welcome/dailyTasks", 2.5s);
            tapAndWait("videoTask/Collect", 2s);
            balance += 25;
        }
        EXPECT_EQ(game.coins(), balance);
    }
    EXPECT_EQ(game.text("dailyPuzzle/Month"), "OCAK");
    // 16 days in December and 2 in January. The skipped 15th cut off what came before.
    EXPECT_EQ(preferences().getInt("DR_LastRewardDay"), 18) << "from 16 December to 2 January";
}

TEST_F(DailyFeatures, WithoutADateTheLevelsPlayOnAndTheyAllAppearWhenItArrives)
{
    game.device().isOnline = false;
    // Day 68 is 9 March, the day before the driver's date, so a gift is due as soon as the date is
    // known.
    game.startAt({.level = 3, .preferences = {{"DR_LastDOY", 68}}});
    for (const QString feature : {"welcome/dailyPuzzle", "welcome/dailyTasks", "dailyGiftPanel"})
        EXPECT_FALSE(game.isShown(feature)) << feature.toStdString();

    tapAndWait("welcome/play");
    game.solveLevel();
    tapAndWait("next");
    EXPECT_EQ(game.text("levelName"), "GALATA 5");
    EXPECT_FALSE(game.isShown("gameplay/dailyTasks"));
    tapAndWait("gameplay/back");

    game.device().isOnline = true;
    ASSERT_TRUE(game.advanceUntil([&] { return game.isShown("dailyGiftPanel"); }, 90s));
    game.advance(1s);
    const int gift = takeDailyGift();
    // 200 is the balance that the game starts with here, so the level solved offline paid no
    // coins.
    EXPECT_EQ(game.coins(), 200 + gift);
    EXPECT_EQ(game.text("dailyPuzzle/Day"), "10");
    tapAndWait("welcome/dailyTasks");
    // The level solved before the date was known counts for the task all the same.
    EXPECT_EQ(game.text("levelTask/SliderText"), "1/10");
    tapAndWait("dailyTaskPanel/close");
    tapAndWait("welcome/dailyPuzzle");
    EXPECT_TRUE(game.isShown("stampBar"));
}
} // namespace
