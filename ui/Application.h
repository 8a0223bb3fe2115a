#pragma once
// The application object and the host that shows its windows and boxes.

#include <memory>
#include <string>
#include <vector>

#include "ui/Dialogs.h"
#include "ui/Forms.h"

// What the component layer needs of the windowing side: the Qt host shows real windows and
// modal boxes; the test host answers boxes from a script. Without a host nothing is shown.
class TDialogHost {
public:
    virtual ~TDialogHost() = default;
    // A modal box; returns the button that answered it.
    virtual TBoxButton ShowBox(const TBoxRequest& box) = 0;
    // A form is about to be shown for the first time: give its controls their peers.
    virtual void CreatePeers(TForm& form) { (void)form; }
    // Paints a shown form at once (no message loop may be running yet).
    virtual void Repaint(TForm& form) { (void)form; }
    // Runs a modal loop until form.ModalResult() is not mrNone.
    virtual void RunModal(TForm& form) = 0;
    // Runs the message loop until Quit.
    virtual void RunLoop() {}
    virtual void Quit() {}
};

class TApplication {
public:
    TApplication();
    ~TApplication(); // destroys the forms it owns, newest first
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize() {}

    // Creates a form owned by the application and stores it in ref. The first form so created
    // becomes the main form. Its layout is built by its constructor; then OnCreate runs.
    template <class F> F* CreateForm(F*& ref)
    {
        auto form = std::make_unique<F>();
        ref = form.get();
        if (!mainForm_)
            mainForm_ = ref;
        adopt(std::move(form));
        ref->DoCreate();
        return ref;
    }
    // Creates a form owned by the application that does not become the main form.
    template <class F> F* CreateOwnedForm(F*& ref)
    {
        auto form = std::make_unique<F>();
        ref = form.get();
        adopt(std::move(form));
        ref->DoCreate();
        return ref;
    }

    TForm* MainForm() const { return mainForm_; }
    // Shows the main form and runs the message loop until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    std::string Title = "Quorvix";

    // The application's modal message box: text, caption and MB_ flags; answers IDYES and so on.
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags);
    // The standard error box for an exception of the platform's class.
    void ShowException(const Exception& e);

    void SetHost(TDialogHost* host) { host_ = host; }
    TDialogHost* Host() const { return host_; }

private:
    void adopt(std::unique_ptr<TForm> form);
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    TDialogHost* host_ = nullptr;
    bool terminated_ = false;
};

extern TApplication* Application;

// The error box's text: the message with a full stop added, unless it is empty or its last
// character sorts at or before ".".
std::string ExceptionBoxText(const std::string& message);

// Message box flags and answers of the application's message box.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_DEFBUTTON1 = 0x0;
constexpr int IDOK = 1;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
