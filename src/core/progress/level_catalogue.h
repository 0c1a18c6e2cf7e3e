#pragma once

#include "core/progress/puzzle.h"

#include <future>

/// The regular and the daily puzzles, in their fixed order. A part of `GameDataController`.
class LevelCatalogue {
public:
    /// What lies between two neighbouring puzzles. Anything but `SameSection` leads to the level map.
    enum Boundary { NewCity = -3, NewSection = -2, EndOfPuzzles = -1, SameSection = 0 };

    /// Begins to read both lists on a worker thread, for `SetList` to take.
    void readAhead();
    /// Loads both lists. Throws `StartupError` when there is no regular level, or a level cannot be played.
    void SetList();

    QList<Puzzle> getPuzzles(const QString& section) const;
    /// The place of the regular puzzle that this one is a copy of, or -1.
    int getPuzzleIndex(const Puzzle& puzzle) const;
    int puzzleCount() const { return int(puzzleList.size()); }

    QList<Puzzle> puzzleList;
    QList<Puzzle> DailyPuzzleList;

    /// For the level map: the section just reached, and the city just finished.
    QString willOpenSubLevel;
    QString willOpenUpperLevel;

protected:
    /// Also notes what the level map is to open.
    Boundary boundaryAfter(int finishedIndex);

private:
    struct Lists {
        QList<Puzzle> regular;
        QList<Puzzle> daily;
    };
    static Lists read();

    std::future<Lists> m_reading;
};
