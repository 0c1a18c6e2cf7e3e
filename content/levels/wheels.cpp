#include "wheels.h"

#include "tools/words/letters.h"

#include <algorithm>
#include <set>

namespace levels {
namespace {

/// How much the order shows: read from the top, round the wheel from elsewhere, or round it backwards.
int giveaway(const QString& order, const QStringList& words)
{
    const QString round = order + order;
    QString backwards = round;
    std::ranges::reverse(backwards);

    int shown = 0;
    for (const QString& word : words) {
        const int weight =
            (order == word ? 100 : 0) + (round.contains(word) ? 2 : 0) + backwards.contains(word);
        shown += weight * int(word.size() * word.size());
    }
    return shown;
}

} // namespace

QList<Wheel> wheelsOf(const QStringList& pool)
{
    std::set<QString> letterSets;
    for (const QString& word : pool)
        letterSets.insert(sortedLetters(word));

    QList<Wheel> wheels;
    for (const QString& letters : letterSets) {
        Wheel& wheel = wheels.emplace_back(letters, QStringList());
        std::ranges::copy_if(pool, std::back_inserter(wheel.words),
                             [&](const QString& word) { return isStringContainsOtherString(letters, word); });
    }
    return wheels;
}

QString scramble(const QStringList& words, QRandomGenerator& random)
{
    constexpr int tries = 24;
    QStringList orders;
    while (orders.size() < tries)
        orders.append(shuffledLetters(words.first(), random));
    return std::ranges::min(orders, {}, [&](const QString& order) { return giveaway(order, words); });
}

} // namespace levels
