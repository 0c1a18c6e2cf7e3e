/*
 * Enters each new component in the frame loop's registry, so the loop must exist first, and turns
 * changes of the active flag into steps.
 */
#include "engine/game_component.h"

#include "engine/frame_loop.h"

GameComponent::GameComponent(QObject* parent) : QObject(parent)
{
    frameLoop().components().add(this);
}

void GameComponent::setActive(bool active)
{
    if (std::exchange(m_isActive, active) == active)
        return;
    // Before waking, only the flag changes and the signal goes out.
    if (m_isAwake && active) {
        onEnable();
    } else if (m_isAwake) {
        stopRoutines(this);
        onDisable();
    }
    emit activeChanged();
}
