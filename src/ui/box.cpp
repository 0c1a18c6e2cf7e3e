#include "ui/box.h"

#include <QPainter>
#include <QPainterPath>

namespace {
QPainterPath rounded(const QRectF& rect, double radius)
{
    const double fitted = std::clamp(radius, 0.0, std::max(std::min(rect.width(), rect.height()) / 2, 0.0));
    QPainterPath path;
    path.addRoundedRect(rect, fitted, fitted);
    return path;
}
} // namespace

Box::Box(QQuickItem* parent) : PaintedNode(parent)
{
    for (const auto changed : {&Box::radiusChanged, &Box::rimChanged, &Box::rimColorChanged, &Box::lipChanged,
                               &Box::glossyChanged})
        connect(this, changed, this, &Box::repaint);
}

QRectF Box::paintedArea() const
{
    // The clear margin keeps the edges smooth when the box is turned or scaled.
    constexpr double margin = 2;
    return size().isEmpty() ? QRectF() : boundingRect() + QMarginsF(margin, margin, margin, margin + lip());
}

QImage Box::render(QSize pixels)
{
    if (color().alpha() == 0 && rim() <= 0)
        return {};
    return paintImage(pixels, [this](QPainter& painter) {
        const QRectF face = boundingRect();
        if (lip() > 0)
            painter.fillPath(rounded(face.adjusted(0, lip(), 0, lip()), radius()), color().darker(138));
        // The face replaces the lip, which must not show through a translucent colour.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillPath(rounded(face, radius()), color());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (glossy()) {
            const double inset = std::min(height() * 0.2, radius() * 0.4);
            const QRectF gloss(inset * 1.4, height() * 0.07, width() - 2.8 * inset, height() * 0.32);
            painter.fillPath(rounded(gloss, radius()), QColor(255, 255, 255, 46));
        }
        if (const double half = rim() / 2; half > 0)
            painter.strokePath(rounded(face.adjusted(half, half, -half, -half), radius() - half),
                               QPen(rimColor(), rim()));
    });
}
