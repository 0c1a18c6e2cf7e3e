/*
 * Adds the dispatcher to the scene once; later calls find it and leave.
 */
#include "monetisation/ads/thread_dispatcher.h"

#include "engine/scene_manager.h"

void ThreadDispatcher::Init()
{
    if (!frameLoop().components().find<ThreadDispatcher>())
        (new ThreadDispatcher(&scenes()))->setObjectName("ThreadDispatcher");
}
