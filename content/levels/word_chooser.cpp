/*
 * Picks words by adding up costs and taking the cheapest. For each unused wheel of the right size
 * `offerOf` gathers a word set greedily; `choose` adds some luck, lays out the cheapest offers and
 * keeps the one with the best sum of word and grid cost. `noteUsed` then drops the wheel and
 * records the words, which makes them dearer later. Callers move on with `beginSection`, since a
 * word used in the current section is not offered again.
 */
#include "word_chooser.h"

#include "tools/words/letters.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace levels {
namespace {

// What the chooser minds, in the units of `Brief::hardWordCost`.
constexpr int usedBeforeCost = 25;
constexpr int costPerUse = 4;
constexpr int usedInLastSectionCost = 60;
// The other costs of a pair come to at most 8 + 50 + 30 = 88, so this one outweighs them together.
constexpr int derivedWordCost = 400;
constexpr int sameBeginningCost = 50;
constexpr int sameEndingCost = 15;
constexpr int secondVerbCost = 30;
constexpr int sameLengthCost = 8;
/// Wheels that spell many words are scarce, and are kept for the levels that need them.
constexpr int spareWordCost = 6;
/// Chance enough that neighbouring levels do not all share the same few letters.
constexpr int greatestLuck = 60;

constexpr int offersToLayOut = 4;
constexpr int runsPerOffer = 4;

// Goes by spelling alone: YEMEK counts, while EMEK, with four letters, does not.
bool isVerb(const QString& word)
{
    return word.size() > 4 && (word.endsWith(u"MAK") || word.endsWith(u"MEK"));
}

/// TUZ and TUZLU, KAZMA and KAZMAK: finding one is no pleasure after the other.
bool isSuffix(QStringView ending)
{
    static const QRegularExpression suffixes(QRegularExpression::anchoredPattern(
        "K|[IİUÜ][MŞNK]?|[LCÇ][IİUÜ]K?|S[IİUÜ]Z|[CÇ][AE]|M[AE]K?|L[AE](M[AE]K?)?|S?[AE]L|[DT][AE]N?|[GK][IİUÜ]N?"));
    return suffixes.match(ending).hasMatch();
}

// A pair pays for one likeness of beginning or ending at most, on top of equal length and two
// verbs. KAZMAK and YAZMAK cost 8 + 30 = 38.
int costTogether(const QString& one, const QString& other)
{
    const auto& [shorter, longer] =
        std::minmax(one, other, [](auto& a, auto& b) { return a.size() < b.size(); });
    int cost = shorter.size() == longer.size() ? sameLengthCost : 0;
    if (longer.startsWith(shorter))
        cost += isSuffix(QStringView(longer).mid(shorter.size())) ? derivedWordCost : sameBeginningCost;
    else if (shorter.size() >= 4 && longer.startsWith(QStringView(shorter).left(4)))
        cost += sameBeginningCost;
    else if (longer.endsWith(shorter))
        cost += sameEndingCost;
    return cost + (isVerb(one) && isVerb(other) ? secondVerbCost : 0);
}

} // namespace

WordChooser::WordChooser(const QStringList& pool, const QStringList& easyPool, QRandomGenerator& random)
    : unusedWheels(wheelsOf(pool)), easyWords(easyPool.begin(), easyPool.end()), random(random)
{
}

Draft WordChooser::choose(const Brief& brief)
{
    QList<Offer> offers;
    for (const Wheel& wheel : std::as_const(unusedWheels)) {
        if (std::optional<Offer> offer = offerOf(wheel, brief)) {
            offer->cost += random.bounded(greatestLuck);
            offers.append(*offer);
        }
    }
    std::ranges::stable_sort(offers, {}, &Offer::cost);

    std::optional<Draft> best;
    int bestCost = 0;
    int laidOut = 0;
    for (const Offer& offer : std::as_const(offers)) {
        const std::optional<Puzzle> grid = bestGrid(offer.words, runsPerOffer, random);
        if (!grid)
            continue;
        // A grid 6 wide and 5 high with 5 crossings costs 8 × 54 + 10 × 30 − 30 × 5 = 582, which
        // adds 145 here.
        const int cost = offer.cost + costOfGrid(*grid) / 4;
        if (!best || cost < bestCost) {
            best = {offer.words, *grid};
            bestCost = cost;
        }
        if (++laidOut == offersToLayOut)
            break;
    }
    if (!best) {
        throw std::runtime_error("the pool has no wheel of " + std::to_string(brief.letters) +
                                 " letters left that gives " + std::to_string(brief.words) + " words");
    }
    noteUsed(best->words);
    return *best;
}

Draft WordChooser::take(const WordSet& words)
{
    noteUsed(words);
    return {words, bestGrid(words, runsPerOffer, random).value()};
}

std::optional<WordChooser::Offer> WordChooser::offerOf(const Wheel& wheel, const Brief& brief) const
{
    if (wheel.letters.size() != brief.letters || wheel.words.size() < brief.words)
        return std::nullopt;

    struct Candidate {
        QString word;
        int cost;
    };
    QList<Candidate> candidates;
    for (const QString& word : wheel.words) {
        // A word never used gives the default -1, which no section equals, as they count up from
        // 0.
        if (uses.value(word).lastSection != section)
            candidates.append({word, costAlone(word, brief)});
    }
    if (candidates.size() < brief.words)
        return std::nullopt;

    Offer offer{.words = {}, .cost = spareWordCost * int(wheel.words.size() - brief.words)};
    QStringList& words = offer.words.crossing;
    while (words.size() < brief.words) {
        // While `words` is empty, candidates shorter than the wheel sort last, so the first pick
        // uses every letter if one can, whatever it costs. After that only cost decides.
        const auto next = std::ranges::min_element(candidates, {}, [&](const Candidate& candidate) {
            return std::pair(words.isEmpty() && candidate.word.size() < brief.letters, candidate.cost);
        });
        offer.cost += next->cost;
        words.append(next->word);
        candidates.erase(next);
        // Once TUZLU is taken, TUZ costs 400 more for the picks that follow.
        for (Candidate& candidate : candidates)
            candidate.cost += costTogether(candidate.word, words.last());
    }
    // Each whole word of this wheel was already used in this section.
    if (words.first().size() < brief.letters)
        return std::nullopt;

    if (brief.hasBonusWord) {
        // No crossing helps the player to it, so it is short and easy.
        const auto bonus =
            std::ranges::min_element(words.begin() + 1, words.end(), {}, [&](const QString& word) {
                // An easy word of three letters goes before a hard one of four, and that before an
                // easy one of five. The whole word is passed over, so such a brief needs at least
                // two words.
                return std::tuple(word.size() > 4, !easyWords.contains(word), std::abs(word.size() - 4));
            });
        offer.words.bonus = words.takeAt(bonus - words.begin());
    }
    return offer;
}

int WordChooser::costAlone(const QString& word, const Brief& brief) const
{
    int cost = easyWords.contains(word) ? 0 : brief.hardWordCost;
    // An easy word used twice, the last time three sections ago, costs 25 + 4 × 2 + 60 / 3 = 53.
    // The divisor is not 0, because `offerOf` leaves out the words of the current section.
    if (const auto use = uses.find(word); use != uses.end())
        cost +=
            usedBeforeCost + costPerUse * use->times + usedInLastSectionCost / (section - use->lastSection);
    return cost;
}

void WordChooser::noteUsed(const WordSet& words)
{
    // The first crossing word has all the letters of its wheel, so sorting them finds the wheel to
    // drop.
    const QString letters = sortedLetters(words.crossing.first());
    unusedWheels.removeIf([&](const Wheel& wheel) { return wheel.letters == letters; });
    for (const QString& word : words.all()) {
        Use& use = uses[word];
        ++use.times;
        use.lastSection = section;
    }
}

} // namespace levels
