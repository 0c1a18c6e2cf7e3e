#pragma once

#include "engine/painted_node.h"

/// A video's current picture, fitted into a rounded rectangle in `color`.
class VideoSurface : public PaintedNode {
    Q_OBJECT
    QML_ELEMENT

public:
    VIEW_STATE(double, radius, setRadius, 0)
    /// True while there is no picture.
    VIEW_STATE(bool, blank, setBlank, true)

    using PaintedNode::PaintedNode;

    /// A null image leaves the bare rectangle.
    void setFrame(const QImage& frame);

protected:
    QImage render(QSize pixels) override;

private:
    QImage m_frame;
};
