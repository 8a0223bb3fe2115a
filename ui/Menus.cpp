#include "ui/Menus.h"

#include <algorithm>

TMenuItem::TMenuItem(TForm* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem()
{
    // Items die in the form's order, not the tree's: nobody may keep a pointer to this one.
    // Nothing is shown any more while the form goes, so no peer is told.
    if (parent_) {
        auto& siblings = parent_->items_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    for (TMenuItem* item : items_)
        item->parent_ = nullptr;
}

void TMenuItem::notify(Aspect what)
{
    changed(what);
    if (TMenu* menu = GetParentMenu())
        menu->itemChanged();
}

void TMenuItem::SetCaption(const std::string& s)
{
    if (storeNew(caption_, s))
        notify(Aspect::Text);
}

void TMenuItem::SetShortCut(const std::string& keys)
{
    if (storeNew(shortCut_, keys))
        notify(Aspect::Text);
}

void TMenuItem::SetEnabled(bool v)
{
    if (storeNew(enabled_, v))
        notify(Aspect::State);
}

void TMenuItem::SetVisible(bool v)
{
    if (storeNew(visible_, v))
        notify(Aspect::Visible);
}

void TMenuItem::Add(TMenuItem* item)
{
    // An item cannot stand under itself or under one of its own sub-items.
    for (const TMenuItem* p = this; p; p = p->parent_)
        if (p == item)
            return;
    if (!item)
        return;
    if (item->parent_)
        item->parent_->Remove(item);
    items_.push_back(item);
    item->parent_ = this;
    notify(Aspect::Items);
}

void TMenuItem::Remove(TMenuItem* item)
{
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end())
        return;
    items_.erase(it);
    item->parent_ = nullptr;
    notify(Aspect::Items);
}

TMenuItem* TMenuItem::Items(int i) const
{
    if (i < 0 || i >= Count())
        return nullptr;
    return items_[std::size_t(i)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : int(it - items_.begin());
}

TMenu* TMenuItem::GetParentMenu() const
{
    const TMenuItem* root = this;
    while (root->parent_)
        root = root->parent_;
    return root->menu_;
}

bool TMenuItem::reachable() const
{
    // The root of a menu is never shown; only the items under it count.
    for (const TMenuItem* p = this; p && !p->menu_; p = p->parent_)
        if (!p->enabled_ || !p->visible_)
            return false;
    return true;
}

void TMenuItem::userClick()
{
    if (!reachable())
        return;
    if (!items_.empty())
        return; // the peer opens the sub-items
    Click();
}

void TMenuItem::Click()
{
    deliver(OnClick, this);
}

TMenu::TMenu(TForm* owner) : TComponent(owner), items_(std::make_unique<TMenuItem>(nullptr))
{
    items_->menu_ = this;
}

TMenu::~TMenu()
{
    // The items outlive the menu when the form destroys it first; they no longer point here.
    items_->menu_ = nullptr;
}

void TPopupMenu::userPopup()
{
    deliver(OnPopup, this);
}
