#pragma once

#include "engine/node.h"

#include <QQmlComponent>
#include <QVariantMap>

/// Copies a template under a parent, which owns the copy. Its components wake in the next frame.
QQuickItem* spawnItem(QQmlComponent* prefab, QQuickItem* parent, const QVariantMap& properties = {});

template <class T = Node>
T* spawn(QQmlComponent* prefab, QQuickItem* parent, const QVariantMap& properties = {})
{
    T* copy = qobject_cast<T*>(spawnItem(prefab, parent, properties));
    if (!copy)
        qFatal("A template does not make a %s", T::staticMetaObject.className());
    return copy;
}

/// Takes an item off the screen now and deletes it later, so its own handlers may call this.
void destroyItem(QQuickItem* item);
void destroyChildren(QQuickItem* parent);
