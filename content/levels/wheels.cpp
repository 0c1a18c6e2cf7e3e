#include "wheels.h"

#include "tools/words/letters.h"

#include <algorithm>
#include <set>

namespace levels {
namespace {

/// How much the order shows: the words that can be read round the wheel, forwards or backwards.
int giveaway(const QString& order, const QStringList& words)
{
    const QString round = order + order;
    QString backwards = round;
    std::ranges::reverse(backwards);

    int shown = 0;
    for (const QString& word : words)
        shown += (2 * round.contains(word) + backwards.contains(word)) * int(word.size() * word.size());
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

QString scramble(const QStringList& words, const QStringList& rudeWords, QRandomGenerator& random)
{
    constexpr int tries = 24;
    QStringList orders;
    while (orders.size() < tries)
        orders.append(shuffledLetters(words.first(), random));
    return std::ranges::min(orders, {}, [&](const QString& order) {
        const auto isSpelled = [round = order + order](const QString& word) { return round.contains(word); };
        // The wheel has no first letter: the whole word read round it from any letter gives the level away.
        return std::tuple(words.contains(order), std::ranges::any_of(rudeWords, isSpelled),
                          isSpelled(words.first()), giveaway(order, words));
    });
}

} // namespace levels
