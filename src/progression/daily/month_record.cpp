/*
 * Keeps the solved days and their stars as two comma-separated texts matched by position, beside a
 * star total and a count of owed coins. addDay updates all four, and settleOwedCoins later brings
 * the debt down.
 */
#include "progression/daily/month_record.h"

#include "core/services/tunables.h"
#include "core/storage/masked_preferences.h"
#include "engine/log.h"
#include "platform/preferences.h"

#include <QStringList>

namespace {
constexpr auto daysKey = "DailyPuzzlePlayedDays";
constexpr auto starsKey = "DailyPuzzleGainedStars";
constexpr auto totalKey = "TotalGainedStar";
constexpr auto owedKey = "DailyPuzzleOwedCoins";

struct SolvedDay {
    int day = 0;
    int stars = 0;
};

QStringList piecesOf(const QString& key)
{
    return preferences().getString(key).split(',', Qt::SkipEmptyParts);
}

/// Of stars or coins. One that no play can reach reads as 0.
int countOf(const QString& key)
{
    const int count = MaskedPreferences::getInt(key);
    // Stopping at half the range leaves room to add a day's stars or coins without overflow.
    return count >= 0 && count <= std::numeric_limits<int>::max() / 2 ? count : 0;
}

/// In solving order. A day whose stars cannot be read has none.
QList<SolvedDay> readDays()
{
    const QStringList days = piecesOf(daysKey);
    const QStringList stars = piecesOf(starsKey);
    QList<SolvedDay> solved;
    for (qsizetype i = 0; i < days.size(); ++i) {
        // The index moves on past a dropped day too, so later days keep their own stars.
        if (const int day = days[i].toInt(); day > 0)
            solved.append({day, stars.value(i).toInt()});
    }
    return solved;
}

void writeDays(const QList<SolvedDay>& solved)
{
    QString days;
    QString stars;
    for (const SolvedDay& entry : solved) {
        // Day 3 and then day 7 are stored as ",3,7"; piecesOf skips the empty piece before the
        // first comma.
        days += QString(",%1").arg(entry.day);
        stars += QString(",%1").arg(entry.stars);
    }
    preferences().setString(daysKey, days);
    preferences().setString(starsKey, stars);
}
} // namespace

std::array<MonthGift, 4> monthGifts()
{
    return {{{5, tunables().DailyPuzzleGift1CoinCount},
             {15, tunables().DailyPuzzleGift2CoinCount},
             {30, tunables().DailyPuzzleGift3CoinCount},
             {fullMonthStars, tunables().DailyPuzzleGift4CoinCount}}};
}

int giftBetween(int starsBefore, int starsAfter)
{
    int coins = noGift;
    for (const MonthGift& gift : monthGifts()) {
        // Going from 14 to 15 stars passes the threshold of 15, but 15 to 17 does not pay it
        // again. A later match replaces an earlier one, so the order of monthGifts makes the
        // highest win.
        if (starsBefore < gift.threshold && gift.threshold <= starsAfter)
            coins = gift.coins;
    }
    return coins;
}

QMap<int, int> MonthRecord::starsByDay()
{
    QMap<int, int> stars;
    for (const SolvedDay& entry : readDays()) {
        // Should a day be stored twice, its first entry counts.
        if (!stars.contains(entry.day))
            stars.insert(entry.day, entry.stars);
    }
    return stars;
}

int MonthRecord::totalStars()
{
    return countOf(totalKey);
}

void MonthRecord::log()
{
    for (const char* key : {daysKey, starsKey})
        Log::info(preferences().getString(key));
}

DayResult MonthRecord::addDay(int day, int stars)
{
    // Written afresh, so that the new day and its stars are a pair even after damaged texts.
    writeDays(readDays() << SolvedDay{day, stars});

    DayResult result{stars, totalStars(), totalStars()};
    // A full bar keeps its total, and the stars turn into coins below: 3 stars pay 15. From 48, 3
    // stars make 51 and pay the last gift alone, with nothing extra for the star above 50.
    if (!result.wasBarFull())
        result.TotalGainedStar += stars;
    MaskedPreferences::setInt(totalKey, result.TotalGainedStar);

    // The max turns noGift, which is -1, into 0, so that a day without a gift leaves the debt as
    // it was.
    const int coins = result.wasBarFull() ? stars * coinsPerSpareStar : std::max(result.gift(), 0);
    MaskedPreferences::setInt(owedKey, owedCoins() + coins);
    return result;
}

void MonthRecord::clear()
{
    writeDays({});
    MaskedPreferences::setInt(totalKey, 0);
}

int MonthRecord::owedCoins()
{
    return countOf(owedKey);
}

void MonthRecord::settleOwedCoins(int coins)
{
    MaskedPreferences::setInt(owedKey, std::max(owedCoins() - coins, 0));
}
