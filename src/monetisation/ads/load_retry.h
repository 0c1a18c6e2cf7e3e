#pragma once

#include "engine/routine.h"

namespace ZeltoStudio::ZeltoLibs::AdsManager::Core {

/// Tries a failed load again after 2, 4, 8, 16, 32 and then always 64 s of real time.
class LoadRetry {
public:
    /// Counts a failure. At most one retry waits, or every request during an outage would add a series.
    void schedule(QObject* owner, std::function<void()> load);
    /// Starts the series anew, and drops the retry that waits.
    void reset();

private:
    int m_failures = 0;
    RoutineHandle m_waiting;
};

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::Core
