#pragma once

#include "engine/node.h"

#include <QImage>

class QPainter;

/// Paints on the image, and lets the painter's engine go when it is done. Otherwise the image would keep
/// that engine for as long as it lives, and with it buffers as large as the largest path that it drew: in
/// a cache of pictures, more than the pictures themselves. Safe on any thread.
void paintOn(QImage& image, const std::function<void(QPainter&)>& paint);

/// A node drawn into an image at the screen's own resolution, and only while it is visible. Its edges
/// are smooth on the software renderer and on OpenGL alike.
class PaintedNode : public Node {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PaintedNode(QQuickItem* parent = nullptr);

    /// Called whenever the look or the resolution has changed.
    virtual void repaint() { update(); }

protected:
    /// The area that the image covers, in the node's own coordinates.
    virtual QRectF paintedArea() const { return boundingRect(); }
    /// The image of that area. A null image shows nothing.
    virtual QImage render(QSize pixels) = 0;

    QSize pixelSize() const;
    /// For `render`: a clear image, drawn on in the node's own coordinates.
    QImage paintImage(QSize pixels, const std::function<void(QPainter&)>& paint) const;

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
};
