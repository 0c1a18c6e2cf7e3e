#pragma once

#include <QList>
#include <QString>

inline namespace WordGame {

inline constexpr int puzzlesPerSection = 9;
inline constexpr int puzzlesPerCity = 54;

/// Selects the keys of the in-progress record, and how a level ends.
enum class PuzzleType { RegularPuzzle, DailyPuzzle, QuotaPuzzle };

/// Row 0 is at the top, column 0 at the left.
struct GridPosition {
    int row = 0;
    int column = 0;

    auto operator<=>(const GridPosition&) const = default;
};

/// A word of a level, from its first cell rightward or downward.
struct PuzzleWord {
    int startRow = 0;
    int startColumn = 0;
    QString word;
    bool isHorizontal = false;
    /// Its cells carry coins.
    bool isBonusWord = false;
    /// Set only on the copy that is played.
    bool isFound = false;

    int length() const { return int(word.size()); }
    GridPosition cellOf(int letter) const;
    QList<GridPosition> cells() const;

    bool operator==(const PuzzleWord&) const = default;
};

/// One level: a crossword and the letters of its wheel.
struct Puzzle {
    /// The city; it also names the music and the passport's stamp.
    QString puzzleUpperLevel;
    QString puzzleUpperDisplay;
    /// The section; it also names the background picture.
    QString puzzleLevel;
    int rowCount = 0;
    int columnCount = 0;
    QString puzzleName;
    QString LettersInPuzzle;
    /// An HTML colour.
    QString LevelColor;
    QList<PuzzleWord> PuzzleWords;

    /// The letters of all its words.
    int score() const;
    /// Its name without the number at the end: "GALATA" for "GALATA 4".
    QString sectionTitle() const;
    bool holds(GridPosition cell) const;
    /// False for a word without letters.
    bool holds(const PuzzleWord& word) const;

    bool operator==(const Puzzle&) const = default;
};

/// The record of a level asset that holds a whole list; the catalogue reads one level a file instead.
struct PuzzleList {
    QList<Puzzle> puzzleList;
};

} // namespace WordGame
