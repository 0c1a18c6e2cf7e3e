/*
 * Sizes the ring of letter buttons and finds where a stroke enters a circle.
 */
#include "gameplay/wheel/wheel_geometry.h"

#include <QSizeF>

#include <cmath>

WheelMeasures measureWheel(QSizeF area, int letterCount)
{
    const double diameter = std::min(area.width(), area.height());
    // For six letters and a diameter of 400, the side is 400 / 4 = 100 and the radius 150.
    const double side = diameter / (letterCount / 3.0 + 2);
    return {side, (diameter - side) / 2};
}

std::optional<double> entryInto(QPointF centre, double radius, const QLineF& stroke)
{
    // The smaller root of |start + t * direction - centre| = radius.
    const QPointF direction = stroke.p2() - stroke.p1();
    const QPointF start = stroke.p1() - centre;
    const double a = QPointF::dotProduct(direction, direction);
    const double halfB = QPointF::dotProduct(start, direction);
    const double c = QPointF::dotProduct(start, start) - radius * radius;
    const double discriminant = halfB * halfB - a * c;
    // A stroke of no length has a = 0; a start inside or on the circle has c <= 0.
    if (a == 0 || c <= 0 || discriminant < 0)
        return std::nullopt;
    const double t = (-halfB - std::sqrt(discriminant)) / a;
    return t >= 0 && t <= 1 ? std::optional(t) : std::nullopt;
}
