/*
 * Turns stamps into stars and picks the letter that a new puzzle gives away. The choice looks at
 * the shortest words in sorted order, position by position, and takes the first word whose letter
 * differs from its neighbours'.
 */
#include "progression/daily/stamp_rules.h"

#include "core/services/culture.h"
#include "engine/log.h"
#include "engine/random.h"

#include <optional>

namespace {
QStringList shortestWords(const QList<PuzzleWord>& words)
{
    // The list must hold at least one word, since the minimum of an empty range is undefined.
    const int length = std::ranges::min(words, {}, &PuzzleWord::length).length();
    QStringList shortest;
    for (const PuzzleWord& word : words) {
        if (word.length() == length)
            shortest.append(word.word);
    }
    sortByCulture(shortest);
    return shortest;
}

/// The word whose letter there is not that of its neighbours in the list; the two ends come first.
std::optional<QString> wordThatStandsOut(const QStringList& sorted, int position)
{
    const auto differsFromNext = [&](qsizetype k) { return sorted[k][position] != sorted[k + 1][position]; };
    if (differsFromNext(0))
        return sorted.first();
    if (differsFromNext(sorted.size() - 2))
        return sorted.last();
    // Reached when both ends match their neighbours: with the letters a, a, b, c, c at this
    // position, the middle word is taken.
    for (qsizetype k = 1; k + 1 < sorted.size(); ++k) {
        if (differsFromNext(k - 1) && differsFromNext(k))
            return sorted[k];
    }
    return std::nullopt;
}
} // namespace

StarThresholds starThresholds(int wordCount)
{
    // Ten words give 2, 5 and 8; the added 3 rounds the last one up from 7.5.
    return {wordCount / 4, wordCount / 2, (3 * wordCount + 3) / 4};
}

int starsFor(int stamps, const StarThresholds& thresholds)
{
    // Three words give thresholds of 0, 1 and 3. Without the minimum of 1, the first star would be
    // earned with no stamps at all.
    return int(std::ranges::count_if(thresholds, [=](int needed) { return stamps >= std::max(needed, 1); }));
}

LetterChoice chooseFirstLetter(const QList<PuzzleWord>& words, LetterChoice previous)
{
    const auto indexOf = [&](const QString& text) {
        return int(std::ranges::find(words, text, &PuzzleWord::word) - words.begin());
    };
    const auto anyLetterOf = [&](int word) {
        return LetterChoice{word, Random::range(0, words[word].length())};
    };

    const QStringList shortest = shortestWords(words);
    // With one or two words there is no comparing both sides, so a random letter of the first one
    // serves.
    if (shortest.size() < 3)
        return anyLetterOf(indexOf(shortest.first()));

    for (int position = 0; position < shortest.size(); ++position) {
        if (position >= shortest.first().size()) {
            Log::error(QString("The shortest words have no letter at position %1").arg(position));
            return anyLetterOf(0);
        }
        if (const auto word = wordThatStandsOut(shortest, position))
            return {indexOf(*word), position};
    }

    // An old choice of word 7, position 5 becomes word 0, position 3 in a puzzle of five words
    // whose first has four letters.
    const int word = previous.indexofword < words.size() ? previous.indexofword : 0;
    return {word, std::min(previous.indexofCharcter, words[word].length() - 1)};
}
