#pragma once

#include "engine/tween.h"

#include <QObject>
#include <QPointer>

#include <vector>

/// A tween's settings and how far it has come.
struct RunningTween {
    /// Shows an eased progress; made when the delay is over, from the state found then.
    using Apply = std::function<void(double)>;

    bool isAlive() const { return owner && !isOver; }
    void advance(Seconds step);

    QPointer<QObject> owner;
    std::function<Apply()> begin;
    Apply apply;
    double from = 0;
    double to = 1;

    Seconds duration{};
    Seconds delay{};
    QEasingCurve curve;
    int legs = 1;
    bool turnsBack = false;
    bool isUnscaled = false;

    std::function<void()> onStart;
    std::function<void(double)> onUpdate;
    std::vector<std::function<void()>> onComplete;

    Seconds elapsed{};
    bool isOver = false;
};

/// Advances the tweens, in the order of their making.
class TweenRunner {
public:
    Tween add(std::shared_ptr<RunningTween> tween);
    void cancelAllOf(const QObject* owner);
    void advance(Seconds scaled, Seconds unscaled);

private:
    std::vector<std::shared_ptr<RunningTween>> m_tweens;
};
