/*
 * Measures the time left until the next local midnight, to decide on and time a fresh date
 * request.
 */
#include "progression/daily/trusted_day.h"

#include "core/services/timer_controller.h"

namespace {
std::chrono::seconds timeToMidnight(const QDateTime& moment)
{
    return std::chrono::seconds(moment.secsTo(moment.date().addDays(1).startOfDay()));
}
} // namespace

bool isDateKnown()
{
    return !TimerController::instance->currentDate.isNull();
}

bool isMidnightNear(const QDateTime& moment)
{
    // At 23:40, 20 minutes are left, which is near; at 23:30 exactly it is not yet.
    return timeToMidnight(moment) < 30min;
}

Routine waitPastMidnight(QDateTime moment)
{
    co_await wait(timeToMidnight(moment) + 60s);
    TimerController& timer = *TimerController::instance;
    timer.run(timer.GetCurrentDate());
}
