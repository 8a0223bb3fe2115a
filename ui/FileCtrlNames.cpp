#include "ui/FileCtrlNames.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "ui/Forms.h"

namespace filectrl {

bool ReadsNow(const TControl& list, bool firstShown)
{
    if (firstShown)
        return true;
    const TForm* form = list.GetParentForm();
    return !form || form->Showing();
}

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

} // namespace filectrl
