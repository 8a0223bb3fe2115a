// The main window's frame: start-up, the closing question, page switching, menu and status bar.

#include <functional>

#include "MainWindowFixture.h"

namespace {

using MainWindowTest = MainWindowFixture;

TEST_F(MainWindowTest, StartsOnTheSinglePageWithTheFolderReadAndTheFieldsCleared)
{
    // Create and Show are called apart so that the state between them can be seen. The names are
    // given out of order to show the sorting below, which ignores case: by character codes "C.txt"
    // would come first.
    Create({"b.txt", "a.doc", "C.txt"});
    EXPECT_EQ(form->Caption(), "Quorvix - Beta Version");
    // Until the list is first read the fields hold their stored texts.
    EXPECT_EQ(Fields(), (Names{"FileNameEdit", "FileExtEdit"}));

    Show();
    EXPECT_TRUE(form->Showing());
    EXPECT_EQ(app.MainForm(), form);
    EXPECT_EQ(form->Caption(), "Quorvix - Beta Version");
    EXPECT_EQ(Entries(), (Names{"a.doc", "b.txt", "C.txt"}));
    EXPECT_EQ(form->Label3->Caption(), "3");
    // The counter is hooked in by Create, before the window is shown, so this is the single change
    // event of the first reading. It is also what empties the fields.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Fields(), (Names{"", ""}));
    EXPECT_EQ(Stored(), (Names{"", ""}));
    EXPECT_EQ(form->ActiveEdit(), 0);
    EXPECT_FALSE(form->DblCheckDone());
    EXPECT_EQ(form->PageControl1->ActivePage(), form->Single);
    EXPECT_FALSE(List().MultiSelect());
    // The folder is read but no entry is chosen, so the user has to click before anything can be
    // renamed.
    EXPECT_EQ(List().ItemIndex(), -1);
    EXPECT_EQ(List().SelCount(), 0);
    EXPECT_EQ(List().Font().Size(), 11);
    EXPECT_TRUE(host.Boxes().empty());
}

// "Option" holds one setting, unticked at start, which each choice turns over.
TEST_F(MainWindowTest, OptionHoldsThePreviewSettingUntickedAtStart)
{
    Open({"a.txt"});
    const TMenuItem& bar = form->MainMenuEng->Items();
    ASSERT_EQ(bar.Count(), 3);
    EXPECT_EQ(bar.Items(0)->Caption(), "&File");
    EXPECT_EQ(bar.Items(1), form->Option1);
    EXPECT_EQ(bar.Items(2)->Caption(), "&About");
    EXPECT_TRUE(form->Option1->Enabled());
    ASSERT_EQ(form->Option1->Count(), 1);
    TMenuItem* preview = form->Option1->Items(0);
    EXPECT_EQ(preview, form->PreviewGroupRename1);
    EXPECT_EQ(preview->Caption(), "&Preview Group Rename");
    EXPECT_TRUE(preview->AutoCheck());
    EXPECT_FALSE(preview->Checked());
    form->Option1->userClick();
    EXPECT_FALSE(preview->Checked());
    preview->userClick();
    EXPECT_TRUE(preview->Checked());
    preview->userClick();
    EXPECT_FALSE(preview->Checked());
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_FALSE(app.Terminated());
}

// One way to close the window. The action takes the form as an argument because the table's values
// are made before any fixture has created a window.
struct CloseWay {
    const char* name;
    std::function<void(TForm1&)> close;
};

class ClosingTest : public MainWindowFixture, public ::testing::WithParamInterface<CloseWay> {};

// No leaves everything as it was, even a typed name that no exit has renamed yet; Yes ends the
// program.
TEST_P(ClosingTest, AsksCloseNowAndOnlyYesEndsTheProgram)
{
    Open({"a.txt", "b.txt", "c.txt"});
    Click(1);
    // The text is typed but the field is not left, so b.txt still has its old name. This is the
    // state that No has to preserve.
    Retype(form->FileNameEdit, "draft");
    // Taken after the click, which raises change events of its own.
    const int changesBefore = changes;

    host.Expect("Close Now?", TBoxButton::No);
    GetParam().close(*form);
    ASSERT_EQ(host.Boxes().size(), 1u);
    const TBoxRequest& box = host.Boxes()[0];
    EXPECT_EQ(box.kind, TBoxKind::AppBox);
    EXPECT_EQ(box.title, "Question");
    EXPECT_EQ(box.buttons, (std::vector<TBoxButton>{TBoxButton::Yes, TBoxButton::No}));
    EXPECT_EQ(box.defaultButton, TBoxButton::Yes);
    EXPECT_EQ(box.icon, TBoxIcon::Question);

    EXPECT_FALSE(app.Terminated());
    EXPECT_TRUE(form->Showing());
    EXPECT_EQ(form->PageControl1->ActivePage(), form->Single);
    // The focus has to stay in the field or come back without an exit, since an exit would rename
    // b.txt to draft.txt, and the stored parts and the folder below would show it.
    EXPECT_EQ(Focused(), form->FileNameEdit);
    EXPECT_EQ(Fields(), (Names{"draft", "txt"}));
    EXPECT_EQ(Stored(), (Names{"b", "txt"}));
    EXPECT_EQ(List().ItemIndex(), 1);
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{1}));
    EXPECT_EQ(changes, changesBefore);
    EXPECT_EQ(OnDisk(), (Names{"a.txt", "b.txt", "c.txt"}));

    // The same way is used again on the same window, so this also shows that a No does not keep
    // the question from coming up later.
    host.Expect("Close Now?", TBoxButton::Yes);
    GetParam().close(*form);
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(form->Showing());
}

// Each way runs as a test of its own with a new fixture, so the program ended by one does not
// affect the next.
INSTANTIATE_TEST_SUITE_P(
    EveryWay, ClosingTest,
    ::testing::Values(CloseWay{"Exit", [](TForm1& f) { f.MenuItem3->userClick(); }},
                      CloseWay{"ToolbarSwitch", [](TForm1& f) { f.ToolButton1->userClick(); }},
                      CloseWay{"CloseButton", [](TForm1& f) { f.userClose(); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct PageStep {
    const char* what;
    std::function<void(TForm1&)> act;
    bool toGroup;  // the page active afterwards
    bool rebuilds; // the list is read again: all unselected, a change event
};

// Each step starts from a selection and a file made since the last reading: a rebuilt list
// shows the new file with nothing selected, one left alone keeps both as they were.
TEST_F(MainWindowTest, SwitchingThePageRebuildsTheListAndTheSamePageChangesNothing)
{
    Open({"a.txt", "b.txt", "c.txt"});
    auto tab = [](int i) { return [i](TForm1& f) { f.PageControl1->userSelectTab(i); }; };
    // Takes a pointer to the member and not the button itself, so the table can name a button and
    // the step looks it up in the form it is given.
    auto button = [](TToolButton* TForm1::*b) { return [b](TForm1& f) { (f.*b)->userClick(); }; };
    // The steps form a chain, each starting on the page the one before it left, so they cannot be
    // reordered without changing the expected values. "Group button on Group", for example,
    // changes nothing only because the first step has already switched there.
    const std::vector<PageStep> steps = {
        {"tab Group", tab(1), true, true},
        {"Group button on Group", button(&TForm1::cmdActiveGroup), true, false},
        {"tab Group on Group", tab(1), true, false},
        {"tab Single", tab(0), false, true},
        {"Single button on Single", button(&TForm1::cmdActiveSingle), false, false},
        {"Group button", button(&TForm1::cmdActiveGroup), true, true},
        {"Single button", button(&TForm1::cmdActiveSingle), false, true},
    };
    int made = 0;
    for (const PageStep& step : steps) {
        SCOPED_TRACE(step.what);
        Click(0);
        // Only Group allows more than one selected entry. The selection is read back from the
        // list, not written out, so the comparison below fits both pages.
        if (List().MultiSelect())
            List().userSelect(2, false, true);
        const std::vector<int> selection = SelectedEntries();
        const Names fields = Fields();
        const Names before = Entries();
        // Made after the entries were noted, so it tells a list read again from one left alone.
        // The files of the second and third steps stay unlisted until the fourth, which rebuilds
        // and shows them together with its own.
        dir.AddFile("new" + std::to_string(++made) + ".txt");
        const int changesBefore = changes;

        step.act(*form);

        EXPECT_EQ(form->PageControl1->ActivePage(), step.toGroup ? form->Group : form->Single);
        EXPECT_EQ(List().MultiSelect(), step.toGroup);
        if (step.rebuilds) {
            // Exactly one event, so a switch reads the list once and not twice.
            EXPECT_EQ(changes, changesBefore + 1);
            EXPECT_EQ(Entries(), OnDisk());
            EXPECT_TRUE(SelectedEntries().empty());
            EXPECT_EQ(List().FileName(), "");
            EXPECT_EQ(Fields(), (Names{"", ""}));
        } else {
            EXPECT_EQ(changes, changesBefore);
            EXPECT_EQ(Entries(), before);
            EXPECT_EQ(SelectedEntries(), selection);
            EXPECT_EQ(Fields(), fields);
        }
        // The program never writes to the status bar.
        const TStatusBar& bar = *form->StatusBar1;
        // Fatal, because both panels are indexed below.
        ASSERT_EQ(bar.Panels().Count(), 2);
        EXPECT_EQ(bar.Panels()[0]->Text(), "");
        EXPECT_EQ(bar.Panels()[1]->Text(), "");
    }
    EXPECT_TRUE(host.Boxes().empty());
}

// The field loses the focus before the page changes, so its exit renames the entry loaded,
// and the list read afterwards shows the new name.
TEST_F(MainWindowTest, SwitchingThePageWhileEditingRenamesFirst)
{
    // The text of each way becomes part of a file name below, so it has to be distinct and usable
    // as one.
    const std::vector<PageStep> ways = {
        {"tab", [](TForm1& f) { f.PageControl1->userSelectTab(1); }, true, true},
        {"button", [](TForm1& f) { f.cmdActiveGroup->userClick(); }, true, true},
        {"ctrl-tab", [](TForm1& f) { f.PageControl1->userCtrlTab(); }, true, true},
    };
    Open({"a.txt", "b.txt", "c.txt"});
    for (const PageStep& way : ways) {
        SCOPED_TRACE(way.what);
        form->PageControl1->userSelectTab(0);
        // Entry 1 is a different file each time, since the list is read and sorted anew between
        // rounds. First b.txt becomes new-tab.txt, then c.txt becomes new-button.txt, and that
        // one, now second in the list, becomes new-ctrl-tab.txt. This is why the last check finds
        // no new-button.txt.
        Click(1);
        const std::string typed = std::string("new-") + way.what;
        Retype(form->FileNameEdit, typed);
        way.act(*form);
        EXPECT_EQ(form->PageControl1->ActivePage(), form->Group);
        EXPECT_TRUE(dir.Exists(typed + ".txt"));
        // Had the list been read before the rename, it would still hold the old name here.
        EXPECT_EQ(Entries(), OnDisk());
        EXPECT_TRUE(SelectedEntries().empty());
    }
    EXPECT_EQ(OnDisk(), (Names{"a.txt", "new-ctrl-tab.txt", "new-tab.txt"}));
}

} // namespace
