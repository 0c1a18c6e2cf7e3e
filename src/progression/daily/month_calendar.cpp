/*
 * Builds the month's grid by spawning blanks and then one item per day, filled from the stored
 * record. SetCalendar leaves the grid hidden at full scale, and popIn then shows it growing from
 * nothing.
 */
#include "progression/daily/month_calendar.h"

#include "core/services/culture.h"
#include "engine/spawn.h"
#include "engine/tween.h"
#include "progression/daily/calendar_item.h"
#include "progression/daily/month_record.h"

namespace {
int blanksBefore(QDate firstOfMonth)
{
    constexpr int daysPerWeek = 7;
    // Adding 7 keeps the remainder from going negative. For a month that starts on Wednesday (3),
    // a week from Monday (1) gives 2 blanks, and a week from Sunday (7) gives 3.
    return (firstOfMonth.dayOfWeek() - QLocale().firstDayOfWeek() + daysPerWeek) % daysPerWeek;
}
} // namespace

QString monthName(QDate date)
{
    return turkishUpper(QLocale("tr_TR").standaloneMonthName(date.month()));
}

void MonthCalendar::SetCalendar(QDate today)
{
    // A popIn still running would go on changing the scale that is reset here.
    tween::cancel(this);
    hide();
    setScale(1);
    ClearCalendar();
    MonthRecord::log();
    const QMap<int, int> stars = MonthRecord::starsByDay();

    for (int blank = blanksBefore({today.year(), today.month(), 1}); blank > 0; --blank)
        spawn(CalendarItemPrefab, CalendarContainer)->setScale(0);

    for (int day = 1; day <= today.daysInMonth(); ++day) {
        auto* item = spawn<CalendarItem>(CalendarItemPrefab, CalendarContainer);
        item->setObjectName(QString("day %1").arg(day));
        // Kept apart from the stars, because a solved day may have 0 of them, just as an unsolved
        // day reads.
        item->isplayed = stars.contains(day);
        item->GainedStar = stars.value(day);
        item->NowDayofMonth = today.day();
        item->ItemDayofMonth = day;
    }
}

void MonthCalendar::ClearCalendar()
{
    destroyChildren(CalendarContainer);
}

void MonthCalendar::popIn()
{
    setScale(0);
    show();
    tween::scale(this, 1, 0.3s).ease(Ease::OutBack);
}
