#include "ui/FileCtrlNames.h"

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
