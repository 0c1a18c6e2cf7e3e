/*
 * Keeps one preference for each city, holding the date as finished text, so a later change of
 * format leaves saved dates as they were and an empty string means that there is no stamp.
 */
#include "progression/passport/stamp_record.h"

#include "platform/device.h"
#include "platform/preferences.h"

#include <QLocale>

namespace {
QString keyOf(const QString& city)
{
    return "Stamped-" + city;
}
} // namespace

QString StampRecord::dateOf(const QString& city)
{
    return preferences().getString(keyOf(city));
}

void StampRecord::setCityAsStamped(const QString& city)
{
    preferences().setString(keyOf(city), GetFormattedDate(city));
}

QString StampRecord::GetFormattedDate(const QString& city)
{
    constexpr auto spacedOut = "d MMM         yyyy";
    static const QHash<QString, QString> formats = {
        {"PARIS", "dd-MM-yyyy"}, {"MOSCOW", spacedOut}, {"SAN FRANCISCO", spacedOut},
        {"NEW YORK", spacedOut}, {"ARGA", "MMM yyyy"},
    };
    // The fixed locale keeps month names English whatever the device's language. City names must
    // match exactly, capitals included, or the numeric default applies.
    return QLocale("en-US").toString(platform().device->now().date(), formats.value(city, "dd.MM.yyyy"));
}
