/*
 * Turns the target by `Degree` over and over, until disabling cancels its tweens.
 */
#include "ui/effects/rotate_script.h"

#include "engine/tween.h"

void RotateScript::onEnable()
{
    tween::rotate(m_target, Degree, Seconds(Duration)).delay(0.1s).repeat();
}

void RotateScript::onDisable()
{
    tween::cancel(m_target);
}
