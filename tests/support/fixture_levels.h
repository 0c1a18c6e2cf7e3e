#pragma once

#include "core/progress/puzzle.h"

/// Small levels for the tests, so that they do not depend on the shipped ones.
namespace FixtureLevels {
/// Wheel MAÇ; MAÇ and ÇAM.
Puzzle tutorial();
/// Wheel MELAK; KALEM, KALE and ELMA, which do not complete each other. KEL, ELA and MAL are extra words.
Puzzle plain();
/// `plain` and the bonus word LAM, which touches nothing.
Puzzle withBonusWord();
/// Wheel MELAKİR, eight words.
Puzzle large();

/// The crossword under the names and the colour of the regular level with that index.
Puzzle placedAt(int index, Puzzle crossword);

/// Two cities: the tutorial, then `plain` over and over.
QList<Puzzle> regularList();
/// Seven times `large`, named "GÜNLÜK 1" and so on.
QList<Puzzle> dailyList();

/// Writes the list as level files.
void write(const QList<Puzzle>& levels, const QString& folder);
} // namespace FixtureLevels
