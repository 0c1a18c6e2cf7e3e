/*
 * Converts between the stage's coordinates, measured from the top, and canvas rectangles, measured
 * from the bottom, when reading the safe area and when applying it.
 */
#include "monetisation/shop/safe_area_not_awake.h"

#include "engine/log.h"
#include "engine/safe_area.h"
#include "engine/stage.h"

namespace {
// The flip is its own inverse, so it serves both directions. On a stage 1000 high, y=40 with
// height 900 becomes y=60, and flipping that gives 40 again.
QRectF upsideDown(const QRectF& area, const Stage& stage)
{
    return {QPointF(area.x(), stage.height() - area.bottom()), area.size()};
}
} // namespace

QRectF SafeAreaNotAwake::GetSafeArea() const
{
    const Stage& stage = *Stage::of(&Panel);
    return upsideDown(stage.boundingRect() - stage.safeInsets(), stage);
}

void SafeAreaNotAwake::ApplySafeArea(const QRectF& area)
{
    const Stage& stage = *Stage::of(&Panel);
    Panel.setPosition(upsideDown(area, stage).topLeft());
    Panel.setSize(area.size());

    const QString rectangle =
        QString("x=%1, y=%2, w=%3, h=%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    Log::info(QString("(%1, %2)").arg(area.width()).arg(area.height()));
    Log::info(QString("(%1)").arg(rectangle));
    Log::info(QString("New safe area applied to %1: %2 on full extents w=%3, h=%4 name=%1")
                  .arg(Panel.objectName(), rectangle)
                  .arg(stage.width())
                  .arg(stage.height()));
}
