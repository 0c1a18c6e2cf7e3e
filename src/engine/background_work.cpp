/*
 * Keeps one set of the live BackgroundWork objects for the whole process, behind a mutex because
 * workers and their callers touch it from different threads.
 */
#include "engine/background_work.h"

#include <mutex>
#include <set>

namespace {
std::mutex pendingMutex;
std::set<const BackgroundWork*> pending;
} // namespace

BackgroundWork::BackgroundWork()
{
    const std::scoped_lock lock(pendingMutex);
    pending.insert(this);
}

BackgroundWork::~BackgroundWork()
{
    const std::scoped_lock lock(pendingMutex);
    // Does nothing if `giveUpOnPending` has already dropped this entry.
    pending.erase(this);
}

bool BackgroundWork::isAnyPending()
{
    const std::scoped_lock lock(pendingMutex);
    return !pending.empty();
}

void BackgroundWork::giveUpOnPending()
{
    const std::scoped_lock lock(pendingMutex);
    pending.clear();
}
