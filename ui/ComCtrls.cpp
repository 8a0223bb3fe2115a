/*
 * Holds the state of the page control, header, tool bar and status bar, and reports changes to it
 * through changed() with an Aspect. Most setters store through storeNew and report only when it
 * returns true. Header sections and status panels are not controls, so they report through the
 * control that holds them, giving their index. Methods whose names start with user stand for
 * input: they check that the control can take it and run the events, which the plain setters do
 * not.
 */
#include "ui/ComCtrls.h"

#include <algorithm>

#include "ui/Forms.h"

namespace {

// Counts c itself as within container; a null c, such as when no control has the focus, gives
// false.
bool liesWithin(const TControl* c, const TWinControl* container)
{
    for (; c; c = c->Parent())
        if (c == container)
            return true;
    return false;
}

template <class T> int indexIn(const std::vector<std::unique_ptr<T>>& items, const T* item)
{
    auto it = std::find_if(items.begin(), items.end(),
                           [item](const std::unique_ptr<T>& p) { return p.get() == item; });
    return it == items.end() ? -1 : int(it - items.begin());
}

template <class T> T* itemAt(const std::vector<std::unique_ptr<T>>& items, int i)
{
    if (i < 0 || i >= int(items.size()))
        return nullptr;
    return items[std::size_t(i)].get();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Page control

TTabSheet::TTabSheet(TPageControl* pageControl)
    : TWinControl(pageControl), pageControl_(pageControl)
{
    if (!pageControl_)
        return;
    pageControl_->pages_.push_back(this);
    // Also applies to a page added later while none is active.
    if (!pageControl_->active_)
        pageControl_->active_ = this;
    pageControl_->changed(Aspect::Items);
}

TTabSheet::~TTabSheet()
{
    if (!pageControl_)
        return;
    auto& pages = pageControl_->pages_;
    auto it = std::find(pages.begin(), pages.end(), this);
    // The search cannot miss: the constructor adds each page once, and apart from this line only
    // the page control's destructor removes pages, after clearing their pageControl_.
    it = pages.erase(it);
    // With pages A, B, C and B active, erase returns the place of C, which becomes active. With C
    // active it returns the end, and B takes over. OnChange does not run.
    if (pageControl_->active_ == this) {
        // A page control that still has pages keeps one active: the page now in this place.
        if (it == pages.end())
            pageControl_->active_ = pages.empty() ? nullptr : pages.back();
        else
            pageControl_->active_ = *it;
    }
}

int TTabSheet::PageIndex() const
{
    if (!pageControl_)
        return -1;
    const auto& pages = pageControl_->pages_;
    return int(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetCaption(const std::string& s)
{
    if (s == Caption())
        return;
    TWinControl::SetCaption(s);
    if (pageControl_)
        pageControl_->pageCaptionChanged(this);
}

TPageControl::TPageControl(TWinControl* parent) : TWinControl(parent)
{
    SetTabStop(true);
}

TPageControl::~TPageControl()
{
    // The pages are destroyed with the other children after this object's own members; they
    // must not reach back into it.
    for (TTabSheet* page : pages_)
        page->pageControl_ = nullptr;
    pages_.clear();
    active_ = nullptr;
}

TTabSheet* TPageControl::Pages(int i) const
{
    if (i < 0 || i >= PageCount())
        return nullptr;
    return pages_[std::size_t(i)];
}

int TPageControl::ActivePageIndex() const
{
    return active_ ? active_->PageIndex() : -1;
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    if (page == active_)
        return;
    // A page of another page control is ignored, while null passes and leaves no page active.
    if (page && page->pageControl_ != this)
        return;
    changePage(page);
}

void TPageControl::SetActivePageIndex(int i)
{
    SetActivePage(Pages(i));
}

void TPageControl::SetTabWidth(int v)
{
    if (storeNew(tabWidth_, v))
        changed(Aspect::All);
}

bool TPageControl::takeFocusOffActivePage()
{
    TForm* form = GetParentForm();
    if (!form || !active_ || !liesWithin(form->ActiveControl(), active_))
        return true;
    // When the page control itself cannot take the focus, null takes it off the page's control all
    // the same.
    form->FocusControl(CanFocus() ? this : nullptr);
    // The exit handler may have put the focus back on the page: then the page stays.
    return !liesWithin(form->ActiveControl(), active_);
}

bool TPageControl::changePage(TTabSheet* page)
{
    // The focus must move while active_ still names the old page: ChildShowing goes by active_, so
    // the old page would otherwise count as hidden during the exit handler.
    if (!takeFocusOffActivePage())
        return false;
    active_ = page;
    changed(Aspect::State);
    return true;
}

void TPageControl::userChangePage(TTabSheet* page)
{
    if (page == active_)
        return;
    // A refused change runs no OnChange, since the old page is still active.
    if (changePage(page))
        deliver(OnChange, this);
}

void TPageControl::userSelectTab(int i)
{
    TTabSheet* page = Pages(i);
    // The tabs take the focus on the click, before the page changes.
    if (!page || !focusForUser())
        return;
    userChangePage(page);
}

void TPageControl::userArrow(bool right)
{
    if (!IsEnabledChain() || !IsShowing())
        return;
    // With no page active the index is -1, so Right goes to page 0 and Left gives -2, which the
    // range check drops.
    const int i = ActivePageIndex() + (right ? 1 : -1);
    if (i >= 0 && i < PageCount())
        userChangePage(pages_[std::size_t(i)]);
}

void TPageControl::userCtrlTab(bool backward)
{
    if (pages_.empty() || !IsEnabledChain() || !IsShowing())
        return;
    TForm* form = GetParentForm();
    if (!form || !liesWithin(form->ActiveControl(), this))
        return;
    const int n = PageCount();
    const int i = ActivePageIndex();
    int next;
    // Backward adds n - 1 instead of subtracting 1, because % on a negative number would give a
    // negative index: with 3 pages, going back from 0 gives (0 + 2) % 3 = 2. With a single page,
    // next equals i and userChangePage does nothing.
    if (i < 0)
        next = backward ? n - 1 : 0;
    else
        next = (i + (backward ? n - 1 : 1)) % n;
    userChangePage(pages_[std::size_t(next)]);
}

bool TPageControl::ChildShowing(const TControl* child) const
{
    if (auto* page = dynamic_cast<const TTabSheet*>(child))
        return page == active_;
    return true;
}

void TPageControl::pageCaptionChanged(const TTabSheet* page) const
{
    changed(Aspect::Item, page->PageIndex());
}

// ---------------------------------------------------------------------------------------------
// Header control

int THeaderSection::Index() const
{
    return header_->Sections().IndexOf(this);
}

// Summed afresh on each call, so no stored position can go stale when a width changes: after
// sections of 50 and 70, the third starts at 120.
int THeaderSection::Left() const
{
    const THeaderSections& all = header_->Sections();
    int left = 0;
    for (int i = 0; i < all.Count() && all.Items(i) != this; ++i)
        left += all.Items(i)->Width();
    return left;
}

void THeaderSection::changed(Aspect what) const
{
    header_->sectionChanged(what, Index());
}

void THeaderSection::setHeldWidth(int v)
{
    // std::clamp needs minWidth_ <= maxWidth_; SetMinWidth and SetMaxWidth restore that before
    // they call here.
    v = std::clamp(v, minWidth_, maxWidth_);
    if (storeNew(width_, v))
        changed(Aspect::Item);
}

void THeaderSection::SetWidth(int v)
{
    setHeldWidth(v);
}

void THeaderSection::SetMinWidth(int v)
{
    if (!storeNew(minWidth_, v))
        return;
    // The other limit moves first, then the width is held again. With limits 0 to 100 and width
    // 50, a new least width of 120 makes the greatest width and the width 120 too.
    maxWidth_ = std::max(maxWidth_, minWidth_);
    changed(Aspect::Item);
    setHeldWidth(width_);
}

void THeaderSection::SetMaxWidth(int v)
{
    if (!storeNew(maxWidth_, v))
        return;
    minWidth_ = std::min(minWidth_, maxWidth_);
    changed(Aspect::Item);
    setHeldWidth(width_);
}

void THeaderSection::SetText(const std::string& s)
{
    if (storeNew(text_, s))
        changed(Aspect::Item);
}

void THeaderSection::SetAlignment(TAlignment a)
{
    if (storeNew(alignment_, a))
        changed(Aspect::Item);
}

THeaderSection* THeaderSections::Add()
{
    // The constructor is private and open to this class as a friend, which std::make_unique is
    // not. Each section has its own allocation, so pointers handed out stay valid as the vector
    // grows.
    sections_.push_back(std::unique_ptr<THeaderSection>(new THeaderSection(header_)));
    header_->sectionChanged(Aspect::Items, -1);
    return sections_.back().get();
}

THeaderSection* THeaderSections::Items(int i) const
{
    return itemAt(sections_, i);
}

int THeaderSections::IndexOf(const THeaderSection* section) const
{
    return indexIn(sections_, section);
}

THeaderControl::THeaderControl(TWinControl* parent) : TWinControl(parent), sections_(this) {}

void THeaderControl::userTrack(int sectionIndex, TSectionTrackState state, int width)
{
    THeaderSection* section = sections_.Items(sectionIndex);
    if (!section || !takesUserInput())
        return;
    const int held = std::clamp(width, section->MinWidth(), section->MaxWidth());
    // The handler runs before the section changes, so it can still read the old Width() beside the
    // new one in held. SetWidth clamps again, which covers a handler that changes the limits.
    deliver(OnSectionTrack, this, section, held, state);
    section->SetWidth(held);
}

// ---------------------------------------------------------------------------------------------
// Tool bar

TToolButton::TToolButton(TToolBar* toolBar) : TControl(toolBar), toolBar_(toolBar)
{
    if (!toolBar_)
        return;
    int left = 0;
    // Starts after the rightmost edge of the other buttons. The new button may already be among
    // the bar's children, so it is left out of the search for its own place.
    for (int i = 0; i < toolBar_->ButtonCount(); ++i)
        if (TToolButton* b = toolBar_->Buttons(i); b != this)
            left = std::max(left, b->Left() + b->Width());
    SetBounds(left, 0, toolBar_->ButtonWidth(), toolBar_->ButtonHeight());
}

void TToolButton::SetStyle(TToolButtonStyle s)
{
    if (storeNew(style_, s))
        changed(Aspect::All);
}

void TToolButton::SetImageIndex(int i)
{
    if (storeNew(imageIndex_, i))
        changed(Aspect::All);
}

void TToolButton::clicked()
{
    // Returning before Click() is what makes a separator ignore clicks.
    if (style_ == TToolButtonStyle::tbsSeparator)
        return;
    Click();
}

TToolBar::TToolBar(TWinControl* parent) : TWinControl(parent)
{
    SetAlign(TAlign::alTop);
}

int TToolBar::ButtonCount() const
{
    int n = 0;
    for (TControl* c : Controls())
        if (dynamic_cast<TToolButton*>(c))
            ++n;
    return n;
}

TToolButton* TToolBar::Buttons(int i) const
{
    // i counts down only on tool buttons, because && skips the decrement for other children. With
    // a button, an edit field and a button, index 1 finds the last one. A negative i never reaches
    // 0 and gives null.
    for (TControl* c : Controls())
        if (auto* b = dynamic_cast<TToolButton*>(c); b && i-- == 0)
            return b;
    return nullptr;
}

void TToolBar::SetImages(TImageList* list)
{
    if (storeNew(images_, list))
        changed(Aspect::All);
}

void TToolBar::SetHotImages(TImageList* list)
{
    if (storeNew(hotImages_, list))
        changed(Aspect::All);
}

void TToolBar::SetButtonWidth(int v)
{
    if (storeNew(buttonWidth_, v))
        resizeButtons();
}

void TToolBar::SetButtonHeight(int v)
{
    if (storeNew(buttonHeight_, v))
        resizeButtons();
}

void TToolBar::resizeButtons()
{
    // The buttons stand side by side from the left; separators keep their own width.
    int left = 0;
    // Each place follows from the widths before it: with buttonWidth_ 30 and a separator of 8
    // after the first button, the lefts are 0, 30 and 38.
    for (int i = 0; i < ButtonCount(); ++i) {
        TToolButton* b = Buttons(i);
        const bool separator = b->Style() == TToolButtonStyle::tbsSeparator;
        const int w = separator ? b->Width() : buttonWidth_;
        b->SetBounds(left, b->Top(), w, separator ? b->Height() : buttonHeight_);
        left += w;
    }
    changed(Aspect::All);
}

void TToolBar::SetShowCaptions(bool v)
{
    if (storeNew(showCaptions_, v))
        changed(Aspect::All);
}

void TToolBar::SetEdgeBorders(TEdgeBorders e)
{
    if (storeNew(edgeBorders_, e))
        changed(Aspect::All);
}

void TToolBar::SetEdgeOuter(TEdgeStyle e)
{
    if (storeNew(edgeOuter_, e))
        changed(Aspect::All);
}

// ---------------------------------------------------------------------------------------------
// Status bar

int TStatusPanel::Index() const
{
    return bar_->Panels().IndexOf(this);
}

void TStatusPanel::changed() const
{
    // The index is looked up at each change, as a panel does not store its place.
    bar_->panelChanged(Aspect::Item, Index());
}

void TStatusPanel::SetWidth(int v)
{
    if (storeNew(width_, v))
        changed();
}

void TStatusPanel::SetText(const std::string& s)
{
    if (storeNew(text_, s))
        changed();
}

void TStatusPanel::SetAlignment(TAlignment a)
{
    if (storeNew(alignment_, a))
        changed();
}

TStatusPanel* TStatusPanels::Add(int width)
{
    panels_.push_back(std::unique_ptr<TStatusPanel>(new TStatusPanel(bar_, width)));
    // The -1 stands for no single panel, since the list itself has changed.
    bar_->panelChanged(Aspect::Items, -1);
    return panels_.back().get();
}

TStatusPanel* TStatusPanels::Items(int i) const
{
    return itemAt(panels_, i);
}

int TStatusPanels::IndexOf(const TStatusPanel* panel) const
{
    return indexIn(panels_, panel);
}

TStatusBar::TStatusBar(TWinControl* parent) : TWinControl(parent), panels_(this)
{
    SetAlign(TAlign::alBottom);
}

void TStatusBar::SetSizeGrip(bool v)
{
    if (storeNew(sizeGrip_, v))
        changed(Aspect::All);
}
