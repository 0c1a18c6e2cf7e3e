#pragma once

#include "engine/seconds.h"

#include <QColor>
#include <QEasingCurve>
#include <QPointF>
#include <QSizeF>

#include <functional>
#include <memory>

class Node;
class QObject;
struct RunningTween;

using Ease = QEasingCurve::Type;

/// Sets up and names a running tween. It may outlive the tween, and an empty one does nothing.
class Tween {
public:
    static constexpr int endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<RunningTween> running) : m_running(std::move(running)) {}

    /// Linear unless set.
    Tween ease(Ease ease) const;
    Tween delay(Seconds delay) const;
    /// Goes there and back, so many times; the duration is that of one way.
    Tween pingPong(int times = 1) const;
    /// Starts over from the beginning, so many times in all.
    Tween repeat(int times = endless) const;
    Tween unscaled() const;

    /// Called when the delay is over.
    Tween onStart(std::function<void()> action) const;
    /// Called at every step: with the value of a value tween, else with the eased progress.
    Tween onUpdate(std::function<void(double)> action) const;
    /// Not called when the tween is cancelled. Several actions run in the order given.
    Tween onComplete(std::function<void()> action) const;

    bool isRunning() const;
    void cancel() const;

private:
    std::weak_ptr<RunningTween> m_running;
};

/// A tween belongs to its first argument and ends with it. It starts from the state that it finds
/// when its delay is over. Points and angles are the game's: y grows upward, angles anticlockwise.
namespace tween {
/// A cubic curve on the canvas.
struct Path {
    QPointF start;
    QPointF endHandle;
    QPointF startHandle;
    QPointF end;

    QPointF pointAt(double progress) const;
};

Tween value(QObject* owner, double from, double to, Seconds duration);

/// Moves the node's centre to a point of the canvas.
Tween move(Node* node, QPointF to, Seconds duration);
/// Moves the node's centre onto another node, following it while it moves.
Tween moveTo(Node* node, const Node* target, Seconds duration);
Tween moveAlong(Node* node, const Path& path, Seconds duration);
/// Changes the node's offset from the place that its layout gives it.
Tween offset(Node* node, QPointF to, Seconds duration);

Tween scale(Node* node, double to, Seconds duration);
Tween scaleX(Node* node, double to, Seconds duration);
Tween scaleY(Node* node, double to, Seconds duration);
/// From scale 1 to the peak and back.
Tween pulse(Node* node, double peak, Seconds eachWay);

/// Turns by so many degrees in the plane of the screen.
Tween rotate(Node* node, double degrees, Seconds duration);
/// Turns by so many degrees about the vertical axis, in perspective.
Tween rotateY(Node* node, double degrees, Seconds duration);

/// Resizes about the centre.
Tween size(Node* node, QSizeF to, Seconds duration);
Tween color(Node* node, const QColor& to, Seconds duration);
Tween opacity(Node* node, double to, Seconds duration);

void cancel(const QObject* owner);
} // namespace tween
