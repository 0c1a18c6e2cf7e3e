/*
 * Pulses the target towards 1.25 on a timer that repeats every `loopduration` seconds.
 */
#include "ui/effects/animation_punch.h"

#include "engine/tween.h"

void AnimationPunch::onEnable()
{
    callEvery(this, Seconds(loopduration), Seconds(loopduration),
              [this] { tween::pulse(m_target, 1.25, 0.15s).ease(Ease::InOutBack).pingPong(2); });
}
