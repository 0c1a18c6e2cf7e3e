/*
 * Times an action on a clock that never goes backwards, and picks a time by its rank.
 */
#pragma once

#include "engine/seconds.h"

#include <algorithm>
#include <vector>

template <class Action>
Seconds timeOf(Action action)
{
    const auto began = std::chrono::steady_clock::now();
    action();
    return std::chrono::steady_clock::now() - began;
}

/// 0.5 gives the median, 1 the longest.
inline Seconds percentile(std::vector<Seconds> times, double share)
{
    std::ranges::sort(times);
    // Rounds down: among 9 times 0.99 gives index 7, the second longest.
    return times.at(size_t(share * double(times.size() - 1)));
}
