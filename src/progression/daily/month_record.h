#pragma once

#include <QMap>

#include <array>

/// A gift of coins for reaching so many stars in a month.
struct MonthGift {
    int threshold = 0;
    int coins = 0;
};

/// The month bar is full at so many stars.
inline constexpr int fullMonthStars = 50;
/// What a star pays that the full bar has no room for.
inline constexpr int coinsPerSpareStar = 5;
inline constexpr int noGift = -1;

/// From the smallest to the largest.
std::array<MonthGift, 4> monthGifts();
/// The coins of the highest threshold that the total passes on this way, or `noGift`.
int giftBetween(int starsBefore, int starsAfter);

/// What a solved daily puzzle has brought.
struct DayResult {
    int gainedStar = 0;
    int PreTotalGainedStar = 0;
    int TotalGainedStar = 0;

    bool wasBarFull() const { return PreTotalGainedStar >= fullMonthStars; }
    int gift() const { return giftBetween(PreTotalGainedStar, TotalGainedStar); }
};

/// This month's solved days and stars, as the preference store keeps them. Nothing here saves the store.
namespace MonthRecord {
/// The stars of each solved day. Of damaged texts, the days that can be read.
QMap<int, int> starsByDay();
int totalStars();
/// Writes the two stored texts to the log.
void log();

/// Records a solved day, and notes the coins that it earns as owed.
DayResult addDay(int day, int stars);
/// For a new month. Coins that are owed stay so.
void clear();

/// Coins that stars have earned and that the result panel has yet to hand out. A game that is closed
/// before it has done so pays them at its next start.
int owedCoins();
void settleOwedCoins(int coins);
} // namespace MonthRecord
