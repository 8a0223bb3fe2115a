#pragma once
// The pictures of the drive box and the folder list: our own drawings from the resources,
// each made once, so that showing a list asks no icon theme and decodes nothing twice.

#include <QIcon>

#include "platform/Drives.h"

namespace qpictures {

const QIcon& drive(TDriveKind kind);
// An open folder for the path down to the current folder, a closed one for its subfolders.
const QIcon& folder(bool open);

// Theme icons are never asked for: the windows show only our own pictures, and the style's
// built-in ones where Qt draws its own (the menu bar's extension arrow, message box icons),
// so no look-up walks the desktop's icon folders while the program starts.
void withoutIconTheme();

} // namespace qpictures
