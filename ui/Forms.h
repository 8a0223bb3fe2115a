#pragma once
// Forms: a window, its focus and tab order, showing, closing and modal showing.

#include <string>
#include <vector>

#include "ui/Control.h"

class TMainMenu;
class TForm;

// A component without a window of its own (menus, image lists), owned by its form.
class TComponent : public TPeered {
public:
    explicit TComponent(TForm* owner);
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;
    TForm* Owner() const { return owner_; }

private:
    TForm* owner_;
};

enum class TBorderStyle { bsSizeable, bsDialog, bsNone };
// Where a window first shows: where its layout puts it, in the middle of the screen, or in the
// middle of the main window (a window that belongs to it).
enum class TPosition { poDesigned, poScreenCenter, poMainFormCenter };

class TForm : public TWinControl {
public:
    TForm();
    ~TForm() override;

    // Client area size; Width() and Height() are the outer size.
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetClientSize(int w, int h);

    TBorderStyle BorderStyle = TBorderStyle::bsSizeable;
    TPosition Position = TPosition::poDesigned;
    bool StayOnTop = false;
    std::string IconResource; // a resource path of the window's icon

    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* m);

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TCloseQueryEvent OnCloseQuery;

    // Runs OnCreate; the application calls it once the layout is built.
    void DoCreate();

    // The window is shown: the first time its peers are made and its controls fill themselves;
    // then OnShow runs and the window becomes visible.
    void Show();
    void Hide();
    // Closing the main form asks OnCloseQuery and ends the application on true; any other form
    // only hides (a modal one ends its showing with mrCancel).
    void Close();
    // Asks OnCloseQuery: true when the form may close.
    bool CloseQuery();
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int r);
    bool Showing() const { return showing_; }
    bool Modal() const { return modal_; }
    // Paints the window at once (before any message loop runs).
    void Repaint();

    TWinControl* ActiveControl() const { return active_; }
    // Moves the focus to c (nullptr: to no control). Nothing happens when c has it already;
    // otherwise the loser's OnExit runs, then the gainer's OnEnter, before this returns.
    void FocusControl(TWinControl* c);

    // The user's moves of the focus: a mouse click on a control, Tab and Shift+Tab.
    void userFocus(TWinControl* c);
    void userTab(bool backward = false);
    // The user closes the window (close button, system menu, Alt+F4).
    void userClose() { Close(); }
    // Enter and Esc in a form: the default button, the cancel button.
    void userEnter();
    void userEscape();

    // The controls that Tab reaches now, in tab order.
    std::vector<TWinControl*> TabList() const;

    bool Focusable() const override { return false; }

    // Every control of the form, depth first in z-order.
    std::vector<TControl*> AllControls() const;
    // The components (menus, image lists) the form owns, in order of creation.
    const std::vector<TComponent*>& Components() const { return components_; }

    // The button that Enter presses wherever the focus is (none: nullptr).
    TControl* DefaultButton = nullptr;

protected:
    // Called once, when the form is first shown, before OnShow: file controls read their
    // folders here.
    virtual void firstShow();

private:
    friend class TComponent;
    std::vector<TComponent*> components_;
    int clientWidth_ = 0, clientHeight_ = 0;
    TMainMenu* menu_ = nullptr;
    TWinControl* active_ = nullptr;
    bool showing_ = false;
    bool shownOnce_ = false;
    bool modal_ = false;
    int modalResult_ = 0;
};

// Controls that do something when their form is first shown (lists that read their folder).
class TFirstShow {
public:
    virtual ~TFirstShow() = default;
    virtual void FormFirstShown() = 0;
};
