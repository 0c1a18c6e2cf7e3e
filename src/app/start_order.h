#pragma once

#include "engine/component_registry.h"

StartOrder startOrder();
