#pragma once

#include <QList>

namespace levels {

/// What one level is to be like.
struct Brief {
    int letters = 0;
    /// The bonus word is one of them.
    int words = 0;
    bool hasBonusWord = false;
    /// What a word costs the chooser when it is not in the easy pool.
    int hardWordCost = 0;
};

/// The nine levels of a section; sections count from 0 through all cities.
QList<Brief> briefsOfSection(int section);
/// A run of seven daily puzzles.
QList<Brief> briefsOfWeek();

} // namespace levels
