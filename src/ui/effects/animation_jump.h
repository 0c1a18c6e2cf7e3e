#pragma once

#include "engine/game_component.h"
#include "engine/node.h"

/// Makes a node squash, jump and land, again and again.
class AnimationJump : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, target, rt)
    /// Seconds between jumps.
    SCENE_VALUE(double, loopduration, loopduration, 4)

protected:
    void onEnable() override;

private:
    void squash();
    void jump();
};
