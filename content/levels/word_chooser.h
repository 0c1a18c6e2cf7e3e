#pragma once

#include "curve.h"
#include "grids.h"
#include "wheels.h"

#include <QHash>
#include <QSet>

namespace levels {

/// A level's words, with a first grid to prove that they can be laid out.
struct Draft {
    WordSet words;
    Puzzle grid;
};

/// Chooses the wheel and the words of one level after another. It gives each wheel out once, and prefers
/// easy words, words not seen lately, and words unlike the others of their level.
class WordChooser {
public:
    WordChooser(const QStringList& pool, const QStringList& easyPool, QRandomGenerator& random);

    /// No word is chosen twice between one call of this and the next.
    void beginSection() { ++section; }
    /// Throws `std::runtime_error` when the pool has no wheel left for such a level.
    Draft choose(const Brief& brief);
    /// For a level whose words are given.
    Draft take(const WordSet& words);

    int differentWordsUsed() const { return int(uses.size()); }

private:
    struct Use {
        int times = 0;
        int lastSection = -1;
    };
    struct Offer {
        WordSet words;
        int cost = 0;
    };

    std::optional<Offer> offerOf(const Wheel& wheel, const Brief& brief) const;
    int costAlone(const QString& word, const Brief& brief) const;
    void noteUsed(const WordSet& words);

    QList<Wheel> unusedWheels;
    QSet<QString> easyWords;
    QRandomGenerator& random;
    QHash<QString, Use> uses;
    int section = 0;
};

} // namespace levels
