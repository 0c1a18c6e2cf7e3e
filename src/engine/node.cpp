/*
 * Moves, scales and turns an item through a transform of its own, and converts between the game's
 * y-up measures and Qt's y-down ones. The pose setters meet in `changePose`, which refreshes the
 * transform and the pointer state before it signals. Canvas positions are found through the
 * nearest stage above the node, or else the topmost item.
 */
#include "engine/node.h"

#include "engine/stage.h"

#include <QMatrix4x4>

namespace {
/// How far in front of the canvas the eye is, for turns about the vertical axis.
constexpr float eyeDistance = 3200;

// For distances only; a point also needs the canvas height, as in `flipped`.
QPointF mirrored(QPointF distance)
{
    return {distance.x(), -distance.y()};
}

/// A window without a stage is its own canvas.
const QQuickItem* canvasOf(const QQuickItem* item)
{
    while (item->parentItem() && !qobject_cast<const Stage*>(item))
        item = item->parentItem();
    return item;
}

// Its own inverse: on a canvas 1000 high, y 200 becomes 800 and 800 becomes 200.
QPointF flipped(QPointF point, const QQuickItem* canvas)
{
    return {point.x(), canvas->height() - point.y()};
}

QPointF pivotOf(const QQuickItem& item)
{
    return item.transformOriginPoint();
}
} // namespace

/// Applies a node's pose about its transform origin, which is its centre unless the scene says otherwise.
class NodeTransform : public QQuickTransform {
public:
    explicit NodeTransform(Node* node) : QQuickTransform(node), m_node(node) { appendToItem(node); }

    using QQuickTransform::update;

    void applyTo(QMatrix4x4* matrix) const override
    {
        // The last call acts on a point first: the pivot goes to the origin, then come scale,
        // turn, tilt, and the move back with the offset.
        const QVector3D pivot(pivotOf(*m_node));
        matrix->translate(pivot + QVector3D(mirrored(m_node->offset())));
        if (m_node->angleY() != 0) {
            QTransform perspective;
            // QTransform projects from a distance of 1024. Shrinking by 1024 / 3200 = 0.32 before
            // the turn and growing by 3.125 after it puts the eye at 3200.
            perspective.scale(eyeDistance / 1024, eyeDistance / 1024);
            perspective.rotate(m_node->angleY(), Qt::YAxis);
            perspective.scale(1024 / eyeDistance, 1024 / eyeDistance);
            *matrix *= QMatrix4x4(perspective);
        }
        matrix->rotate(float(-m_node->angle()), 0, 0, 1);
        matrix->scale(float(m_node->scaleX()), float(m_node->scaleY()));
        matrix->translate(-pivot);
    }

private:
    const Node* m_node;
};

Node::Node(QQuickItem* parent) : QQuickItem(parent) {}

template <class T>
void Node::changePose(T& field, T value)
{
    if (std::exchange(field, value) == value)
        return;
    // Made on the first change, so a node that keeps its initial pose carries no transform.
    if (!m_transform)
        m_transform = new NodeTransform(this);
    m_transform->update();
    // The scale may have reached or left zero, so the effective state is worked out again from the
    // stored wish.
    setEnabled(m_wantsPointer);
    emit poseChanged();
}

void Node::setOffset(QPointF offset)
{
    changePose(m_offset, offset);
}

void Node::setScale(double scale)
{
    // Can signal twice, and listeners to the first signal still see the old vertical scale.
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScaleX(double scale)
{
    changePose(m_scaleX, scale);
}

void Node::setScaleY(double scale)
{
    changePose(m_scaleY, scale);
}

void Node::setAngle(double degrees)
{
    changePose(m_angle, degrees);
}

void Node::setAngleY(double degrees)
{
    changePose(m_angleY, degrees);
}

void Node::setEnabled(bool enabled)
{
    // Kept apart from Qt's own flag, so that a node shrunk to 0 takes events again once it grows.
    m_wantsPointer = enabled;
    // Qt cannot invert a collapsed transform, and would hit-test the node as if it had none.
    QQuickItem::setEnabled(enabled && std::abs(m_scaleX * m_scaleY) > 1e-6);
}

QPointF Node::toCanvas(QPointF local) const
{
    const QQuickItem* canvas = canvasOf(this);
    return flipped(mapToItem(canvas, local), canvas);
}

QPointF Node::fromCanvas(QPointF position) const
{
    const QQuickItem* canvas = canvasOf(this);
    return mapFromItem(canvas, flipped(position, canvas));
}

QPointF Node::canvasPosition() const
{
    return toCanvas(pivotOf(*this));
}

void Node::setCanvasPosition(QPointF position)
{
    if (!parentItem())
        return;
    const QQuickItem* canvas = canvasOf(this);
    const QPointF inParent = parentItem()->mapFromItem(canvas, flipped(position, canvas));
    // For a target of (150, 80) in the parent, a position of (100, 100) and a pivot of (20, 20),
    // Qt's distance is (30, -40) and the offset (30, 40).
    setOffset(mirrored(inParent - QQuickItem::position() - pivotOf(*this)));
}

void Node::resizeAboutCentre(QSizeF size)
{
    const QSizeF growth = size - this->size();
    setSize(size);
    // Half the growth goes to each side: from 100 to 140 wide, x moves by -20.
    setPosition(position() - QPointF(growth.width(), growth.height()) / 2);
}

void Node::moveUnder(QQuickItem* parent)
{
    // Read before the parent changes, as the new parent maps the node elsewhere.
    const QPointF place = canvasPosition();
    setParentItem(parent);
    setParent(parent);
    setCanvasPosition(place);
}

void Node::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    // The pivot follows the size, so a resize alters the matrix even when the pose stays.
    if (m_transform)
        m_transform->update();
}
