#pragma once

#include "core/services/sound_manager.h"
#include "ui/popup_node.h"

// How every pop-up comes and goes, with its sound. Both give the body's tween.

inline Tween openPopup(PopupNode* popup, Seconds duration = PopupNode::usualDuration)
{
    sound().PlaySoundFx("pop");
    return popup->open(duration);
}

inline Tween closePopup(PopupNode* popup, Seconds duration = PopupNode::usualDuration)
{
    sound().PlayButtonClick();
    return popup->close(duration);
}
