/*
 * Scales a canvas of fixed width and flexible height into the window, then has every painted node
 * below it redraw at the new resolution. Items find their stage by walking up their parents.
 */
#include "engine/stage.h"

#include "engine/painted_node.h"

#include <QQuickWindow>

namespace {
void repaintAll(QQuickItem* item)
{
    if (auto* painted = qobject_cast<PaintedNode*>(item))
        painted->repaint();
    for (QQuickItem* child : item->childItems())
        repaintAll(child);
}
} // namespace

Stage::Stage(QQuickItem* parent) : QQuickItem(parent)
{
    // With the origin at the top left, scaling does not shift the item, and `fitInto` can place it
    // by x alone.
    setTransformOrigin(TopLeft);
    setClip(true);
}

Stage* Stage::of(const QQuickItem* item)
{
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (auto* stage = qobject_cast<Stage*>(above))
            return stage;
    }
    return nullptr;
}

double Stage::pixelScale(const QQuickItem* item)
{
    const Stage* stage = of(item);
    return (stage ? stage->scale() : 1) * (item->window() ? item->window()->effectiveDevicePixelRatio() : 1);
}

void Stage::setSafeInsets(QMarginsF insets)
{
    m_safeInsets = insets;
    emit safeInsetsChanged();
}

void Stage::fitInto(QSizeF window)
{
    if (window.isEmpty())
        return;
    // A 540 by 1200 window gives min(0.5, 0.625) = 0.5, so a canvas 2400 high. One of 1600 by 1920
    // gives 1 and leaves 260 on either side.
    const double fit = std::min(window.width() / canvasWidth, window.height() / leastCanvasHeight);
    setScale(fit);
    setSize({canvasWidth, window.height() / fit});
    setX(std::floor((window.width() - canvasWidth * fit) / 2));
    repaintAll(this);
}
