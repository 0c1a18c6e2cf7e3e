#pragma once

#include "engine/routine.h"

#include <QMetaObject>

#include <vector>

/// A started routine, together with the routines that it is awaiting.
struct RunningRoutine {
    void resume();
    void stop();

    Routine outermost;
    std::coroutine_handle<> innermost;
    const QObject* owner = nullptr;
    QMetaObject::Connection ownerDeath;

    std::function<bool()> isWaitOver;
    Wait::Step waitStep = Wait::Step::Frame;
    qint64 waitingSinceFrame = 0;

    bool isExecuting = false;
    bool isOver = false;
};

/// Resumes the started routines, in the order of their starts.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    Q_DISABLE_COPY_MOVE(RoutineScheduler)
    ~RoutineScheduler();

    RoutineHandle start(QObject* owner, Routine routine);
    void stopAllOf(const QObject* owner);
    void resumeDue(Wait::Step step);

private:
    std::vector<std::shared_ptr<RunningRoutine>> m_routines;
};
