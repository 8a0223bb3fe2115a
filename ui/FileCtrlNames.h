#pragma once
// What the file controls share beyond the folder services: when a list reads its folder.

#include "platform/Folder.h"

class TControl;

namespace filectrl {

// Whether a list reads its folder now: once its form has been shown (or it has no form); before
// that a change of folder, mask or mode is only recorded.
bool ReadsNow(const TControl& list, bool firstShown);

} // namespace filectrl
