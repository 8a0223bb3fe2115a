/*
 * Runs a form from its first showing to its closing and moves the keyboard focus inside it. Show
 * makes the peers once, lets the controls fill themselves, delivers OnShow and then focuses the
 * first tab stop if nothing has the focus. Close asks CloseQuery first; a modal form then only
 * records a result, which ShowModal returns after the host's modal run. Tab, mouse and first
 * showing all change the focus through FocusControl.
 */
#include "ui/Forms.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/StdCtrls.h"

// The form deletes what registers here, so an owned component must be created with new and left
// for the form to delete.
TComponent::TComponent(TForm* owner) : owner_(owner)
{
    if (owner_)
        owner_->components_.push_back(this);
}

TForm::TForm() : TWinControl(nullptr)
{
    SetVisible(false);
}

TForm::~TForm()
{
    // Newest first, so a component goes before the older ones it may refer to.
    for (auto it = components_.rbegin(); it != components_.rend(); ++it)
        delete *it;
    components_.clear();
}

void TForm::SetClientSize(int w, int h)
{
    clientWidth_ = w;
    clientHeight_ = h;
    changed(Aspect::Bounds);
}

void TForm::SetMenu(TMainMenu* m)
{
    menu_ = m;
    changed(Aspect::All);
}

void TForm::DoCreate()
{
    deliver(OnCreate, this);
}

void TForm::firstShow()
{
    for (TControl* c : AllControls())
        if (auto* f = dynamic_cast<TFirstShow*>(c))
            f->FormFirstShown();
}

void TForm::Show()
{
    if (showing_)
        return;
    if (!shownOnce_) {
        // Set before the work, so a nested Show during the first filling does not make the peers
        // twice.
        shownOnce_ = true;
        if (Application && Application->Host())
            Application->Host()->CreatePeers(*this);
        firstShow();
    }
    deliver(OnShow, this);
    // Showing() is still false while the controls fill themselves and OnShow runs; a list that
    // reads in that time relies on its own firstShown flag in ReadsNow.
    showing_ = true;
    TControl::SetVisible(true);
    // As the platform does, the first control of the tab order takes the focus, so that keys
    // work at once.
    if (!active_) {
        const std::vector<TWinControl*> list = TabList();
        if (!list.empty())
            FocusControl(list.front());
    }
}

void TForm::Hide()
{
    if (!showing_)
        return;
    showing_ = false;
    TControl::SetVisible(false);
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery) {
        try {
            OnCloseQuery(this, canClose);
        } catch (const Exception& e) {
            ShowHandlerException(e);
            // A handler that throws counts as a refusal, whatever it had set before.
            canClose = false;
        }
    }
    return canClose;
}

void TForm::Close()
{
    if (!CloseQuery())
        return;
    if (modal_) {
        // The window stays visible here; ShowModal hides it once RunModal returns.
        SetModalResult(mrCancel);
        return;
    }
    Hide();
    if (Application && Application->MainForm() == this)
        Application->Terminate();
}

void TForm::SetModalResult(int r)
{
    modalResult_ = r;
    changed(Aspect::State);
}

int TForm::ShowModal()
{
    modal_ = true;
    // Cleared before Show, so a result set in OnShow is kept.
    modalResult_ = mrNone;
    Show();
    if (Application && Application->Host())
        Application->Host()->RunModal(*this);
    Hide();
    modal_ = false;
    return modalResult_;
}

void TForm::Repaint()
{
    if (Application && Application->Host())
        Application->Host()->Repaint(*this);
}

void TForm::FocusControl(TWinControl* c)
{
    if (c == active_)
        return;
    TWinControl* old = active_;
    // Changed before any handler runs, so OnExit already sees the new control as active and may
    // itself move the focus on.
    active_ = c;
    changed(Aspect::Focus);
    if (old) {
        // A Space held down on the control that loses the focus clicks nothing when it comes up.
        old->spaceDown_ = false;
        deliver(old->OnExit, old);
    }
    // The loser's exit handler may have moved the focus on by itself.
    if (c && active_ == c) {
        deliver(c->OnEnter, c);
        // OnEnter may move the focus too; entered() is then left out for c.
        if (active_ == c)
            c->entered();
    }
}

void TForm::userFocus(TWinControl* c)
{
    if (c && c->GetParentForm() == this && c->CanFocus())
        FocusControl(c);
}

namespace {

void collectTabList(const TWinControl* parent, std::vector<TWinControl*>& out)
{
    std::vector<TWinControl*> kids;
    for (TControl* c : parent->Controls())
        if (auto* w = dynamic_cast<TWinControl*>(c))
            kids.push_back(w);
    // Stable, so controls with equal TabOrder keep their order in Controls().
    std::stable_sort(kids.begin(), kids.end(), [](const TWinControl* a, const TWinControl* b) {
        return a->TabOrder() < b->TabOrder();
    });
    for (TWinControl* w : kids) {
        // Skipping a hidden or disabled container also skips everything inside it.
        if (!w->Visible() || !w->Enabled() || !parent->ChildShowing(w))
            continue;
        if (w->Focusable() && w->TabStop())
            out.push_back(w);
        collectTabList(w, out);
    }
}

void collectAll(const TWinControl* parent, std::vector<TControl*>& out)
{
    for (TControl* c : parent->Controls()) {
        out.push_back(c);
        if (auto* w = dynamic_cast<TWinControl*>(c))
            collectAll(w, out);
    }
}

} // namespace

std::vector<TWinControl*> TForm::TabList() const
{
    std::vector<TWinControl*> out;
    collectTabList(this, out);
    return out;
}

std::vector<TControl*> TForm::AllControls() const
{
    std::vector<TControl*> out;
    collectAll(this, out);
    return out;
}

void TForm::userTab(bool backward)
{
    const std::vector<TWinControl*> list = TabList();
    if (list.empty())
        return;
    auto it = std::find(list.begin(), list.end(), active_);
    std::size_t next;
    // With the focus on no tab stop, Tab goes to the first and Shift+Tab to the last.
    if (it == list.end())
        next = backward ? list.size() - 1 : 0;
    else {
        std::size_t i = std::size_t(it - list.begin());
        // Adding the size first keeps the unsigned index from going below zero: with 4 stops,
        // going back from 0 gives (0 + 4 - 1) % 4 = 3.
        next = backward ? (i + list.size() - 1) % list.size() : (i + 1) % list.size();
    }
    FocusControl(list[next]);
}

void TForm::userEnter()
{
    if (DefaultButton && DefaultButton->IsEnabledChain() && DefaultButton->IsShowing())
        DefaultButton->Click();
}

void TForm::userEscape()
{
    for (TControl* c : AllControls())
        if (auto* b = dynamic_cast<TButton*>(c))
            if (b->Cancel() && b->IsEnabledChain() && b->IsShowing()) {
                b->Click();
                return;
            }
}
