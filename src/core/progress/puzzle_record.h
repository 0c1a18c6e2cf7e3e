#pragma once

#include "core/progress/puzzle.h"

#include <QStringList>

#include <optional>

/// How far a half-solved level has come, as the preference store keeps it. The regular and the daily level
/// each have their own.
struct PuzzleRecord {
    static constexpr int none = -1;

    /// The index of the level that has a record, or `none`.
    static int savedIndex(PuzzleType type);
    /// Nothing when there is no record, or when it does not fit its level in `levels`.
    static std::optional<PuzzleRecord> read(PuzzleType type, const QList<Puzzle>& levels);
    /// Does not save the store. Writing an empty record clears the stored one.
    void write(PuzzleType type) const;

    int puzzleIndex = none;
    QList<int> foundWords{};
    /// Side by side: hint i showed letter `hintLetters[i]` of word `hintWords[i]`.
    QList<int> hintWords{};
    QList<int> hintLetters{};
    QStringList extraWords{};
};
