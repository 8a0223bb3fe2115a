/*
 * Decides whether a list may read its folder yet and which entry a navigation key leads to.
 */
#include "ui/FileCtrlNames.h"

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

} // namespace filectrl

int ListKeyTarget(TListKey key, int current, int count, int page)
{
    const int last = count - 1;
    if (current < 0)
        return key == TListKey::End ? last : 0;
    int to = current;
    switch (key) {
    case TListKey::Up:
        to = current - 1;
        break;
    case TListKey::Down:
        to = current + 1;
        break;
    case TListKey::Home:
        to = 0;
        break;
    case TListKey::End:
        to = last;
        break;
    case TListKey::PageUp:
        to = current - page;
        break;
    case TListKey::PageDown:
        to = current + page;
        break;
    case TListKey::Space:
        break;
    }
    // Needs a count of at least 1, as clamp requires an upper bound not below 0. With 100 entries
    // and a page of 9, PageDown from 95 aims at 104 and stops at 99.
    return std::clamp(to, 0, last);
}
