/*
 * Plays the logo's build-up as a chain: the two titles slide in, the buildings grow, then the
 * plane flies along a curve. Each stage starts the next when it ends. When the screen is hidden at
 * the start or before the flight, showFinished puts the parts at their end values at once.
 */
#include "progression/menus/splash_animation_controller.h"

#include "core/services/sound_manager.h"
#include "engine/tween.h"

namespace {
constexpr double leftTitleX = -120;
constexpr double rightTitleX = 82;
constexpr double planeTurn = -90;
} // namespace

void SplashAnimationController::start()
{
    if (!m_screen->isVisible()) {
        showFinished();
        return;
    }
    sound().PlaySplash();
    plane->setAngle(0);
    plane->setOffset(marker(0));
    run(play());
}

Routine SplashAnimationController::play()
{
    co_await wait(0.5s);
    if (m_screen->isVisible())
        sound().PlayMove();
    tween::offset(titleLeftText, {leftTitleX, titleLeftText->offset().y()}, 0.5s).ease(Ease::OutBack);
    // Only this title carries the chain on; both take the same 0.5 seconds.
    tween::offset(titleRightText, {rightTitleX, titleRightText->offset().y()}, 0.5s)
        .ease(Ease::OutBack)
        .onComplete(
            [this] { tween::scale(buildings, 1, 0.5s).ease(Ease::OutBounce).onComplete([this] { fly(); }); });
}

void SplashAnimationController::fly()
{
    // A quick player is in a level by now, whose sounds the logo must leave alone.
    if (!m_screen->isVisible()) {
        showFinished();
        return;
    }
    sound().PlaySoundFx("flyby");
    const tween::Path pos{marker(0), marker(2), marker(1), marker(3)};
    tween::value(plane, 0, 1, 1s)
        .ease(Ease::OutQuad)
        .onUpdate([this, pos](double progress) { plane->setOffset(pos.pointAt(progress)); })
        .onComplete([this] {
            if (m_screen->isVisible())
                sound().StopSoundFx();
        });
    // Starts 0.2 seconds in and lasts 0.8, so the turn ends together with the flight.
    tween::rotate(plane, planeTurn, 0.8s).delay(0.2s).ease(Ease::OutQuad);
}

void SplashAnimationController::showFinished()
{
    titleLeftText->setOffset({leftTitleX, titleLeftText->offset().y()});
    titleRightText->setOffset({rightTitleX, titleRightText->offset().y()});
    buildings->setScale(1);
    plane->setOffset(marker(3));
    plane->setAngle(planeTurn);
}

QPointF SplashAnimationController::marker(int index) const
{
    // Needs at least four direct children, in the order of the flight's markers, since at does not
    // accept an index past the end.
    return planepositons->findChildren<Node*>(Qt::FindDirectChildrenOnly).at(index)->offset();
}
