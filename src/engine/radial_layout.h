#pragma once

#include "engine/node.h"

/// Spreads its child nodes evenly over an arc around its centre, clockwise. A child's place is its offset.
class RadialLayout : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The radius of the circle of centres.
    VIEW_STATE(double, distance, setDistance, 0)
    /// Degrees; 90 is the top.
    VIEW_STATE(double, startAngle, setStartAngle, 90)
    VIEW_STATE(double, arc, setArc, 360)

    using Node::Node;

    QList<Node*> nodes() const;
    void arrange();
};
