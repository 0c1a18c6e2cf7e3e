/*
 * Compares days of the year across New Year.
 */
#include "progression/daily/gift_days.h"

int daysSinceGift(int lastDayOfYear, QDate today)
{
    const int days = today.dayOfYear() - lastDayOfYear;
    // From day 364 of a 365-day year to day 2: 2 - 364 + 365 = 3.
    return days >= 0 ? days : days + today.addYears(-1).daysInYear();
}

bool continuesStreak(int lastDayOfYear, QDate today)
{
    const int day = today.dayOfYear();
    return day - 1 == lastDayOfYear || (day == 1 && (lastDayOfYear == 365 || lastDayOfYear == 366));
}
