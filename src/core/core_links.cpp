/*
 * Holds the pointer behind `coreLinks()`: the base constructor sets it, the destructor clears it.
 */
#include "core/core_links.h"

namespace {
CoreLinks* currentLinks = nullptr;
}

CoreLinks::CoreLinks()
{
    currentLinks = this;
}

CoreLinks::~CoreLinks()
{
    currentLinks = nullptr;
}

CoreLinks& coreLinks()
{
    Q_ASSERT(currentLinks);
    return *currentLinks;
}
