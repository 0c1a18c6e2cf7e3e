/*
 * Tells whether an event is a real release of the back key.
 */
#pragma once

#include <QKeyEvent>

/// Escape counts as the back key.
inline bool isBackKeyRelease(const QEvent* event)
{
    if (event->type() != QEvent::KeyRelease)
        return false;
    const auto* release = static_cast<const QKeyEvent*>(event);
    // A held key sends repeated releases, which must not count.
    return (release->key() == Qt::Key_Escape || release->key() == Qt::Key_Back) && !release->isAutoRepeat();
}
