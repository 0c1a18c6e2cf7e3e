#pragma once

#include <QString>

#include <vector>

namespace dictionary {

/// One meaning of one word, as the WordNet gives it.
struct Sense {
    QString spelling;
    /// The meaning's place among those of the same spelling, from 1.
    int number = 0;
    /// The meaning's id, which all its synonyms share.
    QString synset;
    QString definition;
};

/// Every sense in the WordNet's XML file, in file order. Throws std::runtime_error if it is unreadable.
std::vector<Sense> readWordNet(const QString& path);

} // namespace dictionary
