/*
 * Builds timed routines out of frame waits: delays, interpolation, and actions repeated each frame
 * or each period. Waits in seconds and the gaps between periodic actions share one per-frame loop,
 * which adds up time from a chosen source. Actions, conditions and time sources may be left empty,
 * and small helpers supply the default. Starting a routine ties it to an owner, or to a shared
 * manager object made on demand.
 */
#include "core/services/coroutine_manager.h"

#include "engine/frame_loop.h"
#include "engine/log.h"
#include "engine/scene_manager.h"

namespace ZeltoStudio::ZeltoLibs::Utilities {
namespace {
void call(const Action& action)
{
    if (action)
        action();
}

bool holds(const Condition& condition)
{
    // No condition means the routine is never interrupted.
    return condition && condition();
}

Seconds read(const TimeSource& source)
{
    return source ? source() : TimeHelper::DeltaTimeFunc()();
}

bool hasReached(Seconds elapsed, Seconds duration)
{
    // Summed frame times carry rounding errors: ten steps of 0.1 in double arithmetic come to just
    // under 1, which without the tolerance would cost an extra frame.
    return elapsed + timeTolerance >= duration;
}
} // namespace

const TimeSource& TimeHelper::DeltaTimeFunc()
{
    static const TimeSource source = [] { return frameLoop().deltaTime(); };
    return source;
}

const TimeSource& TimeHelper::UnscaledDeltaTimeFunc()
{
    static const TimeSource source = [] { return frameLoop().unscaledDeltaTime(); };
    return source;
}

const TimeSource& TimeHelper::FixedDeltaTimeFunc()
{
    static const TimeSource source = [] { return FrameLoop::fixedDeltaTime; };
    return source;
}

CoroutineManager* CoroutineManager::Instance()
{
    // No manager is created while the game quits, so the result can be null then and callers must
    // test it. One that already exists is still returned.
    if (!s_instance && !frameLoop().isQuitting()) {
        s_instance = new CoroutineManager(scenes().active());
        s_instance->setObjectName("CoroutineManager");
    }
    return s_instance;
}

Routine CoroutineManager::RunDelayedCoroutine(Seconds delayInSeconds, Action action,
                                              Condition interruptCondition, TimeSource deltaTimeFunction)
{
    // An interrupt only cuts the wait short; the action below runs either way.
    co_await WaitForSecondsCoroutine(delayInSeconds, deltaTimeFunction, interruptCondition);
    call(action);
}

Routine CoroutineManager::RunDelayedInFramesCoroutine(Action action, int delayInFrames)
{
    co_await WaitForFramesCoroutine(delayInFrames);
    call(action);
}

Routine CoroutineManager::LerpCoroutine(std::function<void(double)> lerpAction, Action completedAction,
                                        Condition interruptCondition, TimeSource deltaTimeFunction,
                                        Seconds durationInSeconds, bool useFixedUpdate)
{
    if (!lerpAction) {
        Log::error("LerpCoroutine --> lerpAction cannot be null!");
        co_return;
    }
    // A time source given by the caller wins over the fixed step's.
    if (!deltaTimeFunction && useFixedUpdate)
        deltaTimeFunction = TimeHelper::FixedDeltaTimeFunc();

    // A duration of 0 counts as reached at once, so the division below never sees it.
    for (Seconds elapsed{}; !hasReached(elapsed, durationInSeconds);) {
        if (holds(interruptCondition)) {
            // An interrupt leaves the value where it was, without the final 1, but still reports
            // completion.
            call(completedAction);
            co_return;
        }
        lerpAction(elapsed / durationInSeconds);
        elapsed += read(deltaTimeFunction);
        const Wait step = useFixedUpdate ? nextFixedStep() : nextFrame();
        co_await step;
    }
    // The loop stops short of the end, so this call lands exactly on 1. With 1 s and steps of 0.25
    // s, the loop passes 0, 0.25, 0.5 and 0.75.
    lerpAction(1);
    call(completedAction);
}

Routine CoroutineManager::WaitForSecondsCoroutine(Seconds duration, TimeSource deltaTimeFunction,
                                                  Condition interruptCondition)
{
    // With both actions empty, all that is left of the loop is the passing of time.
    return RunInEveryUpdateForAWhileCoroutine(duration, {}, {}, std::move(interruptCondition),
                                              std::move(deltaTimeFunction));
}

Routine CoroutineManager::WaitForFramesCoroutine(int delayInFrames)
{
    // A count of 0 or less does not wait at all.
    for (int frame = 0; frame < delayInFrames; ++frame)
        co_await nextFrame();
}

Routine CoroutineManager::RunInEveryUpdateForAWhileCoroutine(Seconds duration, Action actionToRepeat,
                                                             Action completedAction,
                                                             Condition interruptCondition,
                                                             TimeSource deltaTimeFunction)
{
    Seconds elapsed{};
    // The duration is tested after the body, so even a duration of 0 acts once and waits a frame.
    // The current frame's time counts at once: 1 s in frames of 0.25 s gives four calls.
    do {
        elapsed += read(deltaTimeFunction);
        // Unlike in LerpCoroutine, an interrupt here skips completedAction.
        if (holds(interruptCondition))
            co_return;
        call(actionToRepeat);
        co_await nextFrame();
    } while (!hasReached(elapsed, duration));
    call(completedAction);
}

Routine CoroutineManager::RunPeriodicallyForAWhileCoroutine(Seconds duration, Seconds period,
                                                            Action actionToRepeat, Seconds firstTimeDelay,
                                                            Action completedAction,
                                                            Condition interruptCondition,
                                                            TimeSource deltaTimeFunction)
{
    // The delay comes on top of the duration, since total starts from 0 after it.
    if (firstTimeDelay > 0s)
        co_await WaitForSecondsCoroutine(firstTimeDelay, deltaTimeFunction, interruptCondition);

    Seconds total{};
    // These lambdas refer to this routine's own variables, which stay alive because it awaits the
    // inner routine that calls them.
    const Action count = [&] { total += read(deltaTimeFunction); };
    // Testing the total as well lets the duration cut the last period short: 1 s with periods of
    // 0.4 s acts at about 0, 0.4 and 0.8 s, then ends near 1 s.
    const Condition isOver = [&] { return hasReached(total, duration) || holds(interruptCondition); };
    const Action nothing;
    do {
        call(actionToRepeat);
        if (holds(interruptCondition))
            co_return;
        co_await RunInEveryUpdateForAWhileCoroutine(period, count, nothing, isOver, deltaTimeFunction);
    } while (!hasReached(total, duration));
    call(completedAction);
}

Routine CoroutineManager::RunForeverInEveryUpdateCoroutine(Action actionToRepeat, Action completedAction,
                                                           Condition interruptCondition)
{
    // Tested before the action, so a condition that already holds leads straight to
    // completedAction. With no condition the loop never ends by itself.
    while (!holds(interruptCondition)) {
        call(actionToRepeat);
        co_await nextFrame();
    }
    call(completedAction);
}

RoutineHandle CoroutineManagerExtensions::StartCoroutine(Routine routine, QObject* coroutineOwner)
{
    // The manager is asked for only when no owner is given, and it may be null while the game
    // quits.
    QObject* owner = coroutineOwner ? coroutineOwner : CoroutineManager::Instance();
    if (owner)
        return startRoutine(owner, std::move(routine));
    Log::error("A routine with no owner cannot start while the game quits");
    return {};
}

void CoroutineManagerExtensions::StopCoroutine(const RoutineHandle& routine, const QObject* coroutineOwner)
{
    // The owner is only tested for being there, not compared with the routine's. Without one,
    // nothing is stopped once the game is quitting.
    if (coroutineOwner || !frameLoop().isQuitting())
        routine.stop();
}

} // namespace ZeltoStudio::ZeltoLibs::Utilities
