#pragma once

#include "engine/painted_node.h"

/// A rounded rectangle in `color`, with an optional rim, gloss and darker lip to stand on.
class Box : public PaintedNode {
    Q_OBJECT
    QML_ELEMENT

public:
    VIEW_STATE(double, radius, setRadius, 0)
    VIEW_STATE(double, rim, setRim, 0)
    VIEW_STATE(QColor, rimColor, setRimColor, Qt::white)
    /// The lip's height. It is drawn below the box's own rectangle.
    VIEW_STATE(double, lip, setLip, 0)
    VIEW_STATE(bool, glossy, setGlossy, false)

    explicit Box(QQuickItem* parent = nullptr);

protected:
    QRectF paintedArea() const override;
    QImage render(QSize pixels) override;
};
