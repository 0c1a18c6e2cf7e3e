#pragma once

#include "engine/seconds.h"

#include <coroutine>
#include <functional>
#include <future>
#include <memory>
#include <utility>

class QObject;
struct RunningRoutine;

/// A sequence that runs across frames. It does nothing until it is started or awaited.
///
/// Take arguments by value, and never make a capturing lambda a coroutine. GCC 12 destroys a braced
/// or capturing temporary inside a `co_await` expression twice: give such an argument a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Awaiting a routine runs it as a part of the caller: stopping one stops both.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// What a routine awaits: a condition that is tested once a step, from the next step on.
class [[nodiscard]] Wait {
public:
    enum class Step { Frame, Fixed };

    explicit Wait(std::function<bool()> isOver, Step step = Step::Frame)
        : m_isOver(std::move(isOver)), m_step(step)
    {
    }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}

private:
    std::function<bool()> m_isOver;
    Step m_step;
};

Wait nextFrame();
Wait nextFixedStep();
Wait wait(Seconds duration);
Wait waitUnscaled(Seconds duration);

/// Goes straight on when the condition already holds.
Routine waitUntil(std::function<bool()> condition);

/// Awaiting a future hands its result to the main thread in a later frame, whoever fulfils it.
template <class T>
auto operator co_await(std::future<T>&& future)
{
    struct Awaiter : std::suspend_always {
        explicit Awaiter(std::future<T> awaited) : result(std::move(awaited)) {}
        void await_suspend(Routine::Frame waiting) const
        {
            Wait([this] { return result.wait_for(0s) == std::future_status::ready; }).await_suspend(waiting);
        }
        T await_resume() { return result.get(); }

        std::future<T> result;
    };
    return Awaiter(std::move(future));
}

/// Names a started routine. It may outlive the routine, and an empty one does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : m_running(std::move(running)) {}

    bool isRunning() const;

    /// A routine that stops itself runs on to its next wait and ends there.
    void stop() const;

    /// Awaits the routine's end without owning it.
    Routine finished() const;

private:
    std::weak_ptr<RunningRoutine> m_running;
};

/// Runs the routine at once, up to its first wait. It ends with its owner at the latest.
RoutineHandle startRoutine(QObject* owner, Routine routine);
void stopRoutines(const QObject* owner);

RoutineHandle callAfter(QObject* owner, Seconds delay, std::function<void()> action);
RoutineHandle callEvery(QObject* owner, Seconds firstDelay, Seconds period, std::function<void()> action);
