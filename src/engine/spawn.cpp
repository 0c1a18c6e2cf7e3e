/*
 * Creates items from templates and takes them down again. A copy gets its parents and properties
 * before it is completed; on removal its tweens and routines, and those of its children, are
 * stopped before it is hidden and deleted.
 */
#include "engine/spawn.h"

#include "engine/routine.h"
#include "engine/tween.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace {
void stopEverythingOf(const QObject* object)
{
    tween::cancel(object);
    stopRoutines(object);
    for (const QObject* child : object->children())
        stopEverythingOf(child);
}
} // namespace

QQuickItem* spawnItem(QQmlComponent* prefab, QQuickItem* parent, const QVariantMap& properties)
{
    // A template written inside another QML file sees the names around it through this context;
    // one without such a context uses the root.
    QQmlContext* context = prefab->creationContext();
    QObject* copy = prefab->beginCreate(context ? context : prefab->engine()->rootContext());
    auto* item = qobject_cast<QQuickItem*>(copy);
    if (!item)
        qFatal("A template makes no item: %s", qPrintable(prefab->errorString()));
    item->setParent(parent);
    item->setParentItem(parent);
    prefab->setInitialProperties(item, properties);
    prefab->completeCreate();
    if (prefab->isError())
        qFatal("A template is incomplete: %s", qPrintable(prefab->errorString()));
    // Otherwise the QML engine's garbage collector might delete the copy.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

void destroyItem(QQuickItem* item)
{
    if (!item)
        return;
    stopEverythingOf(item);
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
}

void destroyChildren(QQuickItem* parent)
{
    // `childItems` returns a copy of the list, so each child can leave its parent during the loop.
    for (QQuickItem* child : parent->childItems())
        destroyItem(child);
}
