/*
 * Paints a node into an image at the screen's pixel scale and shows it as a texture. A subclass
 * supplies `paintedArea` and `render`, and `render` can use `paintImage` to draw in the node's own
 * coordinates. Changes that affect the picture's pixels ask for a repaint, and `updatePaintNode`
 * then builds a new scene graph node.
 */
#include "engine/painted_node.h"

#include "engine/stage.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

void paintOn(QImage& image, const std::function<void(QPainter&)>& paint)
{
    // A second image on the same pixels takes the engine, and frees it when it goes.
    QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
    // Declared after the canvas so that it is destroyed first: a painter must end before its image
    // goes.
    QPainter painter(&canvas);
    paint(painter);
}

PaintedNode::PaintedNode(QQuickItem* parent) : Node(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Node::colorChanged, this, &QQuickItem::update);
}

QSize PaintedNode::pixelSize() const
{
    // Rounds to whole pixels, so a side under half a pixel becomes 0 and nothing is drawn.
    return (paintedArea().size() * Stage::pixelScale(this)).toSize();
}

QImage PaintedNode::paintImage(QSize pixels, const std::function<void(QPainter&)>& paint) const
{
    const QRectF area = paintedArea();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    paintOn(image, [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Maps the area onto the whole image: with x from -10 to 190 on 400 pixels, the scale is
        // 2, so -10 lands on 0 and 190 on 400.
        painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
        painter.translate(-area.topLeft());
        paint(painter);
    });
    return image;
}

void PaintedNode::itemChange(ItemChange change, const ItemChangeData& data)
{
    Node::itemChange(change, data);
    // A scene change without a window means the item is leaving one, so there is nothing to paint
    // for.
    if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged ||
        (change == ItemSceneChange && data.window))
        repaint();
}

void PaintedNode::geometryChange(const QRectF& now, const QRectF& before)
{
    Node::geometryChange(now, before);
    // A mere move keeps the picture.
    if (now.size() != before.size())
        repaint();
}

QSGNode* PaintedNode::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // The old node is this function's to free, also when it returns null.
    delete old;
    const QSize pixels = pixelSize();
    const QImage image = isVisible() && !pixels.isEmpty() ? render(pixels) : QImage();
    if (image.isNull())
        return nullptr;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    // Ties the texture to the node, so deleting the node next time frees both.
    node->setOwnsTexture(true);
    node->setSourceRect(image.rect());
    node->setRect(paintedArea());
    // An opaque picture is a background, pixel for pixel, and the software renderer copies that much faster.
    const bool isPlainCopy = !image.hasAlphaChannel() && image.size() == pixels;
    node->setFiltering(isPlainCopy ? QSGTexture::Nearest : QSGTexture::Linear);
    return node;
}
