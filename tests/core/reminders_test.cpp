/*
 * Checks the notifications that the game schedules when it is paused and withdraws when it is
 * resumed. One comes weekly, on Saturdays, and one comes once, about two days after the player
 * leaves. The fixture sets the texts as remote values before the game starts, so the tests know
 * which ones can appear, and it moves the device's clock to choose the moment of leaving.
 */
#include "core/progress/game_data_controller.h"
#include "core/services/tunables.h"
#include "support/game_driver.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {
/// A moment of March 2026, in which the 14th is a Saturday.
QDateTime march(int day, int hour = 18, int minute = 55)
{
    return {{2026, 3, day}, {hour, minute}};
}

class LocalReminders : public GameTest {
protected:
    LocalReminders()
    {
        game.setRemoteValues({{"noti_type_1", "*** bekler--*** özler"},
                              {"noti_type_2", "Dene: ***"},
                              {"noti_type_3", "Hediye"}});
    }

    QList<Notification> leaveAt(const QDateTime& now)
    {
        // The resume withdraws what the last call scheduled, and the clock must be set before the
        // pause, because the fire times are worked out there.
        game.resume();
        game.device().setNow(now);
        game.pause();
        return game.reminders();
    }

    /// Every text that the weekly reminder takes in many tries.
    QSet<QString> weeklyTexts(const QDateTime& now)
    {
        QSet<QString> texts;
        for (int attempt = 0; attempt < 40; ++attempt)
            texts.insert(leaveAt(now).value(0).text);
        return texts;
    }
};

TEST_F(LocalReminders, OneComesOnSaturdayAndOneInTwoDays)
{
    game.startAt({});
    // A one-off due on the same Saturday moves on by a day: leaving on the 12th gives the 15th,
    // not the 14th. At 18:54 on a Saturday the weekly one still comes that day, at 18:57 a week
    // later.
    const std::tuple<QDateTime, int, int> cases[] = {
        {march(11, 15, 0), 14, 13},  {march(12, 15, 0), 14, 15},  {march(13, 23, 0), 14, 15},
        {march(14, 18, 54), 14, 16}, {march(14, 18, 57), 21, 16}, {march(14, 20, 0), 21, 16},
    };
    for (const auto& [now, saturday, oneOff] : cases) {
        SCOPED_TRACE(now.toString().toStdString());
        const QList<Notification> reminders = leaveAt(now);
        ASSERT_EQ(reminders.size(), 2);
        EXPECT_EQ(reminders[0].fireTime, march(saturday));
        EXPECT_EQ(reminders[1].fireTime, march(oneOff));
    }
}

TEST_F(LocalReminders, TheyNameTheCityOrAGiftThatWillBeThere)
{
    game.startAt({.level = 12});
    EXPECT_THAT(weeklyTexts(march(10)), UnorderedElementsAre("İSTANBUL bekler", "İSTANBUL özler", "Hediye"));
    // Saturday's reminder is now less than a day away, and the gift is no longer among the texts.
    EXPECT_THAT(weeklyTexts(march(13, 19)), UnorderedElementsAre("İSTANBUL bekler", "İSTANBUL özler"));

    progress().setCurrentPuzzleIndex(-1);
    EXPECT_THAT(weeklyTexts(march(13, 19)), UnorderedElementsAre("MOSKOVA bekler", "MOSKOVA özler"));

    tunables().noti_type_1 = "--";
    tunables().noti_type_3.clear();
    EXPECT_THAT(leaveAt(march(10)), IsEmpty());
}

TEST_F(LocalReminders, TheWeeklyOneNamesTheShortestWordMissingFromTheRegularRecord)
{
    game.playAt({.level = 12});
    game.swipe("KALEM");
    EXPECT_THAT(weeklyTexts(march(10)), ElementsAre("Dene: \"KALE\""));

    // As a daily puzzle would leave the lists in memory.
    progress().foundPuzzleWordIndexes = {1, 2, 6};
    EXPECT_THAT(weeklyTexts(march(10)), ElementsAre("Dene: \"KALE\""));
}

TEST_F(LocalReminders, TheyAreShownWhenDueUntilThePlayerReturns)
{
    game.startAt({});
    leaveAt(march(10, 12));
    // The last jump passes both the 21st and the 28th but shows only one more weekly reminder. The
    // next is then due a week after the 28th.
    const std::pair<QDateTime, int> shownBy[] = {
        {march(12, 18, 54), 0}, {march(12), 1}, {march(14), 2}, {march(20), 2}, {march(31), 3}};
    for (const auto& [now, count] : shownBy) {
        game.device().setNow(now);
        EXPECT_EQ(game.shownReminders().size(), count) << now.toString().toStdString();
    }
    ASSERT_EQ(game.reminders().size(), 1);
    EXPECT_EQ(game.reminders().first().fireTime, march(28).addDays(7));

    game.resume();
    EXPECT_THAT(game.shownReminders(), IsEmpty());
    EXPECT_THAT(game.reminders(), IsEmpty());
}
} // namespace
