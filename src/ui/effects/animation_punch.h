#pragma once

#include "engine/game_component.h"
#include "engine/node.h"

/// Makes a node swell twice, again and again.
class AnimationPunch : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, target, m_target)
    /// Seconds between punches.
    SCENE_VALUE(double, loopduration, loopduration, 4)

protected:
    void onEnable() override;
};
