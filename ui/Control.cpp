/*
 * Carries the behaviour that controls share: the tree of owners, state changes, and the user's
 * clicks and keys. Controls are linked through parent_ and children_, and walking up that tree
 * tells whether a control is enabled or showing and which form it is on. Setters store a value and
 * notify the peer only when it differs from the old one. The user-action methods test the
 * control's state, let the form move the focus or OnKeyPress run, and only then act, since those
 * handlers can change the state just tested.
 */
#include "ui/Control.h"

#include <algorithm>

#include "ui/Forms.h"

TControl::TControl(TWinControl* parent) : parent_(parent)
{
    // Only the pointer is stored by adopt(), because the derived part of this object is not built
    // yet. The font is copied once, so a later SetFont on the parent does not reach this child.
    if (parent_) {
        parent_->adopt(this);
        font_ = parent_->Font();
    }
}

TControl::~TControl()
{
    if (parent_)
        parent_->release(this);
}

TForm* TControl::GetParentForm() const
{
    const TControl* c = this;
    while (c->parent_)
        c = c->parent_;
    // The topmost control may not be a form, and then the cast gives null; callers must test for
    // it. It also gives null once a form's destruction has reached ~TWinControl.
    return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // SetLeft, SetTop, SetWidth and SetHeight all end here, so moving or resizing to the same
    // place sends the peer nothing.
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(Aspect::Bounds);
}

void TControl::SetVisible(bool v)
{
    if (storeNew(visible_, v))
        changed(Aspect::Visible);
}

void TControl::SetEnabled(bool v)
{
    if (storeNew(enabled_, v))
        changed(Aspect::All);
}

bool TControl::IsEnabledChain() const
{
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->enabled_)
            return false;
    return true;
}

bool TControl::IsShowing() const
{
    // The loop stops at the control without a parent, whose own visible_ is not consulted.
    for (const TControl* c = this; c->parent_; c = c->parent_) {
        if (!c->visible_)
            return false;
        if (!c->parent_->ChildShowing(c))
            return false;
    }
    return true;
}

void TControl::SetCaption(const std::string& s)
{
    if (storeNew(caption_, s))
        changed(Aspect::Text);
}

void TControl::SetHint(const std::string& s)
{
    if (storeNew(hint_, s))
        changed(Aspect::All);
}

void TControl::SetAccessibleName(const std::string& s)
{
    if (storeNew(accessibleName_, s))
        changed(Aspect::All);
}

void TControl::SetShowHint(bool v)
{
    if (storeNew(showHint_, v))
        changed(Aspect::All);
}

void TControl::SetColor(TColor c)
{
    if (storeNew(color_, c))
        changed(Aspect::All);
}

void TControl::SetFont(const TFont& f)
{
    if (storeNew(font_, f))
        changed(Aspect::All);
}

void TControl::SetCursor(TCursor c)
{
    if (storeNew(cursor_, c))
        changed(Aspect::All);
}

void TControl::SetAlignment(TAlignment a)
{
    if (storeNew(alignment_, a))
        changed(Aspect::All);
}

void TControl::SetAlign(TAlign a)
{
    if (storeNew(align_, a))
        changed(Aspect::Bounds);
}

void TControl::userClick()
{
    if (!IsEnabledChain() || !IsShowing())
        return;
    // The focus moves before the click acts, so the previous control's exit handling runs first.
    // Controls that cannot take the focus skip this and are still clicked.
    if (auto* w = dynamic_cast<TWinControl*>(this); w && w->CanFocus())
        if (TForm* f = GetParentForm())
            f->userFocus(w);
    // The focus move may have run handlers that disabled or hid this control.
    if (!IsEnabledChain())
        return;
    clicked();
}

void TControl::userDblClick()
{
    if (!IsEnabledChain() || !IsShowing())
        return;
    deliver(OnDblClick, this);
}

void TControl::Click()
{
    deliver(OnClick, this);
}

// Each child's destructor calls release() on this object, which shortens children_ and so ends the
// loop; removing the entry here as well would drop a second child.
TWinControl::~TWinControl()
{
    // Children are owned by their parent: destroy them newest first.
    while (!children_.empty())
        delete children_.back();
}

void TWinControl::release(TControl* child)
{
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

bool TWinControl::CanFocus() const
{
    return Focusable() && IsEnabledChain() && IsShowing();
}

bool TWinControl::Focused() const
{
    const TForm* f = GetParentForm();
    return f && f->ActiveControl() == this;
}

void TWinControl::SetFocus()
{
    if (TForm* f = GetParentForm())
        f->FocusControl(this);
}

bool TWinControl::focusForUser()
{
    if (!IsEnabledChain() || !IsShowing())
        return false;
    if (TForm* f = GetParentForm())
        f->userFocus(this);
    return true;
}

bool TWinControl::userKey(char key)
{
    if (!IsEnabledChain())
        return false;
    if (OnKeyPress) {
        try {
            // The handler gets key by reference, so the tests below see its change: 'a' turned
            // into 'A' reaches keyDefault as 'A', and 0 stops there.
            OnKeyPress(this, key);
        } catch (const Exception& e) {
            // A handler that fails swallows the key.
            ShowHandlerException(e);
            return false;
        }
    }
    if (key == 0)
        return false;
    keyDefault(key);
    return true;
}

void TWinControl::userEnterKey(bool repeat)
{
    // userKey runs before repeat is tested, so OnKeyPress and keyDefault also get the
    // auto-repeated characters; only the button press is held back.
    if (!userKey('\r') || repeat)
        return;
    enterPressed();
}

void TWinControl::enterPressed()
{
    if (TForm* f = GetParentForm())
        f->userEnter();
}

void TWinControl::userEscapeKey(bool repeat)
{
    if (!userKey('\x1b') || repeat)
        return;
    if (TForm* f = GetParentForm())
        f->userEscape();
}

void TWinControl::userSpaceDown(bool repeat)
{
    if (!userKey(' ') || repeat)
        return;
    spaceDown_ = spaceClicks() && Focused();
}

void TWinControl::userSpaceUp()
{
    if (!spaceDown_)
        return;
    // Cleared before clicked() runs, so one press gives at most one click, even if the handler
    // brings about another key-up.
    spaceDown_ = false;
    if (Focused() && IsEnabledChain() && IsShowing())
        clicked();
}

bool TWinControl::ChildShowing(const TControl*) const
{
    return true;
}
