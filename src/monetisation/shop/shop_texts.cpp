/*
 * Builds the Turkish texts for a pack's bonus and for a countdown from plain values, without
 * touching any state.
 */
#include "monetisation/shop/shop_texts.h"

#include "core/services/culture.h"

QString bonusText(int coinGroup, PackValue pack, PackValue smallest)
{
    // These values are divisors further down, so an unknown price gives an empty text instead of a
    // division by zero.
    if (pack.price <= 0 || smallest.price <= 0 || smallest.coins <= 0)
        return {};
    const float coinPrice = smallest.price / float(smallest.coins);
    const float bonus = coinPrice * ((float(pack.coins) - coinPrice * pack.price) / pack.price) - 1;
    return percentage(bonus) + (coinGroup == 2 ? " Fazla" : " Fazla +");
}

QString remainingTimeText(Seconds remaining)
{
    using namespace std::chrono;
    // A time that has run out shows as zeros. 183845.9 seconds become 183845, which is 2 days, 3
    // hours, 4 minutes and 5 seconds.
    const seconds whole = std::max(floor<seconds>(remaining), 0s);
    const days wholeDays = floor<days>(whole);
    const hh_mm_ss rest(whole - wholeDays);
    const auto padded = [](auto part) { return QString::number(part.count()).rightJustified(2, '0'); };
    return QString("KALAN SÜRE : %1 Gün %2 saat %3 dk %4 sn")
        .arg(padded(wholeDays), padded(rest.hours()), padded(rest.minutes()), padded(rest.seconds()));
}
