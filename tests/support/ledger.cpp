/*
 * Keeps a player's coins, score, free hints, monthly stars and daily gift by plain sums, and
 * carries them through JSON. Callers ask affords before useHint, which does not check the balance
 * itself. A gift that finishDailyPuzzle returns is not yet in the balance, and goes there through
 * collect.
 */
#include "support/ledger.h"

#include <QJsonArray>

QJsonObject Ledger::toJson() const
{
    return {{"coins", m_coins},
            {"score", m_score},
            {"freeUses", QJsonArray{m_hints[0].freeUses, m_hints[1].freeUses, m_hints[2].freeUses}},
            {"month", m_month},
            {"monthStars", m_monthStars},
            {"dailyGiftDay", m_dailyGiftDay.toString(Qt::ISODate)},
            {"dailyGift", m_dailyGift}};
}

Ledger Ledger::fromJson(const QJsonObject& json)
{
    Ledger ledger;
    // A missing key reads as 0, not as the default of a new ledger. Hint prices are not stored and
    // come from the defaults.
    ledger.m_coins = json["coins"].toInt();
    ledger.m_score = json["score"].toInt();
    for (int hint = 0; hint < 3; ++hint)
        ledger.m_hints[hint].freeUses = json["freeUses"][hint].toInt();
    ledger.m_month = json["month"].toInt();
    ledger.m_monthStars = json["monthStars"].toInt();
    ledger.m_dailyGiftDay = QDate::fromString(json["dailyGiftDay"].toString(), Qt::ISODate);
    ledger.m_dailyGift = json["dailyGift"].toInt();
    return ledger;
}

int Ledger::starsFor(const Puzzle& puzzle, int stamps)
{
    const qsizetype words = puzzle.PuzzleWords.size();
    // The first two bounds round down and the third is exact: 10 words need 2, 5 and 8 stamps, as
    // 4 * 7 = 28 falls short of 30.
    return (stamps >= words / 4) + (stamps >= words / 2) + (4 * stamps >= 3 * words);
}

bool Ledger::offersDailyGift(QDate day, int coins)
{
    if (coins < 20 || coins > 50 || coins % 5 != 0)
        return false;
    // The first valid offer of a day sets the amount: after 35, an offer of 40 on the same day is
    // refused.
    if (std::exchange(m_dailyGiftDay, day) != day)
        m_dailyGift = coins;
    return coins == m_dailyGift;
}

bool Ledger::affords(Hint hint) const
{
    return m_hints[hint].freeUses > 0 || m_coins >= m_hints[hint].price;
}

void Ledger::useHint(Hint hint)
{
    if (m_hints[hint].freeUses > 0)
        --m_hints[hint].freeUses;
    else
        m_coins -= m_hints[hint].price;
}

void Ledger::finishLevel(const Puzzle& level)
{
    for (const PuzzleWord& word : level.PuzzleWords)
        m_score += word.length();
}

int Ledger::finishDailyPuzzle(const Puzzle& puzzle, QDate day, int stamps)
{
    constexpr std::pair<int, int> giftAtStars[] = {{5, 25}, {15, 50}, {30, 100}, {50, 500}};
    constexpr int fullBar = 50;
    constexpr int spareStarCoins = 5;

    if (std::exchange(m_month, day.month()) != day.month())
        m_monthStars = 0;
    const int stars = starsFor(puzzle, stamps);
    if (m_monthStars >= fullBar) {
        m_coins += stars * spareStarCoins;
        return 0;
    }

    // At most three stars come at once and the bounds lie further apart, so no more than one is
    // crossed. From 13, three stars reach 16, pass 15 and bring 50.
    const int before = std::exchange(m_monthStars, m_monthStars + stars);
    for (const auto& [needed, gift] : giftAtStars) {
        if (before < needed && needed <= m_monthStars)
            return gift;
    }
    return 0;
}
