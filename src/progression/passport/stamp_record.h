#pragma once

#include <QString>

/// Which cities are stamped in the passport, and when. Nothing ever removes a stamp.
namespace StampRecord {
/// Empty for a city that is not stamped.
QString dateOf(const QString& city);
/// Records today as the city's date.
void setCityAsStamped(const QString& city);
/// Today by the device's clock, as that city's border guards write it.
QString GetFormattedDate(const QString& city);
} // namespace StampRecord
