/*
 * Keeps two texts that tell where the marker and the shop button stand, and logs or moves on
 * request. Each update first fits the canvas to its parent and then describes both nodes, so the
 * figures belong to the current scale.
 */
#include "tools/validator/position_tester.h"

#include "engine/log.h"
#include "engine/tween.h"

namespace {
QString toText(QPointF point)
{
    return QString("(%1, %2)").arg(point.x(), 0, 'f', 1).arg(point.y(), 0, 'f', 1);
}
} // namespace

void PositionTester::update()
{
    // The exchange stores the new size and hands back the old one, so the canvas is fitted only
    // when the size has changed. The member starts as an invalid size, so the first update fits it
    // too.
    if (const QSizeF room = canvas->parentItem()->size(); std::exchange(m_room, room) != room)
        canvas->fitInto(room);
    setMarkerText(describe(*marker, "lp :"));
    setShopButtonText(describe(*shopButton, "slp :"));
}

QString PositionTester::describe(const Node& node, const QString& screenLabel) const
{
    // The node must have a parent. At (100, 50), with the parent's centre at (80, 50) and a scale
    // of 2, the three lines show (100.0, 50.0), (20.0, 0.0) and (50.0, 25.0).
    const QPointF position = node.canvasPosition();
    const QPointF parentCentre =
        node.toCanvas(node.mapFromItem(node.parentItem(), node.parentItem()->boundingRect().center()));
    return "p :" + toText(position) + "\nlp :" + toText(position - parentCentre) + '\n' + screenLabel +
           toText(position / canvas->scale());
}

void PositionTester::DisplayWorldCorners() const
{
    for (const Node* node : {marker, shopButton}) {
        const QRectF area = node->boundingRect();
        int index = 0;
        // The order is bottom left, top left, top right, bottom right, counted from 0 again for
        // each node.
        for (const QPointF corner : {area.bottomLeft(), area.topLeft(), area.topRight(), area.bottomRight()})
            Log::info(QString("World Corner %1 : %2").arg(index++).arg(toText(node->toCanvas(corner))));
    }
    const auto rightEdge = [this](const Node* node) {
        return node->canvasPosition().x() / canvas->scale() + node->width() / 2;
    };
    Log::info(QString("World Corner %1 : %2").arg(rightEdge(marker)).arg(rightEdge(shopButton)));
}

void PositionTester::goToShopButton()
{
    Log::info(toText({shopButton->width(), shopButton->height()}));
    // Half the width is taken off both axes: a button 120 wide at (300, 200) sends the marker to
    // (240, 140).
    const double half = shopButton->width() / 2;
    tween::move(marker, shopButton->canvasPosition() - QPointF(half, half), 2s);
}
