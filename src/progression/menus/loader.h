#pragma once

#include "engine/game_component.h"
#include "ui/meter_node.h"

/// The first scene's component: it loads the scene "Main" and shows how far that is.
class Loader : public GameComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(MainSceneLoader)
    SCENE_REF(MeterNode, slider, slider)

protected:
    void start() override;

private:
    Routine loadMain();
};
