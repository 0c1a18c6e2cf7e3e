#pragma once

#include <QDate>

// The last gift is remembered by its day of the year alone.

/// The days from the last gift to today, counted across New Year.
int daysSinceGift(int lastDayOfYear, QDate today);

/// Whether a gift today follows the last one without a gap.
bool continuesStreak(int lastDayOfYear, QDate today);
