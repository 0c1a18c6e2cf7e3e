#pragma once

#include <QThreadPool>

#include <future>
#include <memory>

/// Held for as long as some work goes on in real time: a request, a decode, a scene load. Whoever
/// steps the clock by hand waits for it between frames, so that a run repeats exactly.
class BackgroundWork {
public:
    BackgroundWork();
    Q_DISABLE_COPY_MOVE(BackgroundWork)
    ~BackgroundWork();

    static bool isAnyPending();

    /// Stops counting the work that is pending now, which has stalled.
    static void giveUpOnPending();
};

/// Runs the job on a worker thread of the pool. It may outlive its caller, so it captures by value.
template <class Job>
auto inBackground(Job job, QThreadPool& pool = *QThreadPool::globalInstance())
{
    auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    auto result = task->get_future();
    pool.start([task, work = std::make_shared<BackgroundWork>()] { (*task)(); });
    return result;
}

/// The answer of a service that has it at hand.
template <class T>
std::future<T> readyFuture(T value)
{
    std::promise<T> promise;
    promise.set_value(std::move(value));
    return promise.get_future();
}
