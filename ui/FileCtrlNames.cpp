#include "ui/FileCtrlNames.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>

#include "ui/FileCtrl.h"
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

int ListKeyTarget(TListKey key, int current, int count, int page)
{
    const int last = count - 1;
    if (current < 0)
        return key == TListKey::End ? last : 0;
    int to = current;
    switch (key) {
    case TListKey::Up: to = current - 1; break;
    case TListKey::Down: to = current + 1; break;
    case TListKey::Home: to = 0; break;
    case TListKey::End: to = last; break;
    case TListKey::PageUp: to = current - page; break;
    case TListKey::PageDown: to = current + page; break;
    case TListKey::Space: break;
    }
    return std::clamp(to, 0, last);
}
