/*
 * Owns the program's forms, starts and ends its message loop, and turns message boxes and
 * exceptions into TBoxRequest records for the host. The host may be null, so each use checks it
 * first.
 */
#include "ui/Application.h"

TApplication* Application = nullptr;

TApplication::TApplication() = default;

TApplication::~TApplication()
{
    // Popping one by one fixes the order; the vector's own destructor promises none.
    while (!forms_.empty())
        forms_.pop_back();
    if (Application == this)
        Application = nullptr;
}

void TApplication::adopt(std::unique_ptr<TForm> form)
{
    forms_.push_back(std::move(form));
}

void TApplication::Run()
{
    if (mainForm_)
        mainForm_->Show();
    // A handler run by Show may already have called Terminate; the loop is then not entered.
    if (!terminated_ && host_)
        host_->RunLoop();
}

void TApplication::Terminate()
{
    terminated_ = true;
    if (host_)
        host_->Quit();
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    TBoxRequest box;
    box.kind = TBoxKind::AppBox;
    box.text = text;
    box.title = caption;
    // The low four bits choose the buttons, the next four the icon: 0x24 gives Yes and No with a
    // question mark.
    if ((flags & 0xF) == MB_YESNO) {
        box.buttons = {TBoxButton::Yes, TBoxButton::No};
        box.defaultButton = TBoxButton::Yes;
        box.escapeButton = TBoxButton::No;
    } else {
        box.buttons = {TBoxButton::Ok};
    }
    if ((flags & 0xF0) == MB_ICONQUESTION)
        box.icon = TBoxIcon::Question;
    else if ((flags & 0xF0) == MB_ICONINFORMATION)
        box.icon = TBoxIcon::Information;
    if (!host_)
        return int(box.defaultButton);
    return int(host_->ShowBox(box));
}

std::string ExceptionBoxText(const std::string& message)
{
    // Compared by character code: "Disk full" gains a full stop, "Retry (3)" does not, since ')'
    // is 0x29 and '.' is 0x2E.
    if (message.empty() || static_cast<unsigned char>(message.back()) <= '.')
        return message;
    return message + ".";
}

void TApplication::ShowException(const Exception& e)
{
    TBoxRequest box;
    box.kind = TBoxKind::Error;
    box.text = ExceptionBoxText(e.Message());
    box.title = Title;
    box.buttons = {TBoxButton::Ok};
    box.icon = TBoxIcon::Error;
    if (host_)
        host_->ShowBox(box);
}

void ShowHandlerException(const Exception& e)
{
    if (Application)
        Application->ShowException(e);
}
