#pragma once

// moc 6.4 cannot parse <chrono> unless it has seen one of Qt's headers first.
#include <QtGlobal>

#include <chrono>

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

/// Sums of frame times drift, so a moment this close to its deadline has reached it.
inline constexpr Seconds timeTolerance = 1us;
