#pragma once
// The modal message box: the request's text, title, buttons, default and escape buttons and
// icon, answered by the user.

#include "ui/Dialogs.h"

class QString;
class QWidget;

// The width a box needs for its whole title beside the window frame's icon and buttons.
int boxTitleRoom(const QString& title, const QWidget& box);

// Runs the box application-modal over owner, which gets the input back afterwards; returns
// the button that answered it (the escape button when the box was closed).
TBoxButton showMessageBox(const TBoxRequest& box, QWidget* owner);
