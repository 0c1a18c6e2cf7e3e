/*
 * Moves tweens forward step by step: the runner hands each living tween its scaled or unscaled
 * time, and the tween turns its elapsed time into an eased progress for `apply`. Cancelling just
 * sets `isOver`, and dead tweens leave the list after the loop, so a callback may cancel while the
 * loop runs. As callbacks can also destroy the owner, the tween checks that it is alive after
 * them.
 */
#include "engine/tween_runner.h"

#include <cmath>

void RunningTween::advance(Seconds step)
{
    elapsed += step;
    if (elapsed + timeTolerance < delay)
        return;
    if (!apply) {
        if (onStart)
            onStart();
        if (!isAlive())
            return;
        apply = begin();
    }

    // With no delay, a duration of 0.5 s and two legs there and back, 0.6 s gives 1.2 legs: leg 1,
    // 0.2 into it, returning, so progress 0.8.
    const double legsDone = std::max(elapsed - delay, Seconds()) / std::max(duration, timeTolerance);
    const bool isLastStep = legs != Tween::endless && elapsed + timeTolerance >= delay + duration * legs;
    const double leg = isLastStep ? legs - 1 : std::floor(legsDone);
    const double inLeg = isLastStep ? 1 : legsDone - leg;
    const bool isReturning = turnsBack && std::fmod(leg, 2) == 1;
    const double progress = isReturning ? 1 - inLeg : inLeg;
    // Some curves only come close to their ends.
    const double eased = isLastStep ? progress : curve.valueForProgress(progress);

    apply(eased);
    if (onUpdate && isAlive())
        onUpdate(std::lerp(from, to, eased));
    if (!isLastStep || !isAlive())
        return;
    isOver = true;
    for (const auto& action : std::exchange(onComplete, {})) {
        if (owner)
            action();
    }
}

Tween TweenRunner::add(std::shared_ptr<RunningTween> tween)
{
    return Tween(m_tweens.emplace_back(std::move(tween)));
}

void TweenRunner::cancelAllOf(const QObject* owner)
{
    for (const auto& tween : m_tweens) {
        if (tween->owner == owner)
            tween->isOver = true;
    }
}

void TweenRunner::advance(Seconds scaled, Seconds unscaled)
{
    // A tween made by a callback joins the list now, and moves from the next frame on.
    for (size_t i = 0, count = m_tweens.size(); i < count; ++i) {
        RunningTween& tween = *m_tweens[i];
        if (tween.isAlive())
            tween.advance(tween.isUnscaled ? unscaled : scaled);
    }
    std::erase_if(m_tweens, [](const auto& tween) { return !tween->isAlive(); });
}
