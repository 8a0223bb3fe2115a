/*
 * Drives the page control, tool bar, header and status bar through their user... methods, which
 * stand for clicks, keys and drags, and through the setters a program would call. PagesForm and
 * HeaderForm attach handlers that write down each event, and the tests mostly compare the whole
 * record, so a wrong order or an extra event fails as well. RecordingPeer does the same for the
 * notices a component sends to its peer. Setting up can leave entries of its own, so a test clears
 * the log before the step it checks. A peer that is local to a test must be detached before the
 * test ends.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ui/Application.h"
#include "ui/ComCtrls.h"
#include "ui/Forms.h"

namespace {

// A field that takes the focus, standing for the edits that lie on the pages.
class Field : public TWinControl {
public:
    using TWinControl::TWinControl;
    bool Focusable() const override { return true; }
};

// Keeps each notice in order and repeats included, so a test can also show that a change of
// nothing sends nothing. The index is that of the tab or section concerned, or -1 when the notice
// is about the component as a whole.
struct RecordingPeer : TPeer {
    std::vector<std::pair<Aspect, int>> calls;
    void changed(Aspect what, int index) override { calls.emplace_back(what, index); }
};

// A form like the main window's frame: a field outside the pages, a page control with three
// pages (a field on the first two), and a tool bar. Every focus move and page change is logged.
class PagesForm : public TForm {
public:
    PagesForm()
    {
        outside = field("outside", this, 0);
        pages = new TPageControl(this);
        pages->Name = "pages";
        // The page control follows the outside field, which has 0. The fields on the pages can
        // both have 0 too, because the order counts within each parent.
        pages->SetTabOrder(1);
        logFocus(pages);
        // The name is read when the event runs, so "change Group;" in the log also proves that the
        // new page was already active by then.
        pages->OnChange = [this](TObject*) { log += "change " + pages->ActivePage()->Name + ";"; };
        single = page("Single");
        group = page("Group");
        third = page("Third");
        onSingle = field("onSingle", single, 0);
        onGroup = field("onGroup", group, 0);
        toolBar = new TToolBar(this);
        button = new TToolButton(toolBar);
        button->OnClick = [this](TObject*) { log += "click;"; };
        separator = new TToolButton(toolBar);
        separator->SetStyle(TToolButtonStyle::tbsSeparator);
        // A separator must not react to a click; this handler is there so that a wrong reaction
        // would show in the log.
        separator->OnClick = [this](TObject*) { log += "separator;"; };
    }

    Field* outside;
    TPageControl* pages;
    TTabSheet* single;
    TTabSheet* group;
    TTabSheet* third;
    Field* onSingle;
    Field* onGroup;
    TToolBar* toolBar;
    TToolButton* button;
    TToolButton* separator;
    std::string log;

private:
    void logFocus(TWinControl* c)
    {
        // The sender's name is looked up when the event fires, so the same two handlers serve
        // every control.
        c->OnEnter = [this](TObject* s) { log += "enter " + s->Name + ";"; };
        c->OnExit = [this](TObject* s) { log += "exit " + s->Name + ";"; };
    }
    Field* field(const char* name, TWinControl* parent, int tabOrder)
    {
        auto* f = new Field(parent);
        f->Name = name;
        f->SetTabStop(true);
        f->SetTabOrder(tabOrder);
        logFocus(f);
        return f;
    }
    TTabSheet* page(const char* name)
    {
        auto* p = new TTabSheet(pages);
        p->Name = name;
        p->SetCaption(name);
        return p;
    }
};

class PageControlTest : public AppFixture {
protected:
    PageControlTest()
    {
        app.CreateForm(f);
        f->Show();
    }
    // Puts the focus on c without logging it.
    void startFocus(TWinControl* c)
    {
        // FocusControl does fire the focus events; clearing the log after it is what hides them.
        f->FocusControl(c);
        f->log.clear();
    }
    PagesForm* f = nullptr;
};

TEST_F(PageControlTest, FirstPageIsActiveAndPagesKeepTheirOrder)
{
    EXPECT_EQ(f->pages->ActivePage(), f->single);
    EXPECT_EQ(f->pages->PageCount(), 3);
    EXPECT_EQ(f->pages->Pages(1), f->group);
    EXPECT_EQ(f->third->PageIndex(), 2);
    // Three pages have the indexes 0 to 2; the one past the end gives nullptr and not an
    // exception.
    EXPECT_EQ(f->pages->Pages(3), nullptr);
    EXPECT_TRUE(f->pages->CanFocus());
    EXPECT_FALSE(f->single->Focusable());
}

TEST_F(PageControlTest, OnChangeRunsOnlyWhenTheUserPicksAnotherTab)
{
    // active is a pointer to a member and not to a page, because each row makes its own form and
    // the pages do not exist yet when the table is built. nullptr means that no page is active
    // afterwards.
    struct Row {
        const char* name;
        std::function<void(PagesForm&)> act;
        TTabSheet* PagesForm::*active;
        const char* log;
    };
    // A click on the active tab still takes the focus but changes nothing, and an index without a
    // tab does not even move the focus. The arrow keys stop at the first tab instead of wrapping
    // round. Changes made by the program leave the log empty.
    const Row rows[] = {
        {"user picks another tab", [](PagesForm& p) { p.pages->userSelectTab(1); },
         &PagesForm::group, "enter pages;change Group;"},
        {"user picks the active tab", [](PagesForm& p) { p.pages->userSelectTab(0); },
         &PagesForm::single, "enter pages;"},
        {"user picks no tab", [](PagesForm& p) { p.pages->userSelectTab(3); }, &PagesForm::single,
         ""},
        {"Right on the tabs", [](PagesForm& p) { p.pages->userArrow(true); }, &PagesForm::group,
         "change Group;"},
        {"Left past the first tab", [](PagesForm& p) { p.pages->userArrow(false); },
         &PagesForm::single, ""},
        {"program sets the page", [](PagesForm& p) { p.pages->SetActivePage(p.group); },
         &PagesForm::group, ""},
        {"program sets the index", [](PagesForm& p) { p.pages->SetActivePageIndex(2); },
         &PagesForm::third, ""},
        {"program sets no page", [](PagesForm& p) { p.pages->SetActivePage(nullptr); }, nullptr,
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PagesForm form;
        form.log.clear();
        row.act(form);
        // The member pointer is tested first, since applying a null one to an object is undefined.
        EXPECT_EQ(form.pages->ActivePage(), row.active ? form.*row.active : nullptr);
        EXPECT_EQ(form.log, row.log);
    }
}

TEST_F(PageControlTest, ClickOnATabTakesTheFocusBeforeThePageChanges)
{
    startFocus(f->outside);
    f->pages->userSelectTab(1);
    // The old control exits first, so its handler runs while its page is still the active one.
    EXPECT_EQ(f->log, "exit outside;enter pages;change Group;");
    EXPECT_EQ(f->ActiveControl(), f->pages);

    // A disabled page control ignores the click, so Group stays active.
    f->pages->SetEnabled(false);
    f->pages->userSelectTab(0);
    EXPECT_EQ(f->pages->ActivePage(), f->group);
}

TEST_F(PageControlTest, CtrlTabMovesToTheNextOrPreviousPageFromInsideThePageControl)
{
    struct Row {
        const char* name;
        int start;
        bool backward;
        Field* PagesForm::*focus; // nullptr: the page control itself
        int active;
        const char* log;
    };
    // With three pages, forward from 2 leads to 0 and backward from 0 leads to 2. A field on the
    // page gives its focus to the page control before the page changes, and with the focus outside
    // the keys do nothing.
    const Row rows[] = {
        {"forward from the tabs", 0, false, nullptr, 1, "change Group;"},
        {"forward wraps round", 2, false, nullptr, 0, "change Single;"},
        {"backward wraps round", 0, true, nullptr, 2, "change Third;"},
        {"backward", 1, true, nullptr, 0, "change Single;"},
        {"from a field of the page", 0, false, &PagesForm::onSingle, 1,
         "exit onSingle;enter pages;change Group;"},
        {"focus outside the page control", 0, false, &PagesForm::outside, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PagesForm form;
        form.pages->SetActivePageIndex(row.start);
        // The cast gives both branches the common type TWinControl*; Field* and TPageControl* do
        // not convert to each other.
        form.FocusControl(row.focus ? form.*row.focus : static_cast<TWinControl*>(form.pages));
        form.log.clear();
        form.pages->userCtrlTab(row.backward);
        EXPECT_EQ(form.pages->ActivePageIndex(), row.active);
        EXPECT_EQ(form.log, row.log);
    }
}

TEST_F(PageControlTest, ControlsOfAHiddenPageDoNotShowAndTabSkipsThem)
{
    // Nobody hid the field itself: it does not show because its page is not the active one.
    EXPECT_FALSE(f->onGroup->IsShowing());
    EXPECT_FALSE(f->onGroup->CanFocus());
    // The focus is noted first, so the check holds wherever it was: a user's attempt to focus a
    // hidden field must leave it there.
    TWinControl* focused = f->ActiveControl();
    f->userFocus(f->onGroup);
    EXPECT_EQ(f->ActiveControl(), focused);
    EXPECT_EQ(f->TabList(), (std::vector<TWinControl*>{f->outside, f->pages, f->onSingle}));

    f->pages->SetActivePage(f->group);
    EXPECT_FALSE(f->onSingle->IsShowing());
    EXPECT_TRUE(f->onGroup->CanFocus());
    EXPECT_EQ(f->TabList(), (std::vector<TWinControl*>{f->outside, f->pages, f->onGroup}));
}

TEST_F(PageControlTest, FocusedFieldOfTheOldPageExitsWhileItsPageStillShows)
{
    // The tool button that switches pages, as the main window's does: the field's exit handler
    // (a rename) must run before its page hides.
    f->button->OnClick = [this](TObject*) { f->pages->SetActivePage(f->group); };
    TTabSheet* activeAtExit = nullptr;
    bool showingAtExit = false;
    // This replaces the handler set by logFocus, so it has to write the log entry itself.
    f->onSingle->OnExit = [&](TObject*) {
        activeAtExit = f->pages->ActivePage();
        showingAtExit = f->onSingle->IsShowing();
        f->log += "exit onSingle;";
    };
    startFocus(f->onSingle);
    // A tool button takes no focus, so the field still has it when the handler switches the page,
    // and it is SetActivePage that must make the field exit. The log has no "change" because the
    // program, not the user, chose the page.
    f->button->userClick();
    EXPECT_EQ(f->log, "exit onSingle;enter pages;");
    EXPECT_EQ(activeAtExit, f->single);
    EXPECT_TRUE(showingAtExit);
    EXPECT_EQ(f->pages->ActivePage(), f->group);
    EXPECT_EQ(f->ActiveControl(), f->pages);
}

TEST_F(PageControlTest, PageStaysWhenTheExitHandlerKeepsTheFocusOnIt)
{
    // The handler takes the focus back in the middle of the switch, as a field might that refuses
    // its value. Both ways of changing the page must then give up.
    f->onSingle->OnExit = [this](TObject*) { f->onSingle->SetFocus(); };
    startFocus(f->onSingle);
    f->pages->SetActivePage(f->group);
    f->pages->userSelectTab(1);
    EXPECT_EQ(f->pages->ActivePage(), f->single);
    EXPECT_EQ(f->ActiveControl(), f->onSingle);
    // Only "change" is looked for, since focus events may be logged on the way; the log is printed
    // if the check fails.
    EXPECT_EQ(f->log.find("change"), std::string::npos) << f->log;
}

TEST_F(PageControlTest, PeerIsToldOfTheActivePageAndOfTabCaptions)
{
    RecordingPeer peer;
    f->pages->SetPeer(&peer);
    f->pages->SetActivePage(f->group);
    f->group->SetCaption("Many");
    f->pages->SetActivePage(f->group);
    // Two notices for three calls: the page change as State without an index, then the caption of
    // page 1. Setting the page that is already active sends none.
    EXPECT_EQ(peer.calls,
              (std::vector<std::pair<Aspect, int>>{{Aspect::State, -1}, {Aspect::Item, 1}}));
    // The form belongs to the fixture and outlives this local peer, so it must not keep a pointer
    // to it.
    f->pages->SetPeer(nullptr);
}

TEST_F(PageControlTest, ToolButtonsAndTheHeaderTakeNoFocus)
{
    auto* header = new THeaderControl(f);
    header->OnClick = [this](TObject*) { f->log += "header;"; };
    startFocus(f->onSingle);
    f->button->userClick();
    f->separator->userClick();
    header->userClick();
    f->button->SetEnabled(false);
    f->button->userClick();
    // Four clicks leave two entries: the separator and the disabled button stay silent.
    EXPECT_EQ(f->log, "click;header;");
    EXPECT_EQ(f->ActiveControl(), f->onSingle);
}

TEST(ToolBar, ButtonsStandSideBySideAtTheToolBarsButtonSize)
{
    TForm form;
    // Declared after the form, the bar is destroyed before it, so its parent exists for as long as
    // it does.
    TToolBar bar(&form);
    EXPECT_EQ(bar.Align(), TAlign::alTop);
    bar.SetButtonWidth(39);
    bar.SetButtonHeight(38);
    auto* first = new TToolButton(&bar);
    auto* gap = new TToolButton(&bar);
    gap->SetStyle(TToolButtonStyle::tbsSeparator);
    gap->SetWidth(16);
    auto* last = new TToolButton(&bar);
    // The separator keeps its own width of 16, so the last button starts at 39 + 16 = 55.
    EXPECT_EQ(last->Left(), 39 + 16);
    EXPECT_EQ(last->Height(), 38);

    // A new button width lays out the buttons already there but leaves the separator at 16, so the
    // last one moves to 30 + 16 = 46.
    bar.SetButtonWidth(30);
    EXPECT_EQ(bar.ButtonCount(), 3);
    EXPECT_EQ(bar.Buttons(0), first);
    EXPECT_EQ(gap->Width(), 16);
    EXPECT_EQ(gap->Left(), 30);
    EXPECT_EQ(last->Left(), 46);
    EXPECT_EQ(last->Width(), 30);
}

// ---------------------------------------------------------------------------------------------

struct Track {
    int width;
    TSectionTrackState state;
    // Comparing two vectors of tracks with EXPECT_EQ needs this operator.
    bool operator==(const Track&) const = default;
};

// A header with two sections whose track handler sets the section's width, as the divider's
// handler does, and logs what it was given.
class HeaderForm : public TForm {
public:
    HeaderForm()
    {
        header = new THeaderControl(this);
        header->SetBounds(3, 52, 378, 231);
        first = header->AddSection();
        first->SetWidth(170);
        first->SetMaxWidth(378);
        second = header->AddSection();
        header->OnSectionTrack = [this](TObject* sender, THeaderSection* section, int width,
                                        TSectionTrackState state) {
            EXPECT_EQ(sender, header);
            // The width is noted as it arrives, before the section sees it, so tracks shows
            // whether the header had already held it to the limits.
            tracks.push_back({width, state});
            section->SetWidth(width);
        };
    }
    THeaderControl* header;
    THeaderSection* first;
    THeaderSection* second;
    std::vector<Track> tracks;
};

using HeaderControlTest = AppFixture;

TEST_F(HeaderControlTest, DraggedWidthIsHeldToTheSectionsLeastAndGreatestWidth)
{
    // held is dragged brought into the range from least to greatest: -15 becomes 0, 500 becomes
    // 378, and 5 with a least of 20 becomes 20.
    struct Row {
        const char* name;
        int least, greatest, dragged, held;
    };
    const Row rows[] = {
        {"inside the range", 0, 378, 200, 200},
        {"below zero", 0, 378, -15, 0},
        {"at the greatest", 0, 378, 378, 378},
        {"beyond the greatest", 0, 378, 500, 378},
        {"below a raised least", 20, 100, 5, 20},
        {"at a raised least", 20, 100, 20, 20},
        {"beyond a lowered greatest", 20, 100, 101, 100},
    };
    const TSectionTrackState states[] = {TSectionTrackState::tsTrackBegin,
                                         TSectionTrackState::tsTrackMove,
                                         TSectionTrackState::tsTrackEnd};
    for (const Row& row : rows) {
        for (TSectionTrackState state : states) {
            SCOPED_TRACE(std::string(row.name) + ", state " + std::to_string(int(state)));
            HeaderForm form;
            form.first->SetMaxWidth(row.greatest);
            form.first->SetMinWidth(row.least);
            // 50 lies inside every row's range and equals no expected width, so a drag without
            // effect cannot pass.
            form.first->SetWidth(50);
            form.header->userTrack(0, state, row.dragged);
            EXPECT_EQ(form.tracks, (std::vector<Track>{{row.held, state}}));
            EXPECT_EQ(form.first->Width(), row.held);
            // The second section starts where the first ends, so it must have moved along with the
            // divider.
            EXPECT_EQ(form.second->Left(), row.held);
        }
    }
}

TEST_F(HeaderControlTest, HandlersExceptionIsShownAndTheDragGoesOn)
{
    HeaderForm form;
    // Assigning a new handler replaces the old one, so a copy is kept for the new one to call.
    auto logOnly = form.header->OnSectionTrack;
    form.header->OnSectionTrack = [&](TObject* s, THeaderSection* section, int width,
                                      TSectionTrackState state) {
        logOnly(s, section, width, state);
        // The throw comes after the track is noted and the width set, which is why 200 is still
        // among the tracks.
        if (width == 200)
            throw Exception("Divider stuck");
    };
    // The expected text has a full stop that the exception lacks, because it is added when the
    // message is shown.
    host.Expect("Divider stuck.");
    form.header->userTrack(0, TSectionTrackState::tsTrackBegin, 170);
    form.header->userTrack(0, TSectionTrackState::tsTrackMove, 200);
    form.header->userTrack(0, TSectionTrackState::tsTrackMove, 250);
    form.header->userTrack(0, TSectionTrackState::tsTrackEnd, 260);
    EXPECT_EQ(form.tracks, (std::vector<Track>{{170, TSectionTrackState::tsTrackBegin},
                                               {200, TSectionTrackState::tsTrackMove},
                                               {250, TSectionTrackState::tsTrackMove},
                                               {260, TSectionTrackState::tsTrackEnd}}));
    EXPECT_EQ(form.first->Width(), 260);
    // The exception showed one box, and the two later steps of the drag still reached the handler
    // without another.
    EXPECT_EQ(host.Boxes().size(), 1u);
}

TEST_F(HeaderControlTest, WithoutAHandlerTheSectionStillTakesTheHeldWidth)
{
    HeaderForm form;
    form.header->OnSectionTrack = nullptr;
    // With no handler to set the width, the header does it itself: 900 is held to the maximum of
    // 378.
    form.header->userTrack(0, TSectionTrackState::tsTrackEnd, 900);
    EXPECT_EQ(form.first->Width(), 378);
    // A disabled header ignores the drag, so the width stays 378 and does not become 10.
    form.header->SetEnabled(false);
    form.header->userTrack(0, TSectionTrackState::tsTrackEnd, 10);
    form.header->userTrack(2, TSectionTrackState::tsTrackEnd, 10);
    EXPECT_EQ(form.first->Width(), 378);
}

TEST_F(HeaderControlTest, PeerIsToldOfEveryChangeOfASectionsWidth)
{
    HeaderForm form;
    RecordingPeer peer;
    form.header->SetPeer(&peer);
    form.header->userTrack(1, TSectionTrackState::tsTrackMove, 80);
    form.header->userTrack(1, TSectionTrackState::tsTrackEnd, 80);
    form.first->SetWidth(9000); // held to 378
    form.first->SetWidth(378);
    // Four calls, two notices: the repeated 80 changes nothing, and once 9000 has been held to
    // 378, setting 378 is no change either.
    EXPECT_EQ(peer.calls,
              (std::vector<std::pair<Aspect, int>>{{Aspect::Item, 1}, {Aspect::Item, 0}}));
    EXPECT_EQ(form.first->Width(), 378);
    // The peer was declared after the form and is destroyed first, so the form has to let go of it
    // here.
    form.header->SetPeer(nullptr);
}

TEST(StatusBar, PanelsStandInOrderAndTheBarSitsAtTheBottom)
{
    TForm form;
    TStatusBar bar(&form);
    EXPECT_EQ(bar.Align(), TAlign::alBottom);
    EXPECT_TRUE(bar.SizeGrip());
    bar.Panels().Add(450);
    TStatusPanel* second = bar.Panels().Add(50);
    EXPECT_EQ(bar.Panels().Count(), 2);
    EXPECT_EQ(bar.Panels()[0]->Width(), 450);
    // A panel's index is its place in the order of the Add calls, counted from 0.
    EXPECT_EQ(second->Index(), 1);
    EXPECT_EQ(second->Text(), "");
}

} // namespace
