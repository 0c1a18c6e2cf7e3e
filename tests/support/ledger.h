#pragma once

#include "core/progress/puzzle.h"

#include <QDate>
#include <QJsonObject>

/// What a player who knows the rules expects to own. It has its own numbers and its own sums on purpose:
/// it would prove nothing if it asked the game for either.
class Ledger {
public:
    enum Hint { RandomHint, PickUpHint, MultiHint };

    int coins() const { return m_coins; }
    int score() const { return m_score; }

    bool affords(Hint hint) const;
    void useHint(Hint hint);

    /// The cells of bonus words that no hint has opened.
    void findBonusCells(int count) { m_coins += count; }
    void findExtraWord() { ++m_coins; }
    void finishLevel(const Puzzle& level);
    /// Gives the gift that the day's stars have brought on offer, or 0.
    int finishDailyPuzzle(const Puzzle& puzzle, QDate day, int stamps);
    /// The stars of a daily puzzle solved with so many stamps.
    static int starsFor(const Puzzle& puzzle, int stamps);
    void collect(int coins) { m_coins += coins; }

    /// For a bot that goes on in another process.
    QJsonObject toJson() const;
    static Ledger fromJson(const QJsonObject& json);

    /// The daily gift's coins are drawn once a day, so a gift that is offered again after the game has ended
    /// holds as many. False for coins that no gift holds, or for others than those of the day's first offer.
    bool offersDailyGift(QDate day, int coins);
    int dailyGift() const { return m_dailyGift; }

    static constexpr int sectionReward = 20;

private:
    struct HintTerms {
        int price;
        int freeUses;
    };

    int m_coins = 200;
    int m_score = 0;
    HintTerms m_hints[3] = {{40, 0}, {100, 2}, {200, 2}};
    int m_month = 0;
    int m_monthStars = 0;
    QDate m_dailyGiftDay;
    int m_dailyGift = 0;
};
