#pragma once
// The common controls: page control with tab sheets, header control, tool bar, status bar.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Control.h"

class TImageList;
class TPageControl;

// ---------------------------------------------------------------------------------------------
// Page control

// One page of a page control: a container that shows only while it is the active page.
class TTabSheet : public TWinControl {
public:
    // Appends the page as the last one; the first page of a page control becomes its active one.
    explicit TTabSheet(TPageControl* pageControl);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return pageControl_; }
    // The page's place among the pages, from 0; -1 once it belongs to no page control.
    int PageIndex() const;
    // The caption is the text of the page's tab.
    void SetCaption(const std::string& s) override;

private:
    friend class TPageControl;
    TPageControl* pageControl_;
};

// Pages with a row of tabs. The tabs take the focus; only the active page shows its controls.
class TPageControl : public TWinControl {
public:
    explicit TPageControl(TWinControl* parent);
    ~TPageControl() override;

    bool Focusable() const override { return true; }

    int PageCount() const { return int(pages_.size()); }
    TTabSheet* Pages(int i) const;

    TTabSheet* ActivePage() const { return active_; }
    // The program's change of page: fires nothing. A control of the old page that has the
    // focus loses it to the page control first, so its exit handler runs while it still shows.
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    // An index out of range leaves no page active.
    void SetActivePageIndex(int i);

    // Width of every tab in pixels; 0: each tab as wide as its caption.
    int TabWidth() const { return tabWidth_; }
    void SetTabWidth(int v);

    // Fires when the user makes another page active, never on the program's change.
    TNotifyEvent OnChange;

    // The user clicks tab i: the page control takes the focus, then another page becomes the
    // active one and OnChange runs.
    void userSelectTab(int i);
    // Ctrl+Tab (Ctrl+Shift+Tab backward) while the focus is in the page control or on its
    // active page: the next (previous) page becomes active, wrapping round, and OnChange runs.
    void userCtrlTab(bool backward = false);
    // Left or Right on the focused tabs: the page beside the active one becomes active (none
    // past either end), and OnChange runs.
    void userArrow(bool right);

    bool ChildShowing(const TControl* child) const override;

private:
    friend class TTabSheet;
    // Makes page active; false when the focus could not be taken off the old page.
    bool changePage(TTabSheet* page);
    // The focused control lies on the active page: take the focus off it first.
    bool takeFocusOffActivePage();
    void userChangePage(TTabSheet* page);
    void pageCaptionChanged(const TTabSheet* page) const;

    std::vector<TTabSheet*> pages_;
    TTabSheet* active_ = nullptr;
    int tabWidth_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Header control

class THeaderControl;

enum class TSectionTrackState { tsTrackBegin, tsTrackMove, tsTrackEnd };

// One section of a header control. Its width always lies between its least and greatest width.
class THeaderSection {
public:
    THeaderSection(const THeaderSection&) = delete;
    THeaderSection& operator=(const THeaderSection&) = delete;

    THeaderControl* HeaderControl() const { return header_; }
    int Index() const;
    // The section's left edge within the header control: the widths of the sections before it.
    int Left() const;

    int Width() const { return width_; }
    void SetWidth(int v);
    int MinWidth() const { return minWidth_; }
    // A least width above the greatest one raises the greatest one too.
    void SetMinWidth(int v);
    int MaxWidth() const { return maxWidth_; }
    // A greatest width below the least one lowers the least one too.
    void SetMaxWidth(int v);

    const std::string& Text() const { return text_; }
    void SetText(const std::string& s);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);

private:
    friend class THeaderSections;
    explicit THeaderSection(THeaderControl* header) : header_(header) {}
    void changed(Aspect what) const;
    // Sets the width held to the least and greatest width.
    void setHeldWidth(int v);

    THeaderControl* header_;
    int width_ = 50;
    int minWidth_ = 0;
    int maxWidth_ = 10000;
    std::string text_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

// The sections of a header control, left to right.
class THeaderSections {
public:
    explicit THeaderSections(THeaderControl* header) : header_(header) {}
    THeaderSection* Add();
    int Count() const { return int(sections_.size()); }
    THeaderSection* Items(int i) const;
    THeaderSection* operator[](int i) const { return Items(i); }
    int IndexOf(const THeaderSection* section) const;

private:
    THeaderControl* header_;
    std::vector<std::unique_ptr<THeaderSection>> sections_;
};

using TSectionTrackEvent = std::function<void(TObject* Sender, THeaderSection* Section, int Width,
                                              TSectionTrackState State)>;

// A row of sections whose right edges the user drags. It takes no focus, and its sections
// take no clicks.
class THeaderControl : public TWinControl {
public:
    explicit THeaderControl(TWinControl* parent);

    THeaderSections& Sections() { return sections_; }
    const THeaderSections& Sections() const { return sections_; }
    // Appends a section (width 50, least 0, greatest 10000, no text).
    THeaderSection* AddSection() { return sections_.Add(); }

    // Runs at the start, at every move and at the end of a drag of a section's right edge,
    // with the width already held to the section's least and greatest width.
    TSectionTrackEvent OnSectionTrack;

    // The user drags the right edge of section i to the given width (state: which step of the
    // drag). The width is held, OnSectionTrack runs with it, then the section takes it, as the
    // native header moves the edge itself.
    void userTrack(int sectionIndex, TSectionTrackState state, int width);

private:
    friend class THeaderSection;
    friend class THeaderSections;
    void sectionChanged(Aspect what, int index) const { changed(what, index); }
    bool takesUserInput() const { return IsEnabledChain() && IsShowing(); }
    THeaderSections sections_;
};

// ---------------------------------------------------------------------------------------------
// Tool bar

class TToolBar;

enum class TToolButtonStyle { tbsButton, tbsSeparator };

// A button of a tool bar. It never takes the focus: a click leaves the focus where it is.
class TToolButton : public TControl {
public:
    // Appends the button after the last one, sized as the tool bar's buttons.
    explicit TToolButton(TToolBar* toolBar);

    TToolBar* ToolBar() const { return toolBar_; }
    // A separator is a gap between buttons: it shows no picture and a click does nothing.
    TToolButtonStyle Style() const { return style_; }
    void SetStyle(TToolButtonStyle s);
    // The picture of the tool bar's images; -1: none.
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int i);

protected:
    void clicked() override;

private:
    TToolBar* toolBar_;
    TToolButtonStyle style_ = TToolButtonStyle::tbsButton;
    int imageIndex_ = -1;
};

// Which edges of a tool bar show a line.
struct TEdgeBorders {
    bool Left = false;
    bool Top = true;
    bool Right = false;
    bool Bottom = false;
    bool operator==(const TEdgeBorders&) const = default;
};
enum class TEdgeStyle { esNone, esRaised, esLowered };

// A bar of tool buttons, glued to the top edge of its parent unless told otherwise.
class TToolBar : public TWinControl {
public:
    explicit TToolBar(TWinControl* parent);

    // The buttons in order (the children that are tool buttons).
    int ButtonCount() const;
    TToolButton* Buttons(int i) const;

    // The pictures of the buttons, and those shown while the mouse is over a button (not owned).
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* list);
    TImageList* HotImages() const { return hotImages_; }
    void SetHotImages(TImageList* list);

    // The size of every button that is not a separator; changing it resizes them.
    int ButtonWidth() const { return buttonWidth_; }
    void SetButtonWidth(int v);
    int ButtonHeight() const { return buttonHeight_; }
    void SetButtonHeight(int v);
    bool ShowCaptions() const { return showCaptions_; }
    void SetShowCaptions(bool v);

    // The lines at the bar's edges: an outer one in the given style, and inside it a raised one.
    TEdgeBorders EdgeBorders() const { return edgeBorders_; }
    void SetEdgeBorders(TEdgeBorders e);
    TEdgeStyle EdgeOuter() const { return edgeOuter_; }
    void SetEdgeOuter(TEdgeStyle e);

private:
    void resizeButtons();

    TImageList* images_ = nullptr;
    TImageList* hotImages_ = nullptr;
    int buttonWidth_ = 23;
    int buttonHeight_ = 22;
    bool showCaptions_ = false;
    TEdgeBorders edgeBorders_;
    TEdgeStyle edgeOuter_ = TEdgeStyle::esRaised;
};

// ---------------------------------------------------------------------------------------------
// Status bar

class TStatusBar;

// One panel of a status bar.
class TStatusPanel {
public:
    TStatusPanel(const TStatusPanel&) = delete;
    TStatusPanel& operator=(const TStatusPanel&) = delete;

    int Index() const;
    int Width() const { return width_; }
    void SetWidth(int v);
    const std::string& Text() const { return text_; }
    void SetText(const std::string& s);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);

private:
    friend class TStatusPanels;
    TStatusPanel(TStatusBar* bar, int width) : bar_(bar), width_(width) {}
    void changed() const;

    TStatusBar* bar_;
    int width_;
    std::string text_;
    TAlignment alignment_ = TAlignment::taLeftJustify;
};

// The panels of a status bar, left to right.
class TStatusPanels {
public:
    explicit TStatusPanels(TStatusBar* bar) : bar_(bar) {}
    TStatusPanel* Add(int width = 50);
    int Count() const { return int(panels_.size()); }
    TStatusPanel* Items(int i) const;
    TStatusPanel* operator[](int i) const { return Items(i); }
    int IndexOf(const TStatusPanel* panel) const;

private:
    TStatusBar* bar_;
    std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

// A bar of text panels, glued to the bottom edge of its parent unless told otherwise.
class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TWinControl* parent);

    TStatusPanels& Panels() { return panels_; }
    const TStatusPanels& Panels() const { return panels_; }
    // The grip in the bottom right corner that sizes the window.
    bool SizeGrip() const { return sizeGrip_; }
    void SetSizeGrip(bool v);

private:
    friend class TStatusPanel;
    friend class TStatusPanels;
    void panelChanged(Aspect what, int index) const { changed(what, index); }
    TStatusPanels panels_;
    bool sizeGrip_ = true;
};
