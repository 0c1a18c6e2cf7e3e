#pragma once

#include "engine/routine.h"

/// Starts the engine's online services.
namespace OnlineServicesStarter {
inline constexpr auto Environment = "production";

/// Reports whether this call started them.
Routine InitAsync(std::function<void(bool)> onDone);
} // namespace OnlineServicesStarter
