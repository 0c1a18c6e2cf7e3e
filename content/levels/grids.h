#pragma once

#include "core/progress/puzzle.h"

#include <QStringList>

#include <optional>

class QRandomGenerator;

namespace levels {

/// The words of one level.
struct WordSet {
    /// The first uses the whole wheel.
    QStringList crossing;
    /// Empty when the level has none.
    QString bonus;

    QStringList all() const { return bonus.isEmpty() ? crossing : crossing + QStringList{bonus}; }
};

/// Lower is better: large cells on a phone, few gaps, many crossings.
int costOfGrid(const Puzzle& grid);

/// The best of that many runs of the layout generator; nothing when none gave a grid fit to ship.
std::optional<Puzzle> bestGrid(const WordSet& words, int runs, QRandomGenerator& random);

} // namespace levels
