#pragma once

#include "core/progress/puzzle.h"

#include <QColor>
#include <QRectF>

/// Where the cells of a board stand in its area: centred, and from the top down.
struct GridMeasures {
    QPointF origin;
    double cellSide = 0;
    QSizeF spacing;

    QRectF cell(GridPosition position) const;
};

GridMeasures measureGrid(QSizeF area, int rows, int columns);

/// Whether the section's picture is pale, so that its empty cells must be dark.
bool isDarkSection(const QString& section);

/// An HTML colour, whose "#" may be missing. Black when it cannot be read.
QColor parseLevelColor(const QString& text);

bool areAllWordsFound(const Puzzle& level);
int foundWordCount(const Puzzle& level);

/// Whether a word is praised for itself, and not only as one of a run.
bool isPraiseDue(const Puzzle& level, const PuzzleWord& word);
