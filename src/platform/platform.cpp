/*
 * Registers the one live Platform through its constructor and destructor, so that the two global
 * accessors can dereference a plain pointer.
 */
#include "platform/platform.h"

namespace {
Platform* currentPlatform = nullptr;
}

Platform::Platform()
{
    Q_ASSERT(!currentPlatform);
    currentPlatform = this;
}

Platform::~Platform()
{
    currentPlatform = nullptr;
}

Platform& platform()
{
    Q_ASSERT(currentPlatform);
    return *currentPlatform;
}

Preferences& preferences()
{
    return *platform().preferences;
}
