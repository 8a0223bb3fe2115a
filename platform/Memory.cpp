#include "platform/Memory.h"

// Any header of the C library says whether it is glibc's (__GLIBC__).
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void ReleaseFreedMemory()
{
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

void KeepLargeBlocksApart()
{
#ifdef __GLIBC__
    static const bool once = [] { return ::mallopt(M_MMAP_THRESHOLD, 128 * 1024) != 0; }();
    (void)once;
#endif
}
