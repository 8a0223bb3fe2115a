#pragma once
// The base of every component: its state, its peer, and synchronous event delivery.
//
// A component holds the whole state of its control. A peer (the Qt side) only shows it: the
// component tells its peer what changed, and the peer calls the component's user-action entry
// points (user...) for what the user does. Tests call the same entry points without a peer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Exception.h"

class TObject {
public:
    virtual ~TObject() = default;
    std::string Name; // the name the window class gives the control, for tests and peers
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// Binds a handler method of a form: `OnClick = handler(this, &TForm1::btnNextClick);`
template <class F, class... A> auto handler(F* form, void (F::*method)(A...))
{
    return [form, method](A... args) { (form->*method)(std::forward<A>(args)...); };
}

// Shows an exception of the platform's class in the application's error box.
void ShowHandlerException(const Exception& e);

// Runs a handler if one is bound. An Exception raised in it ends the handler and is shown
// here, where the event is delivered; the code that caused the event goes on.
template <class... A, class... P> void deliver(const std::function<void(A...)>& event, P&&... args)
{
    if (!event)
        return;
    try {
        event(std::forward<P>(args)...);
    } catch (const Exception& e) {
        ShowHandlerException(e);
    }
}

// Colours as the window classes write them: 0x00BBGGRR, or a system colour.
using TColor = std::uint32_t;
constexpr TColor RGB(int r, int g, int b)
{
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr TColor clSystemColor = 0x80000000u;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clDefault = 0x20000000u; // the control's own default look
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr bool IsSystemColor(TColor c)
{
    return (c & clSystemColor) != 0;
}

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11; // pixels at 96 dpi
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TColor Color = clWindowText;

    int Size() const { return (Height * 72 + 48) / 96; } // points
    void SetSize(int points) { Height = (points * 96 + 36) / 72; }
    bool operator==(const TFont&) const = default;
};

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TCursor { crDefault, crHandPoint };
// Controls glued to an edge of their parent follow it when the window is resized.
enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// What a component tells its peer to show again. Index names an item where one is meant.
enum class Aspect {
    All,       // anything: the peer shows the whole state again
    Bounds,    // position and size
    Text,      // text or caption
    Items,     // the list of items as a whole
    Item,      // one item's text (index), or every item's (-1)
    Selection, // selected states of items, or an edit's selected text
    ItemIndex, // the current item
    State,     // checked state, active page, position and the like
    Focus,     // the form's focused control
    Visible,   // shown or hidden (forms: the window)
};

class TPeer {
public:
    virtual ~TPeer() = default;
    virtual void changed(Aspect what, int index) = 0;
};

// What controls and window-less components share: the peer that shows their state.
class TPeered : public TObject {
public:
    TPeer* Peer() const { return peer_; }
    void SetPeer(TPeer* peer) { peer_ = peer; }

protected:
    // Tells the peer, if there is one, to show an aspect again.
    void changed(Aspect what = Aspect::All, int index = -1) const
    {
        if (peer_)
            peer_->changed(what, index);
    }

private:
    TPeer* peer_ = nullptr;
};

// A setter's first step: the value the field holds already changes nothing (false); another
// one is stored (true), and the setter goes on to show it.
template <class T, class V> bool storeNew(T& field, V&& value)
{
    if (field == value)
        return false;
    field = std::forward<V>(value);
    return true;
}

class TWinControl;
class TForm;
class TPopupMenu;

class TControl : public TPeered {
public:
    // The parent owns its children; they stand in z-order in the order of creation.
    explicit TControl(TWinControl* parent);
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    TWinControl* Parent() const { return parent_; }
    TForm* GetParentForm() const;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }

    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);
    // Enabled here and in every parent up to the form.
    bool IsEnabledChain() const;
    // Visible here and in every parent up to the form (a tab sheet only while it is active).
    bool IsShowing() const;

    const std::string& Caption() const { return caption_; }
    virtual void SetCaption(const std::string& s);
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& s);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool v);
    // What a screen reader calls a control that shows no caption and has no label beside it
    // (a picture button, a field named by its place). Empty: the caption, the label or the hint.
    const std::string& AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const std::string& s);
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& f);
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);

    TAlign Align() const { return align_; }
    void SetAlign(TAlign a);
    // Shown on a right-click (not owned).
    TPopupMenu* PopupMenu = nullptr;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    // A mouse click on the control: a control that takes the focus gets it first, then acts.
    void userClick();
    void userDblClick();
    // Fires OnClick (the program's "press this control").
    virtual void Click();

protected:
    // What a click does once the focus is where it belongs.
    virtual void clicked() { Click(); }

private:
    TWinControl* parent_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool showHint_ = false;
    std::string accessibleName_;
    std::string caption_;
    std::string hint_;
    TColor color_ = clDefault;
    TFont font_;
    TCursor cursor_ = TCursor::crDefault;
    TAlignment alignment_ = TAlignment::taLeftJustify;
    TAlign align_ = TAlign::alNone;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TWinControl* parent) : TControl(parent) {}
    ~TWinControl() override;

    // Children in z-order (creation order).
    const std::vector<TControl*>& Controls() const { return children_; }

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int v) { tabOrder_ = v; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v) { tabStop_ = v; }

    // Whether this kind of control can hold the keyboard focus at all.
    virtual bool Focusable() const { return false; }
    // Focusable, enabled and showing.
    bool CanFocus() const;
    bool Focused() const;
    // Moves the focus here (the program's call). Nothing happens if it is here already.
    void SetFocus();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyPressEvent OnKeyPress;

    // A character typed while the control has the focus: OnKeyPress first (which may change
    // or swallow it by setting it to 0), then the control's own handling. True when the key
    // got through to that handling.
    bool userKey(char key);
    // Enter and Esc pressed while the control has the focus: OnKeyPress first; then a fresh
    // press, never the key's auto-repeat, presses a button: the control itself when it is one,
    // else the form's default (Enter) or cancel (Esc) button. So a key held down, or held on
    // from a box that closed, never clicks.
    void userEnterKey(bool repeat = false);
    void userEscapeKey(bool repeat = false);
    // Space: the character goes through OnKeyPress; a button or check box is clicked when the
    // key comes up, if it went down here by a fresh press and the focus stayed.
    void userSpaceDown(bool repeat = false);
    void userSpaceUp();

    // Whether a child is showing when this control is (a page control shows only its active
    // page).
    virtual bool ChildShowing(const TControl* child) const;

protected:
    friend class TForm;
    // The start of a user's click or key on this control: false when it is disabled or hidden;
    // otherwise the focus moves here first (the loser's OnExit runs) and true.
    bool focusForUser();
    // Called by the form after OnEnter ran (edits select their text here).
    virtual void entered() {}
    // The control's own handling of a typed character that OnKeyPress let through.
    virtual void keyDefault(char) {}
    // What a fresh Enter does once OnKeyPress let it through: the form's default button.
    virtual void enterPressed();
    // Whether Space clicks this kind of control.
    virtual bool spaceClicks() const { return false; }

private:
    friend class TControl;
    void adopt(TControl* child) { children_.push_back(child); }
    void release(TControl* child);
    std::vector<TControl*> children_;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    bool spaceDown_ = false; // a fresh Space went down here and has not come up
};

// A container that takes no focus: panels, group boxes.
class TCustomPanel : public TWinControl {
public:
    using TWinControl::TWinControl;
};
