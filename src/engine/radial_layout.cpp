#include "engine/radial_layout.h"

#include <QtMath>

QList<Node*> RadialLayout::nodes() const
{
    QList<Node*> found;
    for (QQuickItem* child : childItems()) {
        if (auto* node = qobject_cast<Node*>(child))
            found.append(node);
    }
    return found;
}

void RadialLayout::arrange()
{
    const QList<Node*> children = nodes();
    // A full circle has as many gaps as children; an open arc has a child at either end.
    const qsizetype gaps = std::max<qsizetype>(arc() >= 360 ? children.size() : children.size() - 1, 1);
    double degrees = startAngle();
    for (Node* child : children) {
        const double radians = qDegreesToRadians(degrees);
        child->setPosition(boundingRect().center() - child->boundingRect().center());
        child->setOffset(QPointF(std::cos(radians), std::sin(radians)) * distance());
        degrees -= arc() / double(gaps);
    }
}
