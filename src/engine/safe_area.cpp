/*
 * Sizes itself to the stage less its insets and lift, and does so anew when any of these changes.
 */
#include "engine/safe_area.h"

#include "engine/stage.h"

SafeArea::SafeArea(QQuickItem* parent) : Node(parent)
{
    connect(this, &SafeArea::liftChanged, this, &SafeArea::fit);
}

void SafeArea::itemChange(ItemChange change, const ItemChangeData& data)
{
    Node::itemChange(change, data);
    const Stage* stage = change == ItemSceneChange && data.window ? Stage::of(this) : nullptr;
    if (!stage)
        return;
    // The item may enter a scene more than once; a unique connection keeps `fit` from running
    // twice for one change.
    connect(stage, &Stage::heightChanged, this, &SafeArea::fit, Qt::UniqueConnection);
    connect(stage, &Stage::safeInsetsChanged, this, &SafeArea::fit, Qt::UniqueConnection);
    fit();
}

void SafeArea::fit()
{
    if (const Stage* stage = Stage::of(this)) {
        // On a 1080 by 2400 stage with insets of 100 above and 50 below, a lift of 150 leaves 1080
        // by 2100, starting at y 100.
        const QRectF area = stage->boundingRect() - stage->safeInsets() - QMarginsF(0, 0, 0, lift());
        setPosition(area.topLeft());
        setSize(area.size());
    }
}
