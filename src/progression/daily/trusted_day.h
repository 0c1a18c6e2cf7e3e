#pragma once

#include "engine/routine.h"

#include <QDateTime>

// What the day checks of the daily features share.

/// Whether the trusted date has been read yet.
bool isDateKnown();

/// Whether a day check at that moment is to be run again after midnight.
bool isMidnightNear(const QDateTime& moment);

/// Waits from that moment until a minute past midnight, and asks for a fresh date. It does not wait for
/// the answer, so the next check still reads the old date, and the one after it takes up the new day.
Routine waitPastMidnight(QDateTime moment);
