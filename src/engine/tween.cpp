/*
 * Describes animations as data and hands them to the frame loop's tweens. Each carries an owner, a
 * duration and a `begin` function, which reads the starting value and returns the function that
 * applies a given progress. Starting values are thus read when `begin` runs, not when the tween is
 * made. The Tween that comes back is a weak handle, whose setters change the shared record and
 * return the same handle for chaining.
 */
#include "engine/tween.h"

#include "engine/frame_loop.h"
#include "engine/node.h"

#include <cmath>

namespace {
template <class Change>
Tween changed(const std::weak_ptr<RunningTween>& tween, Change change)
{
    // A tween that no longer exists is left alone, so a handle may be kept and used after its end.
    if (const auto running = tween.lock())
        change(*running);
    return Tween(tween);
}

Tween add(QObject* owner, Seconds duration, std::function<RunningTween::Apply()> begin, double from = 0,
          double to = 1)
{
    auto tween = std::make_shared<RunningTween>();
    tween->owner = owner;
    tween->duration = duration;
    tween->begin = std::move(begin);
    tween->from = from;
    tween->to = to;
    return frameLoop().tweens().add(std::move(tween));
}

template <class T>
T blend(const T& from, const T& to, double progress)
{
    // Progress outside 0 to 1, as from a curve that overshoots, goes past the ends: from 100 to
    // 200 at 1.1 gives 210. At exactly 1 the result is `to`.
    return from * (1 - progress) + to * progress;
}

QColor blend(const QColor& from, const QColor& to, double progress)
{
    // Colours have no arithmetic of their own, so they are blended by channel. The clamp holds
    // each channel in range when the curve overshoots.
    const auto channel = [&](float (QColor::*read)() const) {
        return std::clamp(std::lerp((from.*read)(), (to.*read)(), float(progress)), 0.0F, 1.0F);
    };
    return QColor::fromRgbF(channel(&QColor::redF), channel(&QColor::greenF), channel(&QColor::blueF),
                            channel(&QColor::alphaF));
}

/// Takes one property of the node from what it is to `to`.
template <class Get, class Set, class T>
Tween change(Node* node, Get get, Set set, T to, Seconds duration)
{
    // The node is captured as a bare pointer, so the tween must not be applied after the node is
    // gone. It is also the owner, by which `cancel` finds the tween.
    return add(node, duration, [=] {
        const T from = std::invoke(get, node);
        return [=](double progress) { std::invoke(set, node, blend(from, to, progress)); };
    });
}

Tween turn(Node* node, double (Node::*get)() const, void (Node::*set)(double), double by, Seconds duration)
{
    // The change is relative to the angle found at the beginning. From 30, a turn by 360 is at 210
    // halfway and ends at 390, where a blend towards 30 would not move at all.
    return add(node, duration, [=] {
        return [=, from = (node->*get)()](double progress) { (node->*set)(from + by * progress); };
    });
}
} // namespace

Tween Tween::ease(Ease ease) const
{
    return changed(m_running, [&](RunningTween& tween) { tween.curve.setType(ease); });
}

Tween Tween::delay(Seconds delay) const
{
    return changed(m_running, [&](RunningTween& tween) { tween.delay = delay; });
}

Tween Tween::pingPong(int times) const
{
    return changed(m_running, [&](RunningTween& tween) {
        // Going there and back is two legs, so two times make four. `endless` is a marker and must
        // not be doubled.
        tween.legs = times == endless ? endless : 2 * times;
        tween.turnsBack = true;
    });
}

Tween Tween::repeat(int times) const
{
    // This sets the same count as `pingPong` but leaves its turning back in force: `repeat(3)`
    // after it gives three legs, not three pairs.
    return changed(m_running, [&](RunningTween& tween) { tween.legs = times; });
}

Tween Tween::unscaled() const
{
    return changed(m_running, [](RunningTween& tween) { tween.isUnscaled = true; });
}

Tween Tween::onStart(std::function<void()> action) const
{
    return changed(m_running, [&](RunningTween& tween) { tween.onStart = std::move(action); });
}

Tween Tween::onUpdate(std::function<void(double)> action) const
{
    return changed(m_running, [&](RunningTween& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::onComplete(std::function<void()> action) const
{
    // Completion actions add up, whereas `onStart` and `onUpdate` keep only the last one given.
    return changed(m_running, [&](RunningTween& tween) { tween.onComplete.push_back(std::move(action)); });
}

bool Tween::isRunning() const
{
    const auto running = m_running.lock();
    return running && running->isAlive();
}

void Tween::cancel() const
{
    // This only marks the tween as over; it calls no completion action itself.
    changed(m_running, [](RunningTween& tween) { tween.isOver = true; });
}

namespace tween {
QPointF Path::pointAt(double progress) const
{
    const double rest = 1 - progress;
    // A cubic Bézier curve. Halfway, the four points weigh 1/8, 3/8, 3/8 and 1/8: along one axis,
    // 0, 0, 80 and 80 give 40.
    return start * rest * rest * rest + startHandle * 3 * rest * rest * progress +
           endHandle * 3 * rest * progress * progress + end * progress * progress * progress;
}

Tween value(QObject* owner, double from, double to, Seconds duration)
{
    // Nothing is applied to the owner; the range is carried by the tween itself.
    const auto showsNothing = [] { return [](double) {}; };
    return add(owner, duration, showsNothing, from, to);
}

Tween move(Node* node, QPointF to, Seconds duration)
{
    return change(node, &Node::canvasPosition, &Node::setCanvasPosition, to, duration);
}

Tween moveTo(Node* node, const Node* target, Seconds duration)
{
    return add(node, duration, [node, target = QPointer<const Node>(target)] {
        // The target's place is read anew at each step, so the node follows a target that moves.
        // If the target is deleted, the node stays where it is.
        return [node, target, from = node->canvasPosition()](double progress) {
            if (target)
                node->setCanvasPosition(blend(from, target->canvasPosition(), progress));
        };
    });
}

Tween moveAlong(Node* node, const Path& path, Seconds duration)
{
    // The path is copied into the tween. The node starts from the path's own start, wherever it
    // stood before.
    return add(node, duration,
               [=] { return [=](double progress) { node->setCanvasPosition(path.pointAt(progress)); }; });
}

Tween offset(Node* node, QPointF to, Seconds duration)
{
    return change(node, &Node::offset, &Node::setOffset, to, duration);
}

Tween scale(Node* node, double to, Seconds duration)
{
    // Both axes travel as one point, so a single tween takes each from its own starting scale to
    // the same end.
    const auto get = [](const Node* scaled) { return QPointF(scaled->scaleX(), scaled->scaleY()); };
    const auto set = [](Node* scaled, QPointF scale) {
        scaled->setScaleX(scale.x());
        scaled->setScaleY(scale.y());
    };
    return change(node, get, set, QPointF(to, to), duration);
}

Tween scaleX(Node* node, double to, Seconds duration)
{
    return change(node, &Node::scaleX, &Node::setScaleX, to, duration);
}

Tween scaleY(Node* node, double to, Seconds duration)
{
    return change(node, &Node::scaleY, &Node::setScaleY, to, duration);
}

Tween pulse(Node* node, double peak, Seconds eachWay)
{
    // The scale starts from 1, not from what the node has. With a peak of 1.2 it is 1.1 halfway
    // through a leg, and the duration is that of one leg, not of the whole pulse.
    const auto begin = [=] { return [=](double progress) { node->setScale(blend(1.0, peak, progress)); }; };
    return add(node, eachWay, begin).pingPong();
}

Tween rotate(Node* node, double degrees, Seconds duration)
{
    return turn(node, &Node::angle, &Node::setAngle, degrees, duration);
}

Tween rotateY(Node* node, double degrees, Seconds duration)
{
    return turn(node, &Node::angleY, &Node::setAngleY, degrees, duration);
}

Tween size(Node* node, QSizeF to, Seconds duration)
{
    return change(node, &Node::size, &Node::resizeAboutCentre, to, duration);
}

Tween color(Node* node, const QColor& to, Seconds duration)
{
    return change(node, &Node::color, &Node::setColor, to, duration);
}

Tween opacity(Node* node, double to, Seconds duration)
{
    return change(node, &Node::opacity, &Node::setOpacity, to, duration);
}

void cancel(const QObject* owner)
{
    frameLoop().tweens().cancelAllOf(owner);
}
} // namespace tween
