#pragma once
// Menus: the items of a form's menu bar and of the pop-up menus of its controls.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Forms.h"

class TMenu;

// One entry of a menu. Items are owned by their form; a parent item only lists its sub-items.
// An item with sub-items opens them when chosen; one without is a command and runs OnClick.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TForm* owner);
    ~TMenuItem() override;

    // The text shown; "&" marks the mnemonic letter, "&&" stands for "&" itself.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& s);
    // The key that chooses the item from anywhere in its window, as "Ctrl+Q" (the menu shows
    // it beside the caption); empty: none.
    const std::string& ShortCut() const { return shortCut_; }
    void SetShortCut(const std::string& keys);
    // A disabled item is greyed: it can be seen but not chosen, nor opened.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);

    // Appends item as the last sub-item, taking it from any item it stood under before.
    void Add(TMenuItem* item);
    // Takes item out of the sub-items (it stays owned by its form).
    void Remove(TMenuItem* item);
    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int i) const;
    int IndexOf(const TMenuItem* item) const;
    // The item this one stands under: for a top item, its menu's Items().
    TMenuItem* Parent() const { return parent_; }
    // The menu the item belongs to, if it stands in one.
    TMenu* GetParentMenu() const;

    TNotifyEvent OnClick;

    // The user chooses the item: an enabled command runs OnClick; an item with sub-items only
    // opens them; a disabled or hidden item, or one under a disabled item, does nothing.
    void userClick();
    // Runs OnClick (the program's "choose this item").
    void Click();

private:
    friend class TMenu;
    // Whether the user can reach the item: it and every item above it are enabled and visible.
    bool reachable() const;
    void notify(Aspect what);

    std::string caption_;
    std::string shortCut_;
    bool enabled_ = true;
    bool visible_ = true;
    std::vector<TMenuItem*> items_;
    TMenuItem* parent_ = nullptr;
    TMenu* menu_ = nullptr; // set on the root item of a menu only
};

// What main and pop-up menus share: the root whose sub-items are the menu's top items.
class TMenu : public TComponent {
public:
    explicit TMenu(TForm* owner);
    ~TMenu() override;

    // The top items: Items().Add(item), Items().Count(), Items().Items(i).
    TMenuItem& Items() { return *items_; }
    const TMenuItem& Items() const { return *items_; }

private:
    friend class TMenuItem;
    // An item of the tree changed: the menu's peer shows the tree again.
    void itemChanged() const { changed(Aspect::Items); }
    std::unique_ptr<TMenuItem> items_;
};

// The menu bar of a form, shown through TForm::SetMenu. A top item without sub-items is a
// command on the bar itself.
class TMainMenu : public TMenu {
public:
    explicit TMainMenu(TForm* owner) : TMenu(owner) {}
};

// The menu a control shows on a right-click, through TControl::PopupMenu.
class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(TForm* owner) : TMenu(owner) {}

    // Runs just before the menu opens.
    TNotifyEvent OnPopup;
    // The user opens the menu (a right-click on its control).
    void userPopup();
};
