/*
 * Keeps the started routines and resumes those whose wait is over, one pass for each kind of step.
 * A stop only marks a routine that is executing; otherwise it destroys the frames at once. Entries
 * leave the list at the end of a pass.
 */
#include "engine/routine_scheduler.h"

#include "engine/frame_loop.h"

#include <QObject>

void RunningRoutine::resume()
{
    isExecuting = true;
    innermost.resume();
    isExecuting = false;
    if (isOver)
        stop();
}

void RunningRoutine::stop()
{
    isOver = true;
    // A coroutine must not be destroyed while it runs. `resume` calls this again once control is
    // back.
    if (isExecuting)
        return;
    QObject::disconnect(ownerDeath);
    isWaitOver = nullptr;
    // Destroying the outermost frame also destroys the routines it awaits, since they live in that
    // frame.
    outermost = {};
}

RoutineScheduler::~RoutineScheduler()
{
    for (const auto& routine : std::exchange(m_routines, {}))
        routine->stop();
}

RoutineHandle RoutineScheduler::start(QObject* owner, Routine routine)
{
    const auto running = std::make_shared<RunningRoutine>();
    const RoutineHandle handle(running);
    routine.m_frame.promise().running = running.get();
    running->innermost = routine.m_frame;
    running->outermost = std::move(routine);
    running->owner = owner;
    running->ownerDeath = QObject::connect(owner, &QObject::destroyed, [handle] { handle.stop(); });
    m_routines.push_back(running);
    // The record is complete and listed before the first run, which may already wait, stop itself
    // or start other routines.
    running->resume();
    return handle;
}

void RoutineScheduler::stopAllOf(const QObject* owner)
{
    // Ending a routine runs destructors, which may start others: the list can grow under the loop.
    for (size_t i = 0, count = m_routines.size(); i < count; ++i) {
        if (m_routines[i]->owner == owner)
            m_routines[i]->stop();
    }
}

void RoutineScheduler::resumeDue(Wait::Step step)
{
    const qint64 frame = frameLoop().frame();
    for (size_t i = 0, count = m_routines.size(); i < count; ++i) {
        RunningRoutine& routine = *m_routines[i];
        if (routine.isOver || routine.waitStep != step)
            continue;
        // A frame wait begun in this frame is left for the next one, so a routine advances at most
        // once a frame here.
        const bool beganThisFrame = step == Wait::Step::Frame && routine.waitingSinceFrame == frame;
        if (!beganThisFrame && routine.isWaitOver())
            routine.resume();
    }
    std::erase_if(m_routines, [](const auto& routine) { return routine->isOver; });
}
