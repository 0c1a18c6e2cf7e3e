/*
 * Routines are chains of suspended coroutine frames that share one RunningRoutine. Awaiting a
 * routine passes that record inwards and runs the inner frame; its end hands control back to the
 * caller. A Wait suspends the whole chain by leaving its condition and the innermost frame in the
 * record, where the scheduler finds them.
 */
#include "engine/routine.h"

#include "engine/frame_loop.h"
#include "engine/log.h"

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The old frame moves into a local, which destroys it only after the new one is in place.
    // Assigning a routine to itself keeps its frame.
    const Routine replaced(std::exchange(m_frame, std::exchange(other.m_frame, {})));
    return *this;
}

Routine::~Routine()
{
    if (m_frame)
        m_frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const
{
    // A routine that has stopped itself goes no further: the inner one never begins, and control
    // falls back to RunningRoutine::resume, which clears up.
    RunningRoutine* running = caller.promise().running;
    if (running->isOver)
        return std::noop_coroutine();
    m_frame.promise().running = running;
    m_frame.promise().caller = caller;
    return m_frame;
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) const noexcept
{
    const promise_type& promise = finished.promise();
    // The outermost frame has no caller. After a stop or an error in an inner routine the callers
    // are not resumed either, so they cannot catch that error.
    if (promise.caller && !promise.running->isOver)
        return promise.caller;
    promise.running->isOver = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const
{
    running->isOver = true;
    try {
        throw;
    } catch (const std::exception& error) {
        Log::error(QString("A routine ended with an error: %1").arg(error.what()));
    }
}

void Wait::await_suspend(Routine::Frame waiting) const
{
    RunningRoutine& running = *waiting.promise().running;
    running.innermost = waiting;
    running.isWaitOver = m_isOver;
    running.waitStep = m_step;
    running.waitingSinceFrame = frameLoop().frame();
}

Wait nextFrame()
{
    // The condition holds at once; it is the scheduler's check of waitingSinceFrame that puts the
    // resumption off to a later frame.
    return Wait([] { return true; });
}

Wait nextFixedStep()
{
    return Wait([] { return true; }, Wait::Step::Fixed);
}

Wait wait(Seconds duration)
{
    // The deadline is set when this is called, not when the result is awaited. One second from
    // time 2 is over at the first test at or after 2.999999.
    const Seconds end = frameLoop().time() + duration - timeTolerance;
    return Wait([end] { return frameLoop().time() >= end; });
}

Wait waitUnscaled(Seconds duration)
{
    const Seconds end = frameLoop().unscaledTime() + duration - timeTolerance;
    return Wait([end] { return frameLoop().unscaledTime() >= end; });
}

Routine waitUntil(std::function<bool()> condition)
{
    if (!condition())
        co_await Wait(condition);
}

bool RoutineHandle::isRunning() const
{
    const auto running = m_running.lock();
    return running && !running->isOver;
}

void RoutineHandle::stop() const
{
    if (const auto running = m_running.lock())
        running->stop();
}

Routine RoutineHandle::finished() const
{
    // The condition keeps its own copy of the handle, which may go away meanwhile. An empty handle
    // counts as finished.
    return waitUntil([handle = *this] { return !handle.isRunning(); });
}

RoutineHandle startRoutine(QObject* owner, Routine routine)
{
    return frameLoop().routines().start(owner, std::move(routine));
}

void stopRoutines(const QObject* owner)
{
    frameLoop().routines().stopAllOf(owner);
}

namespace {
Routine delayedCall(Seconds delay, std::function<void()> action)
{
    co_await wait(delay);
    action();
}

Routine repeatedCall(Seconds firstDelay, Seconds period, std::function<void()> action)
{
    // Each wait counts from the frame in which the last call ran, so lateness adds up: with a
    // period of 1 s, a call at 1.01 puts the next at about 2.01.
    for (Seconds delay = firstDelay;; delay = period) {
        co_await wait(delay);
        action();
    }
}
} // namespace

RoutineHandle callAfter(QObject* owner, Seconds delay, std::function<void()> action)
{
    return startRoutine(owner, delayedCall(delay, std::move(action)));
}

RoutineHandle callEvery(QObject* owner, Seconds firstDelay, Seconds period, std::function<void()> action)
{
    return startRoutine(owner, repeatedCall(firstDelay, period, std::move(action)));
}
