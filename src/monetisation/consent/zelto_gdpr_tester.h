#pragma once

#include "engine/game_component.h"
#include "ui/button_node.h"

namespace ZeltoStudio::ZeltoLibs::GDPR {

/// For a test scene: forgets the consent, and opens and closes a tab that holds the privacy button.
class ZeltoGdprTester : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ButtonNode, resetConsentButton, resetConsentButton)
    SCENE_REF(ButtonNode, openSettingsButton, openSettingsButton)
    SCENE_REF(ButtonNode, closeSettingsButton, closeSettingsButton)
    SCENE_REF(Node, settingsTab, settingsTab)

protected:
    void wake() override;
};

} // namespace ZeltoStudio::ZeltoLibs::GDPR
