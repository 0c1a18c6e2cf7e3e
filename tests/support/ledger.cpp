#include "support/ledger.h"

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
    const qsizetype words = puzzle.PuzzleWords.size();
    const int stars = (stamps >= words / 4) + (stamps >= words / 2) + (4 * stamps >= 3 * words);
    if (m_monthStars >= fullBar) {
        m_coins += stars * spareStarCoins;
        return 0;
    }

    const int before = std::exchange(m_monthStars, m_monthStars + stars);
    for (const auto& [needed, gift] : giftAtStars) {
        if (before < needed && needed <= m_monthStars)
            return gift;
    }
    return 0;
}
