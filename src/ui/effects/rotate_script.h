#pragma once

#include "engine/game_component.h"
#include "engine/node.h"

/// Spins a node for as long as the component is active.
class RotateScript : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, target, m_target)
    SCENE_VALUE(double, degree, Degree, 360)
    /// Seconds for one turn by `Degree`.
    SCENE_VALUE(double, duration, Duration, 1)

protected:
    void onEnable() override;
    void onDisable() override;
};
