#pragma once

#include "engine/painted_node.h"

#include <QPolygonF>

/// A thick line with round ends through points given in the node's own coordinates.
class Line : public PaintedNode {
    Q_OBJECT
    QML_ELEMENT

public:
    VIEW_STATE(double, thickness, setThickness, 20)
    VIEW_STATE(QPolygonF, points, setPoints, {})

    explicit Line(QQuickItem* parent = nullptr);

protected:
    QRectF paintedArea() const override;
    QImage render(QSize pixels) override;
};
