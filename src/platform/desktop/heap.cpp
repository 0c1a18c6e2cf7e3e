/*
 * Sets two limits of glibc's allocator, and does nothing with another C library.
 */
#include "platform/desktop/heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void keepTheHeapCompact()
{
#ifdef __GLIBC__
    constexpr int largeBlock = 32 << 10;
    // Setting the threshold, here 32 KiB, also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_ARENA_MAX, 1);
#endif
}
