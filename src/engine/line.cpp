/*
 * Draws a polyline into an image and repaints it when its points or thickness change.
 */
#include "engine/line.h"

#include <QPainter>

Line::Line(QQuickItem* parent) : PaintedNode(parent)
{
    connect(this, &Line::thicknessChanged, this, &Line::repaint);
    connect(this, &Line::pointsChanged, this, &Line::repaint);
}

QRectF Line::paintedArea() const
{
    if (points().size() < 2)
        return {};
    // The pen reaches half its thickness beyond the points, so a full thickness leaves room for
    // round ends and smoothed edges.
    return points().boundingRect() + QMarginsF(1, 1, 1, 1) * thickness();
}

QImage Line::render(QSize pixels)
{
    return paintImage(pixels, [this](QPainter& painter) {
        painter.setPen(QPen(color(), thickness(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(points());
    });
}
