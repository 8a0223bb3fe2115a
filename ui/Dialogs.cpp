/*
 * Turns a message into a box request and has the application's host show it. Both public functions
 * fill in the request and pass it to one helper, which returns the button chosen. The
 * application's title is read anew for each box that uses it.
 */
#include "ui/Dialogs.h"

#include "platform/Translate.h"
#include "ui/Application.h"

namespace {

TBoxButton ask(const TBoxRequest& box)
{
    // With no host to show the box, the default button is the answer: Yes and No given, the caller
    // gets mrYes.
    if (!Application || !Application->Host())
        return box.defaultButton;
    return Application->Host()->ShowBox(box);
}

} // namespace

void ShowMessage(const std::string& text)
{
    TBoxRequest box;
    box.kind = TBoxKind::Plain;
    box.text = text;
    box.title = Application ? Application->Title : std::string();
    box.buttons = {TBoxButton::Ok};
    ask(box);
}

int MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons, int)
{
    TBoxRequest box;
    box.kind = TBoxKind::MessageDlg;
    box.text = text;
    switch (type) {
    case TMsgDlgType::mtWarning:
        box.title = l10n::translate("MessageDlg", "Warning");
        box.icon = TBoxIcon::Warning;
        break;
    case TMsgDlgType::mtError:
        box.title = l10n::translate("MessageDlg", "Error");
        box.icon = TBoxIcon::Error;
        break;
    case TMsgDlgType::mtInformation:
        box.title = l10n::translate("MessageDlg", "Information");
        box.icon = TBoxIcon::Information;
        break;
    case TMsgDlgType::mtConfirmation:
        box.title = l10n::translate("MessageDlg", "Confirm");
        box.icon = TBoxIcon::Question;
        break;
    case TMsgDlgType::mtCustom:
        box.title = Application ? Application->Title : std::string();
        break;
    }
    if (buttons & mbYes)
        box.buttons.push_back(TBoxButton::Yes);
    if (buttons & mbNo)
        box.buttons.push_back(TBoxButton::No);
    if (buttons & mbOK)
        box.buttons.push_back(TBoxButton::Ok);
    if (buttons & mbCancel)
        box.buttons.push_back(TBoxButton::Cancel);
    // An empty set still gets OK, so front() below has an element.
    if (box.buttons.empty())
        box.buttons.push_back(TBoxButton::Ok);
    box.defaultButton = box.buttons.front();
    // Cancel outranks No: for Yes, No and Cancel, Esc gives mrCancel.
    if (buttons & mbCancel)
        box.escapeButton = TBoxButton::Cancel;
    else if (buttons & mbNo)
        box.escapeButton = TBoxButton::No;
    else
        box.escapeButton = box.buttons.front();
    // The cast relies on TBoxButton and the mr constants sharing their numbers.
    return int(ask(box));
}
