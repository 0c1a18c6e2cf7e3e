/*
 * Compares, sorts and shuffles letters as single QChar values, with no regard to language.
 */
#include "tools/words/letters.h"

#include <QRandomGenerator>

#include <algorithm>

bool isStringContainsOtherString(QStringView letters, QStringView word)
{
    // "all" cannot be spelled from "al", with two l against one. An empty word passes.
    return std::ranges::all_of(word,
                               [&](QChar letter) { return word.count(letter) <= letters.count(letter); });
}

QString sortedLetters(QString word)
{
    std::ranges::sort(word);
    return word;
}

QString shuffledLetters(QString letters, QRandomGenerator& random)
{
    // A Fisher-Yates shuffle from the back. The draw includes the last open place, since a letter
    // must be able to stay put for all orders to be equally likely.
    for (int count = int(letters.size()); count >= 2; --count)
        std::swap(letters[random.bounded(count)], letters[count - 1]);
    return letters;
}
