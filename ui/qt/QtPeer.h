#pragma once
// The base of every control's peer: it shows the component's state in a widget and hands the
// user's input to the component's user-action entry points.
//
// The component is the one truth. When it says what changed, the peer shows that part again
// with the widget's signals blocked, so nothing it writes comes back as user input. The widget
// never moves the focus by itself: every widget has Qt::NoFocus, Tab and Shift+Tab go to the
// form's tab order, and the form peer gives the Qt focus to the widget of the control that the
// form says has it.

#include <functional>
#include <string>
#include <vector>

#include <QObject>
#include <QPalette>
#include <QPointer>

#include "ui/Control.h"

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;
class TForm;

class QtPeer : public QObject, public TPeer {
public:
    QtPeer(TControl& control, QWidget* widget);
    ~QtPeer() override;
    QtPeer(const QtPeer&) = delete;
    QtPeer& operator=(const QtPeer&) = delete;

    // The peer that shows c, if this host made one.
    static QtPeer* of(const TControl* c);

    void changed(Aspect what, int index) final;
    // Runs a write to the peer's widgets with their signals blocked, so nothing of it comes
    // back as the user's input. Every change the component reports is shown this way.
    void quietly(const std::function<void()>& write);

    TControl& control() const { return control_; }
    QWidget* widget() const { return widget_; }
    // The widget that holds the Qt focus while the control has the form's focus.
    virtual QWidget* focusWidget() const { return widget_; }
    // The widget the control's children stand in.
    virtual QWidget* childArea() const { return widget_; }

    // A label whose FocusControl is this control names it for assistive tools; two labels
    // that both name it ("Keep" over "Original") name it together, in their order.
    void setLabelName(const TControl& label, const std::string& caption);
    // Tells assistive tools that w takes the focus when the control can hold it.
    void sayFocusable(QWidget* w);
    // The same for every widget that holds the Qt focus for the control.
    virtual void showFocusable() { sayFocusable(focusWidget()); }
    // Places the children glued to an edge of this control (alTop, alBottom, alClient).
    void placeAlignedChildren();
    // A container that places some children itself (a page control its pages) puts the
    // child's widget in place and returns true.
    virtual bool placeChild(const TControl& child, QWidget* w)
    {
        (void)child;
        (void)w;
        return false;
    }

protected:
    // Shows one aspect of the component again; the signals are already blocked.
    virtual void show(Aspect what, int index);
    virtual void showBounds();
    virtual void showVisible();
    // Enabled state, font, colours, hint, cursor, accessible name.
    virtual void showLook();
    virtual void showText() {}
    virtual void showState() {}
    virtual void showItems() {}
    virtual void showItem(int) { showItems(); }
    virtual void showSelection() {}
    virtual void showItemIndex() {}
    // The palette role the control's Color paints.
    virtual QPalette::ColorRole colorRole() const { return QPalette::Window; }
    // What assistive tools call the control when neither it nor a label names it.
    virtual std::string accessibleCaption() const;
    void showAccessibleName();

    // Keeps the signals of another object of this peer quiet while the state is shown.
    void alsoBlock(QObject* o);
    // Routes a widget's mouse and keys through this peer and keeps Qt's focus moves off it.
    void watch(QWidget* w);
    bool showingState() const { return depth_ > 0; }
    void focusGivenByQt();

    bool eventFilter(QObject* watched, QEvent* e) override;
    static bool isShiftF10(const QKeyEvent* e);
    // Asks the widget for its pop-up menu as the menu key does.
    static bool openContextMenuByKey(QWidget* target);
    // A mouse button went down on one of the peer's widgets; true swallows the event. By
    // default a control that takes the focus gets it (its exit and enter handlers run first).
    virtual bool mousePress(QWidget* target, QMouseEvent* e);
    virtual bool mouseDoubleClick(QWidget* target, QMouseEvent* e);
    // A key went down while the control has the focus; true swallows it. By default Tab moves
    // through the form's tab order, Enter and Esc reach OnKeyPress and then the default or
    // cancel button (a fresh press only), and a typed ASCII character goes through userKey.
    virtual bool keyPress(QWidget* target, QKeyEvent* e);
    // A key came up: Space ends a button's or check box's press.
    virtual bool keyRelease(QWidget* target, QKeyEvent* e);
    // Ctrl+Tab with the focus in this control or inside it; true when this control took it.
    virtual bool ctrlTab(bool backward);
    // A Qt shortcut (an "&" mnemonic) of one of the peer's widgets fired.
    virtual bool shortcut(QWidget* target)
    {
        (void)target;
        return false;
    }

    TForm* form() const { return control_.GetParentForm(); }
    // The focus move a mouse press makes: to this control when it can take the focus.
    void focusByMouse();

private:
    TControl& control_;
    QWidget* widget_;
    std::vector<QPointer<QObject>> blocked_; // objects that die early drop out
    std::vector<std::pair<const TControl*, std::string>> labelNames_;
    int depth_ = 0;
};
