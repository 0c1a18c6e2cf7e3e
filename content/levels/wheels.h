#pragma once

#include <QStringList>

class QRandomGenerator;

namespace levels {

/// A set of letters that spells at least one word whole.
struct Wheel {
    /// Sorted by character code.
    QString letters;
    /// Every word of the pool that the letters spell.
    QStringList words;
};

QList<Wheel> wheelsOf(const QStringList& pool);

/// The letters of the first word in an order that spells nothing rude, then one that reads no word of all
/// its letters round the wheel either way, wherever an order can; and that gives away as little as it can.
QString scramble(const QStringList& words, const QStringList& rudeWords, QRandomGenerator& random);

} // namespace levels
