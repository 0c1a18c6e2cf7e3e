/*
 * Fills a list of idle cells at start, hands them out from its end, and takes them back wiped and
 * parented to the shelf. An empty list is no failure, since a further cell is then made.
 */
#include "gameplay/level/board_object_pool.h"

#include "engine/log.h"
#include "engine/spawn.h"
#include "engine/tween.h"

void BoardObjectPool::start()
{
    constexpr int amountOfPoolFirst = 100;
    while (inactiveInstances.size() < amountOfPoolFirst)
        inactiveInstances.append(make());
}

GridCellController* BoardObjectPool::make()
{
    auto* cell = spawn<GridCellController>(m_prefab, m_shelf);
    cell->pool = this;
    cell->setColor(defautlColor);
    return cell;
}

GridCellController* BoardObjectPool::GetObject()
{
    return inactiveInstances.isEmpty() ? make() : inactiveInstances.takeLast();
}

void BoardObjectPool::ReturnObject(QQuickItem* object)
{
    auto* cell = qobject_cast<GridCellController*>(object);
    if (!cell || cell->pool != this) {
        Log::warning(object->objectName() + " was returned to a pool it wasn't spawned from! Destroying.");
        destroyItem(object);
        return;
    }
    // Tweens and routines end before the reset, so that none left from the last level writes to
    // the cell afterwards.
    tween::cancel(cell);
    stopRoutines(cell);
    cell->reset(defautlColor);
    cell->setParentItem(m_shelf);
    inactiveInstances.append(cell);
}
