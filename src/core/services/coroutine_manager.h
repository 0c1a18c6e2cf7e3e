#pragma once

#include "engine/game_component.h"

#include <QPointer>

namespace ZeltoStudio::ZeltoLibs::Utilities {

using Action = std::function<void()>;
using Condition = std::function<bool()>;
using TimeSource = std::function<Seconds()>;

namespace TimeHelper {
/// The frame's scaled, unscaled and fixed-step time, as time sources for the timed routines.
const TimeSource& DeltaTimeFunc();
const TimeSource& UnscaledDeltaTimeFunc();
const TimeSource& FixedDeltaTimeFunc();
} // namespace TimeHelper

/// Timed routines on a time source of the caller's choice, and the host of routines that have no owner.
/// Actions and conditions may be empty; an empty time source is the frame's scaled time.
class CoroutineManager : public GameComponent {
    Q_OBJECT

public:
    /// Made when first asked for, and lives as long as the scene. Null while the game quits.
    static CoroutineManager* Instance();

    /// An interruption only cuts the wait short: the action still runs.
    static Routine RunDelayedCoroutine(Seconds delayInSeconds, Action action,
                                       Condition interruptCondition = {}, TimeSource deltaTimeFunction = {});
    static Routine RunDelayedInFramesCoroutine(Action action, int delayInFrames);

    /// Takes a value from 0 to exactly 1. An interruption leaves it where it is, and still completes.
    static Routine LerpCoroutine(std::function<void(double)> lerpAction, Action completedAction,
                                 Condition interruptCondition, TimeSource deltaTimeFunction,
                                 Seconds durationInSeconds, bool useFixedUpdate = false);

    /// Even a zero duration lasts one frame.
    static Routine WaitForSecondsCoroutine(Seconds duration, TimeSource deltaTimeFunction = {},
                                           Condition interruptCondition = {});
    static Routine WaitForFramesCoroutine(int delayInFrames);

    /// An interruption ends it without `completedAction`.
    static Routine RunInEveryUpdateForAWhileCoroutine(Seconds duration, Action actionToRepeat,
                                                      Action completedAction = {},
                                                      Condition interruptCondition = {},
                                                      TimeSource deltaTimeFunction = {});
    static Routine RunPeriodicallyForAWhileCoroutine(Seconds duration, Seconds period, Action actionToRepeat,
                                                     Seconds firstTimeDelay = {}, Action completedAction = {},
                                                     Condition interruptCondition = {},
                                                     TimeSource deltaTimeFunction = {});
    /// Only an interruption ends it, and that completes it.
    static Routine RunForeverInEveryUpdateCoroutine(Action actionToRepeat, Action completedAction = {},
                                                    Condition interruptCondition = {});

private:
    using GameComponent::GameComponent;

    static inline QPointer<CoroutineManager> s_instance;
};

namespace CoroutineManagerExtensions {
/// Starts the routine on its owner, or on the host when the owner is gone.
RoutineHandle StartCoroutine(Routine routine, QObject* coroutineOwner);
void StopCoroutine(const RoutineHandle& routine, const QObject* coroutineOwner);
} // namespace CoroutineManagerExtensions

} // namespace ZeltoStudio::ZeltoLibs::Utilities
