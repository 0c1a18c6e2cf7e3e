#pragma once

#include "engine/game_component.h"
#include "ui/button_node.h"

namespace ZeltoStudio::ZeltoLibs::GDPR {

/// Makes a button the way into the privacy control that applies to the player. It writes the button's text,
/// and each time the button's parent appears it hides the button if no control applies.
class PrivacySettingsButton : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ButtonNode, button, _showConsentButton)
    SCENE_VALUE(bool, autoLocalization, autoLocalization, true)

protected:
    void wake() override;

private:
    Routine showIfOffered();
    void openPrivacyControl();
};

} // namespace ZeltoStudio::ZeltoLibs::GDPR
