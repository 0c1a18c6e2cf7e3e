/*
 * Paints a rounded box and keeps the finished images in a cache that all boxes share. A change to
 * one of the box's own properties asks for a repaint, and render then looks up everything the
 * picture depends on as a Look. Only when no equal Look is known does paint draw the lip, face,
 * gloss and rim, in that order. A property newly used in paint must also join Look, or boxes that
 * differ in it would share an image.
 */
#include "ui/box.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>

namespace {
QPainterPath rounded(const QRectF& rect, double radius)
{
    // The radius is held to half the shorter side: 30 on a box of 100 by 40 becomes 20. The inner
    // max keeps the upper bound from falling below 0, which clamp does not allow.
    const double fitted = std::clamp(radius, 0.0, std::max(std::min(rect.width(), rect.height()) / 2, 0.0));
    QPainterPath path;
    path.addRoundedRect(rect, fitted, fitted);
    return path;
}

/// Everything that a box's image depends on.
struct Look {
    QSize pixels;
    QSizeF size;
    double radius, rim, lip;
    QRgb color, rimColor;
    bool glossy;

    bool operator==(const Look&) const = default;

    friend size_t qHash(const Look& look, size_t seed = 0)
    {
        // The hash may leave fields out, as equality compares them all; looks that differ only in
        // those merely share a hash.
        return qHashMulti(seed, look.pixels.width(), look.pixels.height(), look.color);
    }
};

void paint(QPainter& painter, const Box& box)
{
    const QRectF face = box.boundingRect();
    const double radius = box.radius();
    if (const double lip = box.lip(); lip > 0) {
        painter.fillPath(rounded(face.adjusted(0, lip, 0, lip), radius), box.color().darker(138));
        // The face replaces the lip, which must not show through a translucent colour.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    }
    painter.fillPath(rounded(face, radius), box.color());
    // Back to normal blending, or the translucent gloss would replace the face instead of
    // lightening it.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (box.glossy()) {
        // With a height of 100 and a radius of 20 the inset is 8. The gloss then starts 11.2 from
        // the left and is 22.4 narrower than the face, which leaves equal gaps.
        const double inset = std::min(face.height() * 0.2, radius * 0.4);
        const QRectF gloss(inset * 1.4, face.height() * 0.07, face.width() - 2.8 * inset,
                           face.height() * 0.32);
        painter.fillPath(rounded(gloss, radius), QColor(255, 255, 255, 46));
    }
    // A stroke lies half on each side of its path. A rim of 4 therefore runs 2 inside the edge,
    // with the radius 2 smaller, and stays within the face.
    if (const double half = box.rim() / 2; half > 0)
        painter.strokePath(rounded(face.adjusted(half, half, -half, -half), radius - half),
                           QPen(box.rimColor(), box.rim()));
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
    // The lip hangs below the rectangle, so only the bottom margin grows by it.
    return size().isEmpty() ? QRectF() : boundingRect() + QMarginsF(margin, margin, margin, margin + lip());
}

QImage Box::render(QSize pixels)
{
    if (color().alpha() == 0 && rim() <= 0)
        return {};
    // A screen is mostly the same few boxes over and over: cells, tiles, rows, buttons.
    constexpr int cacheBytes = 3 << 20;
    static QCache<Look, QImage> cache(cacheBytes);
    const Look look{pixels, size(), radius(), rim(), lip(), color().rgba(), rimColor().rgba(), glossy()};
    if (const QImage* known = cache.object(look))
        return *known;
    QImage image = paintImage(pixels, [this](QPainter& painter) { paint(painter, *this); });
    // The cache owns this copy and deletes it at once if it costs more than the whole limit, so
    // the local image is the one returned.
    cache.insert(look, new QImage(image), image.sizeInBytes());
    return image;
}
