#pragma once

#include "tools/layout/word_board.h"

class QRandomGenerator;

/// Lays words out as a crossword, a word a step: the longest first, each at a random place where it crosses
/// another. A dead end starts the attempt again, and many of them in a row make the board grow.
class LayoutSearch {
public:
    /// A `Relayout` tries for longer on each size, and lets a large board grow wider than it is tall.
    enum class Manner { Batch, Relayout };
    enum class Step { Placed, Restarted, Grew };

    LayoutSearch(QStringList words, Manner manner, QRandomGenerator& random);

    Step step();

    bool isDone() const { return placed.size() == words.size(); }
    /// The words are more than a level holds, one has no letter to cross by, or the board has grown past use.
    bool isHopeless() const;

    /// Sized for the words even when the search is hopeless, but then without cells.
    const WordBoard& board() const { return wordBoard; }
    /// Gives the puzzle the board's size and the words placed.
    void fill(Puzzle& puzzle) const;

private:
    bool tryToPlace(const QString& word, bool isHorizontal);
    void grow();

    /// In the order of placing.
    QStringList words;
    Manner manner;
    QRandomGenerator& random;
    bool isPossible;
    WordBoard wordBoard;
    QList<PuzzleWord> placed;
    int stepCounter = 0;
    int growths = 0;
};
