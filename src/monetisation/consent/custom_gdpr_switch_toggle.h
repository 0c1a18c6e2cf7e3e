#pragma once

#include "engine/game_component.h"
#include "ui/button_node.h"

namespace ZeltoStudio::ZeltoLibs::GDPR {

/// The do-not-sell switch. The scene gives the knob its offset for "off"; "on" mirrors it.
class CustomGdprSwitchToggle : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ButtonNode, toggle, _toggle)
    SCENE_REF(Node, handle, handle)
    SCENE_REF(Node, backgroundImage, backgroundImage)
    SCENE_VALUE(QColor, activeColor, onBackground, {})
    SCENE_VALUE(QColor, idleColor, offBackground, {})

protected:
    void wake() override;

private:
    void showChoice();

    QPointF _handlePosition;
};

} // namespace ZeltoStudio::ZeltoLibs::GDPR
