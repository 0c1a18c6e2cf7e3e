#pragma once

/// From now on a large block has pages of its own, which go back to the system when it is freed, and
/// threads share one heap. Left to itself, glibc soon takes pictures from a heap of each worker thread,
/// and the holes that they leave there stay resident. First thing in `main`: a thread that has already
/// taken a heap of its own keeps it, and the threads that come later are dealt out among those heaps.
void keepTheHeapCompact();
