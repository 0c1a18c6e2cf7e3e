/*
 * Flips the stored do-not-sell choice on a click and redraws the switch from what is stored.
 */
#include "monetisation/consent/custom_gdpr_switch_toggle.h"

#include "core/services/sound_manager.h"
#include "monetisation/consent/zelto_gdpr_manager.h"

namespace ZeltoStudio::ZeltoLibs::GDPR {

void CustomGdprSwitchToggle::wake()
{
    connect(_toggle, &ButtonNode::clicked, this, [this] {
        sound().PlayButtonClick();
        ZeltoGdprManager::setIsDoNotSell(!ZeltoGdprManager::IsDoNotSell());
        showChoice();
    });
    // Must be read before showChoice() moves the knob. An offset of (-20, 0) for off gives (20, 0)
    // for on.
    _handlePosition = handle->offset();
    showChoice();
}

void CustomGdprSwitchToggle::showChoice()
{
    const bool isOn = ZeltoGdprManager::IsDoNotSell();
    backgroundImage->setColor(isOn ? onBackground : offBackground);
    handle->setOffset(isOn ? -_handlePosition : _handlePosition);
}

} // namespace ZeltoStudio::ZeltoLibs::GDPR
