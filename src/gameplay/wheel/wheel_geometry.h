#pragma once

#include <QLineF>

#include <optional>

/// Where the letter buttons of a wheel go, and how large they are.
struct WheelMeasures {
    double buttonSide;
    /// Of the circle of the buttons' centres.
    double radius;
};

/// Fits the buttons of that many letters into the wheel's area.
WheelMeasures measureWheel(QSizeF area, int letterCount);

/// How far along a stroke, from 0 to 1, it enters a circle. Nothing when it misses it or begins inside.
std::optional<double> entryInto(QPointF centre, double radius, const QLineF& stroke);
