/*
 * A timer runs `squash` every `loopduration` seconds; its completion starts `jump`, whose last
 * tween settles the node at scale 1.
 */
#include "ui/effects/animation_jump.h"

#include "engine/tween.h"

void AnimationJump::onEnable()
{
    callEvery(this, Seconds(loopduration), Seconds(loopduration), [this] { squash(); });
}

void AnimationJump::squash()
{
    rt->setScale(1);
    tween::scaleY(rt, 0.75, 0.15s).ease(Ease::OutQuad).onComplete([this] { jump(); });
}

void AnimationJump::jump()
{
    tween::offset(rt, {rt->offset().x(), 20}, 0.35s).ease(Ease::OutCubic).pingPong();
    tween::scaleX(rt, 0.9, 0.35s).ease(Ease::OutCubic).pingPong();
    // The ping-pong ends at the squashed 0.75 it began from, so one more tween brings the height
    // to 1.
    tween::scaleY(rt, 1.15, 0.35s).ease(Ease::OutCubic).pingPong().onComplete([this] {
        tween::scaleY(rt, 1, 0.15s).ease(Ease::OutQuad).onComplete([this] { rt->setScale(1); });
    });
}
