#pragma once

#include "engine/component_registry.h"

/// The components that must start before or after all the others, and why, in one place.
StartOrder startOrder();
