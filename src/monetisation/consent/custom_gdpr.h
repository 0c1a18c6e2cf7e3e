#pragma once

#include "ui/button_node.h"
#include "ui/popup_node.h"

namespace ZeltoStudio::ZeltoLibs::GDPR {

/// The do-not-sell panel. Accepting only closes it: the one choice that is kept is its switch.
class CustomGdpr : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PopupNode, panel, panel)
    SCENE_REF(TextNode, headerText, headerText)
    SCENE_REF(TextNode, descriptionText, descriptionText)
    SCENE_REF(TextNode, consentText, consentText)
    SCENE_REF(ButtonNode, acceptButton, acceptButton)
    SCENE_VALUE(bool, isLocalize, isLocalize, true)

public:
    void Open();
    void Close();
    void LocalizeTexts();

protected:
    void wake() override;
    void update() override;
};

} // namespace ZeltoStudio::ZeltoLibs::GDPR
