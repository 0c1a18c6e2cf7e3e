#pragma once

#include "core/progress/puzzle.h"

#include <QStringList>

/// The puzzle's words in their stored order.
QStringList wordsOf(const Puzzle& puzzle);
/// The words of all the puzzles in order, repeats too.
QStringList wordsOf(const QList<Puzzle>& puzzles);

/// Keeps the first of each.
QStringList withoutRepeats(QStringList words);
/// Those that are not unwanted, without repeats.
QStringList less(const QStringList& words, const QStringList& unwanted);

/// The lines that are not empty, whichever way they end.
QStringList linesOf(const QString& text);
/// The same, cut at commas too.
QStringList piecesOf(QString text);
/// What stands between the commas of a line, trimmed, without the blank entries.
QStringList trimmedEntriesOf(const QString& line);
/// Each with a line feed after it.
QString asLines(const QStringList& lines);

/// A line a puzzle: "KALEM, ELMA, (KEL), ", the bonus word in brackets.
QString wordListText(const QList<Puzzle>& puzzles);
