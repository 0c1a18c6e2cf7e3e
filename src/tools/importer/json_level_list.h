#pragma once

#include "core/progress/puzzle.h"

#include <optional>

namespace LevelImporter {

/// A level as authors exchange it: its grid and letters, without its city and section.
struct Puzzle {
    int puzzleOrderNumber = 0;
    int row = 0;
    int column = 0;
    QString puzzleName;
    QString LettersInPuzzle;
    QList<PuzzleWord> PuzzleWords;

    /// Missing members keep their defaults. Nothing, and the reason in `problem`, for a text that is no
    /// object.
    static std::optional<Puzzle> fromJson(const QString& text, QString* problem);
};

struct PuzzleList {
    QList<Puzzle> puzzles;

    /// A list without puzzles is a problem too.
    static std::optional<PuzzleList> fromJson(const QString& text, QString* problem);
    /// The members in their fixed order, without white space.
    QString toJson() const;
};

} // namespace LevelImporter
