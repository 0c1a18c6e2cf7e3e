#include "core/progress/reminders.h"

#include "core/core_links.h"
#include "core/progress/game_data_controller.h"
#include "core/services/tunables.h"
#include "engine/random.h"
#include "platform/device.h"
#include "platform/notifications.h"
#include "platform/platform.h"

namespace {
constexpr std::chrono::days week(7);

/// The reminders' hour on that day, or a week later when it is past.
QDateTime eveningOf(QDate day, const QDateTime& now)
{
    const QDateTime evening(day, {18, 55});
    return evening > now ? evening : evening.addDays(week.count());
}

/// One of the tunable's lines, about the subject. Empty when there is none.
QString anyLineOf(const QString& lines, const QString& subject = {})
{
    const QStringList pieces = lines.split('-', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? QString() : Random::pick(pieces).replace("***", subject);
}

/// The first of the shortest words still missing in the regular level, once the player has found one.
QString wordToTry()
{
    const auto record = PuzzleRecord::read(PuzzleType::RegularPuzzle, progress().puzzleList);
    if (!record || record->foundWords.isEmpty())
        return {};
    const QList<PuzzleWord>& words = progress().puzzleList.at(record->puzzleIndex).PuzzleWords;
    QString shortest;
    for (int index = 0; index < words.size(); ++index) {
        const bool isShorter = shortest.isEmpty() || words[index].length() < shortest.size();
        if (isShorter && !record->foundWords.contains(index))
            shortest = words[index].word;
    }
    return shortest;
}

/// The gift is promised only for a time when a new one will be there.
QString giftOrCityLine(std::chrono::milliseconds timeToGo)
{
    if (Random::range(0, 2) == 0 && timeToGo >= 24h)
        return anyLineOf(tunables().noti_type_3);
    const QList<Puzzle>& puzzles = progress().puzzleList;
    const Puzzle current = puzzles.value(progress().currentPuzzleIndex().Value(), puzzles.last());
    return anyLineOf(tunables().noti_type_1, current.puzzleUpperDisplay);
}

void send(const QString& text, const QDateTime& fireTime, std::chrono::days repeatInterval = {})
{
    if (text.isEmpty())
        return;
    platform().notifications->send({.title = "Duveru Tirvalo",
                                    .text = text,
                                    .smallIcon = "icon_small",
                                    .largeIcon = "icon_large",
                                    .fireTime = fireTime,
                                    .repeatInterval = repeatInterval},
                                   Reminders::NOTIFICATION_CHANNEL_ID);
}
} // namespace

void Reminders::SetNotification()
{
    if (!coreLinks().areRemindersAllowed())
        return;
    const QDateTime now = platform().device->now();
    SetRepeatNotification(now);
    SetNextDayNotification(now);
}

void Reminders::CancelAllNotifications()
{
    platform().notifications->cancelAll();
}

void Reminders::SetRepeatNotification(const QDateTime& now)
{
    const QDateTime fireTime = GetClosestSaturday(now);
    const QString word = wordToTry();
    send(word.isEmpty() ? giftOrCityLine(fireTime - now)
                        : anyLineOf(tunables().noti_type_2, '"' + word + '"'),
         fireTime, week);
}

void Reminders::SetNextDayNotification(const QDateTime& now)
{
    const QDateTime fireTime = GetNextNotificationTime(now);
    send(giftOrCityLine(fireTime - now), fireTime);
}

QDateTime Reminders::GetClosestSaturday(const QDateTime& now)
{
    QDate day = now.date();
    while (day.dayOfWeek() != Qt::Saturday)
        day = day.addDays(1);
    return eveningOf(day, now);
}

QDateTime Reminders::GetNextNotificationTime(const QDateTime& now)
{
    // Two days after a Thursday, the weekly reminder is due.
    const int skip = now.date().dayOfWeek() == Qt::Thursday ? 1 : 0;
    return eveningOf(now.date().addDays(qint64(tunables().next_notification_day_count) + skip), now);
}
