#pragma once
// A form's window: its frame, caption, icon, menu bar and client area, its visibility and
// modal showing, and the Qt focus that follows the form's focused control.

#include <memory>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "ui/qt/QtPeer.h"

class QEventLoop;
class QMenuBar;
class QtFormWindow;

class QtFormPeer : public QtPeer {
public:
    explicit QtFormPeer(TForm& form);
    // Detaches every peer from its component, then destroys the peers and the window: the
    // form and its controls must still be alive.
    ~QtFormPeer() override;

    TForm& theForm() const { return form_; }
    QWidget* window() const;
    // The client area: the controls of the form stand in it.
    QWidget* childArea() const override { return widget(); }

    // Gives a control or a component its peer, which the form peer owns from now on.
    void adopt(TPeered& owner, std::unique_ptr<TPeer> peer);
    // The controls of a page the window does not show yet: their peers are made when the page
    // first shows, or as soon as one of them is asked for.
    void waitWithPage(const TControl& page, std::vector<TControl*> controls);
    // Makes the peers that wait with the page, or with the page the control lies on; false
    // when none waits.
    bool makeWaitingPeers(const TControl& pageOrControl);

    // Runs a nested event loop until the form has a modal result.
    void runModal();
    // Paints the window now, before any event loop runs.
    void repaintNow();
    // Gives the Qt focus to the widget of the form's focused control, echoing nothing back.
    void syncFocus();
    // The window's close button, the window manager's close, Alt+F4.
    void closeRequested();
    // Lays out the menu bar and the client area in the window.
    void placeContents();
    // Whether the window becomes the active one and holds the keyboard focus when it shows.
    bool takesFocus() const;

protected:
    void show(Aspect what, int index) override;
    void showBounds() override;
    void showVisible() override;
    void showLook() override;
    void showText() override;
    void showState() override;

private:
    QtFormPeer(TForm& form, QtFormWindow* window);
    void showMenu();
    void showFrame();
    void placeOnScreen();
    int menuHeight() const;

    TForm& form_;
    QtFormWindow* window_;
    std::vector<std::pair<const TControl*, std::vector<TControl*>>> waiting_; // by page
    QMenuBar* menuBar_ = nullptr; // the bar of the form's menu, while it has one
    std::vector<std::pair<TPeered*, std::unique_ptr<TPeer>>> peers_;
    QEventLoop* modalLoop_ = nullptr;
    QPointer<QWidget> previous_; // the window that was active when this one was shown
    bool placed_ = false;
    bool framed_ = false;
};
