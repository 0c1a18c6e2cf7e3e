#pragma once

#include "core/progress/puzzle.h"

#include <array>

// The rules of the daily puzzle's stamps that need no screen.

inline constexpr int starsPerDay = 3;

/// How many stamps each star takes: `phase1`, `phase2` and `phase3`.
using StarThresholds = std::array<int, starsPerDay>;

/// A quarter, a half and three quarters of the words.
StarThresholds starThresholds(int wordCount);
/// How many thresholds the stamps reach. Each asks for one stamp at the least.
int starsFor(int stamps, const StarThresholds& thresholds);

/// A letter of a puzzle: its word's index, and its position in that word.
struct LetterChoice {
    int indexofword = 0;
    int indexofCharcter = 0;

    bool operator==(const LetterChoice&) const = default;
};

/// The letter that a fresh daily puzzle gives away: one that tells a shortest word from the others.
/// Where no position does, the previous choice stays, as far as this puzzle has such a letter.
LetterChoice chooseFirstLetter(const QList<PuzzleWord>& words, LetterChoice previous);
