#include "wheels.h"

#include "tools/words/letters.h"

#include <QRandomGenerator>

#include <algorithm>
#include <ranges>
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

/// Every order of the letters, each once.
QStringList allOrders(QString letters)
{
    std::ranges::sort(letters);
    QStringList orders;
    do
        orders.append(letters);
    while (std::ranges::next_permutation(letters).found);
    return orders;
}

/// How many of the words that take every letter can be read round the wheel, forwards or backwards.
int wholeWordsShown(const QString& order, const QStringList& words)
{
    const QString round = order + order;
    QString backwards = round;
    std::ranges::reverse(backwards);
    return int(std::ranges::count_if(words, [&](const QString& word) {
        return word.size() == order.size() && (round.contains(word) || backwards.contains(word));
    }));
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
    const QString& letters = words.first();
    QStringList rudeHere = rudeWords;
    rudeHere.removeIf([&](const QString& rude) { return !isStringContainsOtherString(letters, rude); });

    const auto cost = [&](const QString& order) {
        const auto isSpelled = [round = order + order](const QString& word) { return round.contains(word); };
        // The wheel has no first letter: the whole word read round it from any letter gives the level away.
        const auto mustAvoid = std::tuple(words.contains(order), std::ranges::any_of(rudeHere, isSpelled),
                                          wholeWordsShown(order, words), isSpelled(letters));
        return std::tuple(mustAvoid, giveaway(order, words));
    };

    constexpr int tries = 24;
    QStringList orders;
    while (orders.size() < tries)
        orders.append(shuffledLetters(letters, random));
    const QString tried = std::ranges::min(orders, {}, cost);
    const auto mustAvoid = std::get<0>(cost(tried));
    if (mustAvoid == std::tuple(false, false, 0, false))
        return tried;

    // Words are short enough to try every order, so that a wheel gives a whole word away only when every
    // order that spells nothing rude does.
    QStringList every = allOrders(letters);
    const auto best = std::ranges::min(every | std::views::transform(cost));
    if (std::get<0>(best) >= mustAvoid)
        return tried;
    every.removeIf([&](const QString& order) { return cost(order) != best; });
    return every[random.bounded(int(every.size()))];
}

} // namespace levels
