// The file browser of the main window: the list's readings and change events, mask, filter and
// folder, the count, selecting all or none, the divider, opening a file, a vanished folder.

#include <filesystem>
#include <functional>

#include "MainWindowFixture.h"
#include "RecordingOpener.h"

namespace {

using BrowserTest = MainWindowFixture;

// Three things are followed apart here: which entry is current, which entries are selected, and
// what the name fields last loaded. Only a move of the current entry, or a new reading of the
// list, raises the change event that reloads the fields.
TEST_F(BrowserTest, GroupPageSelectsManyAndTheLoadFollowsTheCurrentEntry)
{
    Open({"a.txt", "b.doc", "c.txt", "d.txt"});
    form->cmdActiveGroup->userClick();
    // With multiple selection an entry is current though none is selected.
    EXPECT_EQ(List().ItemIndex(), 0);
    // FileName() is empty while the current entry is unselected, so the load leaves both fields
    // blank although ItemIndex() is 0.
    EXPECT_EQ(List().FileName(), "");
    EXPECT_EQ(Fields(), (Names{"", ""}));

    // Entry 0 is current already: selecting it is no move; going on to entry 2 is.
    int before = changes;
    Click(0);
    // The selection extends from entry 0 to entry 2, yet the current entry moves once, so three
    // selected files give a single change event.
    List().userSelect(2, true, false);
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(List().FileName(), dir / "c.txt");
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(Fields(), (Names{"c", "txt"}));

    // Turning the current entry's selection over is no move: no change event, no load.
    before = changes;
    List().userSelect(2, false, true);
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{0, 1}));
    EXPECT_EQ(List().FileName(), "");
    EXPECT_EQ(changes, before);
    // The fields still show c.txt although FileName() is now empty: without a change event nothing
    // reloads them.
    EXPECT_EQ(Fields(), (Names{"c", "txt"}));

    // Going back to the single page reads the list again, which costs one change event and drops
    // both the selection and the current entry.
    form->PageControl1->userSelectTab(0);
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(List().ItemIndex(), -1);
    EXPECT_TRUE(SelectedEntries().empty());
    Click(1);
    Click(1);
    // This still counts from before the page switch: one event for the switch, one for the first
    // click, none for the second click on the entry that is already current.
    EXPECT_EQ(changes, before + 2);
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{1}));
    EXPECT_EQ(Fields(), (Names{"b", "doc"}));
}

TEST_F(BrowserTest, TypedMaskRereadsTheListAtEachChangeButOnlyRefreshCounts)
{
    Open({"a.txt", "B.TXT", "c.doc", "d.Txt2"});
    ASSERT_EQ(form->Label3->Caption(), "4");
    int before = changes;
    Retype(form->Edit1, "*.txt");
    // "", "*", "*.", "*.t", "*.tx" and "*.txt" are each another mask.
    EXPECT_EQ(changes, before + 6);
    EXPECT_EQ(List().Mask(), "*.txt");
    EXPECT_EQ(Entries(), (Names{"a.txt", "B.TXT"}));
    // Two entries are listed, but the caption keeps the 4 counted when the folder was opened;
    // typing a mask does not count.
    EXPECT_EQ(form->Label3->Caption(), "4");

    // The mask is compared with regard to case, and matched without.
    before = changes;
    // A mask that differs only in case is a new mask, so the list is read again and raises its
    // event, though the same two files match.
    Paste(form->Edit1, "*.TXT");
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(Entries(), (Names{"a.txt", "B.TXT"}));

    // Refresh counts what the typed mask lists. It neither puts the filter's own mask back nor
    // moves the filter box.
    form->Button9->userClick();
    EXPECT_EQ(form->Label3->Caption(), "2");
    EXPECT_EQ(List().Mask(), "*.TXT");
    EXPECT_EQ(form->FilterComboBox1->ItemIndex(), 0);
}

TEST_F(BrowserTest, FilterSetsTheMaskAndCountsAndTheMaskFieldOverridesIt)
{
    Open({"n.txt", "Photo.JPG", "s.wav", "t.voc", "x.gif", "z.bmp"});
    struct Row {
        int filter;
        Names entries;
        const char* count;
    };
    // No row repeats the filter of the row before it, so each selection must raise exactly one
    // event. The last row leaves filter 2 and a count of 2 for the mask checks below.
    const std::vector<Row> rows = {
        {1, {"Photo.JPG", "x.gif", "z.bmp"}, "3"},
        {2, {"s.wav", "t.voc"}, "2"},
        {0, {"n.txt", "Photo.JPG", "s.wav", "t.voc", "x.gif", "z.bmp"}, "6"},
        {2, {"s.wav", "t.voc"}, "2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.filter);
        const int before = changes;
        form->FilterComboBox1->userSelect(row.filter);
        EXPECT_EQ(changes, before + 1);
        EXPECT_EQ(List().Mask(), form->FilterComboBox1->ItemMask(row.filter));
        EXPECT_EQ(Entries(), row.entries);
        EXPECT_EQ(form->Label3->Caption(), row.count);
    }

    Paste(form->Edit1, "*.txt");
    EXPECT_EQ(Entries(), (Names{"n.txt"}));
    EXPECT_EQ(form->Label3->Caption(), "2");
    // The filter box goes on showing filter 2 although the typed mask has replaced that filter's
    // mask in the list.
    EXPECT_EQ(form->FilterComboBox1->ItemIndex(), 2);
    form->Button9->userClick();
    EXPECT_EQ(Entries(), (Names{"n.txt"}));
    EXPECT_EQ(form->Label3->Caption(), "1");
}

TEST_F(BrowserTest, FileMatchingTwoPatternsIsListedAndCountedTwice)
{
    Open({"a.txt", "b.doc", "b.txt"});
    // a.txt matches both patterns and b.txt only the first, while b.doc matches neither: 2 + 1
    // gives the three entries.
    Paste(form->Edit1, "*.txt;a*");
    form->Button9->userClick();
    EXPECT_EQ(Entries(), (Names{"a.txt", "a.txt", "b.txt"}));
    EXPECT_EQ(form->Label3->Caption(), "3");
    // The second of the two equal entries must load the same name as the first would.
    Click(1);
    EXPECT_EQ(Fields(), (Names{"a", "txt"}));
}

// The folder opened becomes the current directory, so renames by bare names happen there.
TEST_F(BrowserTest, OpenedFolderIsListedCountedAndRenamedIn)
{
    dir.AddFile("sub/one.txt", "one");
    dir.AddFile("sub/two.txt", "two");
    const std::string widest = "a-folder-name-longer-than-any-on-the-path-to-it";
    dir.AddFolder("sub/deeper");
    dir.AddFolder("sub/" + widest);
    Open({"top.txt"});
    // Loads a name first, so that the empty fields checked after the folder change show that they
    // were really cleared.
    Click(0);
    TDirectoryListBox& folders = *form->DirectoryListBox1;
    int sub = -1;
    // The row of "sub" depends on how deep the test folder lies, so it is looked up by its full
    // path.
    for (int i = 0; i < folders.Count(); ++i)
        if (folders.ItemPath(i) == dir / "sub")
            sub = i;
    // Stops the test here, since -1 must not go on as an index into the folder list.
    ASSERT_GE(sub, 0);

    const int before = changes;
    folders.userOpen(sub);
    EXPECT_EQ(std::filesystem::current_path().string(), dir / "sub");
    EXPECT_EQ(List().Directory(), dir / "sub");
    EXPECT_EQ(Entries(), (Names{"one.txt", "two.txt"}));
    EXPECT_EQ(form->Label3->Caption(), "2");
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(Fields(), (Names{"", ""}));
    // Room for the widest folder beside its indent (one step deeper than "sub") and picture.
    int widestAt = -1;
    for (int i = 0; i < folders.Count(); ++i)
        if (folders.Item(i) == widest)
            widestAt = i;
    ASSERT_GE(widestAt, 0);
    EXPECT_EQ(folders.ItemIndent(widestAt),
              (folders.ItemLevel(sub) + 1) * TDirectoryListBox::IndentStep);
    EXPECT_EQ(folders.HorizontalExtent(),
              folders.ItemIndent(widestAt) + folders.TextWidth(widest) + 38);

    // Entry 1 is two.txt. Leaving the field with Tab carries out the rename, and the content read
    // back below shows that it was this file that moved.
    Click(1);
    Retype(form->FileNameEdit, "second");
    Tab();
    EXPECT_EQ(dir.Names("sub"), (Names{widest, "deeper", "one.txt", "second.txt"}));
    EXPECT_EQ(dir.Read("sub/second.txt"), "two");
    // The outer folder has gained no second.txt, so the bare name was resolved inside "sub".
    EXPECT_EQ(OnDisk(), (Names{"sub", "top.txt"}));
}

TEST_F(BrowserTest, NoneReadsTheFolderAgainAndAllDoesNot)
{
    Open({"a.txt", "b.txt", "c.txt"});
    form->cmdActiveGroup->userClick();
    Click(1);
    // Added behind the list's back: the file shows up only once something reads the folder again,
    // which is how the two buttons are told apart.
    dir.AddFile("added.txt");

    int before = changes;
    form->Button2->userClick();
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{0, 1, 2}));
    // Selecting all leaves the current entry where it was, hence no change event.
    EXPECT_EQ(List().ItemIndex(), 1);
    EXPECT_EQ(Entries(), (Names{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(changes, before);

    form->Button3->userClick();
    EXPECT_EQ(Entries(), (Names{"a.txt", "added.txt", "b.txt", "c.txt"}));
    EXPECT_TRUE(SelectedEntries().empty());
    EXPECT_EQ(changes, before + 1);
    // The list now has four entries, but the caption keeps the old count, as only some readings
    // count.
    EXPECT_EQ(form->Label3->Caption(), "3");
}

TEST_F(BrowserTest, OneByOneSelectTurnsEachClickedEntryOver)
{
    Open({"a.txt", "b.txt", "c.txt"});
    form->cmdActiveGroup->userClick();
    Click(0);
    int before = changes;
    form->CheckBox1->userClick();
    EXPECT_TRUE(form->CheckBox1->Checked());
    EXPECT_FALSE(List().ExtendedSelect());
    // Switching the selection mode reads the list again, so the selection made before is lost and
    // one event is raised.
    EXPECT_EQ(changes, before + 1);
    EXPECT_TRUE(SelectedEntries().empty());

    Click(0);
    Click(2);
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{0, 2}));
    Click(0);
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{2}));
    EXPECT_EQ(List().ItemIndex(), 0);
    // The last click moved from entry 2 to entry 0 and turned entry 0 off. The move raises the
    // event, and the load then finds the current entry unselected and blanks the fields.
    EXPECT_EQ(Fields(), (Names{"", ""}));

    before = changes;
    form->CheckBox1->userClick();
    EXPECT_TRUE(List().ExtendedSelect());
    EXPECT_EQ(changes, before + 1);
    EXPECT_TRUE(SelectedEntries().empty());
    Click(0);
    Click(2);
    // With extended selection back, a plain click replaces the selection instead of adding to it.
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{2}));
}

TEST_F(BrowserTest, DividerSharesTheWidthBetweenTheColumnAndTheFileList)
{
    Open({"a.txt"});
    // The stored layout: the file list one pixel narrower than the formula gives.
    EXPECT_EQ(form->HeaderControl1->Sections()[0]->Width(), 170);
    EXPECT_EQ(form->DirectoryListBox1->Width(), 159);
    EXPECT_EQ(List().Left(), 177);
    EXPECT_EQ(List().Width(), 200);

    // The header control is among these because only its section changes width, not the control
    // itself.
    TControl* const unmoved[] = {form->Button9, form->Edit1,   form->Label3,
                                 form->Label5,  form->Label22, form->HeaderControl1};
    std::vector<std::vector<int>> boundsBefore;
    for (TControl* c : unmoved)
        boundsBefore.push_back({c->Left(), c->Top(), c->Width(), c->Height()});

    struct Row {
        int dragged;
        int width; // held to 0 .. 378
        int column;
        int listLeft;
        int listWidth;
    };
    // With w the held width, the column is w - 11, the list starts at w + 7 and is 371 - w wide,
    // and neither width falls below 0. For 200 that gives 189, 207 and 171; for 5 the column would
    // be -6 and becomes 0; for 378 the list would be -7 wide and becomes 0.
    const std::vector<Row> rows = {
        {170, 170, 159, 177, 201}, {0, 0, 0, 7, 371},         {5, 5, 0, 12, 366},
        {11, 11, 0, 18, 360},      {378, 378, 367, 385, 0},   {500, 378, 367, 385, 0},
        {-20, 0, 0, 7, 371},       {200, 200, 189, 207, 171},
    };
    const std::vector<TSectionTrackState> states = {TSectionTrackState::tsTrackBegin,
                                                    TSectionTrackState::tsTrackMove,
                                                    TSectionTrackState::tsTrackEnd};
    for (const Row& row : rows) {
        // The layout must be right at each step of a drag, not just at its end.
        for (TSectionTrackState state : states) {
            SCOPED_TRACE(std::to_string(row.dragged) + " step " + std::to_string(int(state)));
            form->HeaderControl1->userTrack(0, state, row.dragged);
            EXPECT_EQ(form->HeaderControl1->Sections()[0]->Width(), row.width);
            EXPECT_EQ(form->DriveComboBox1->Width(), row.column);
            EXPECT_EQ(form->DirectoryListBox1->Width(), row.column);
            EXPECT_EQ(form->FilterComboBox1->Width(), row.column);
            EXPECT_EQ(List().Left(), row.listLeft);
            EXPECT_EQ(List().Width(), row.listWidth);
            EXPECT_EQ(List().Top(), 58);
            EXPECT_EQ(List().Height(), 218);
        }
    }
    // The last row leaves the divider at 200 instead of the stored 170, so a control that followed
    // it would differ from its saved bounds here.
    for (std::size_t i = 0; i < std::size(unmoved); ++i)
        EXPECT_EQ(boundsBefore[i], (std::vector<int>{unmoved[i]->Left(), unmoved[i]->Top(),
                                                     unmoved[i]->Width(), unmoved[i]->Height()}))
            << unmoved[i]->Name;
}

TEST_F(BrowserTest, DoubleClickOpensTheCurrentFileThroughTheShell)
{
    // Blanks, both kinds of quotes and a dollar sign would be split or replaced if the path went
    // through a command line unquoted; it must arrive as one unchanged argument.
    const std::string name = "my report's \"copy\" $HOME.txt";
    RecordingOpener opener(dir);
    Open({"a.txt", name});
    Click(name);
    List().userDblClick();
    EXPECT_EQ(opener.WaitForArgument(), dir / name);
    EXPECT_EQ(Entries(), (Names{"a.txt", name}));
    EXPECT_TRUE(host.Boxes().empty());
}

struct VanishedCase {
    const char* name;
    // Chooses the page shown before the folder goes, so that the page switch itself does not fail
    // and is not counted.
    bool onGroupPage;
    std::function<void(TForm1&)> act;
};

class VanishedFolderTest : public MainWindowFixture,
                           public ::testing::WithParamInterface<VanishedCase> {};

// Every reading starts by entering the folder, which fails once the folder is gone.
TEST_P(VanishedFolderTest, ReadingShowsTheErrorAndTheListKeepsItsEntries)
{
    Open({"a.txt", "b.txt"});
    if (GetParam().onGroupPage)
        form->cmdActiveGroup->userClick();
    // The folder goes only after the list has been filled, so there are entries to keep.
    std::filesystem::remove_all(dir.Path());
    const int before = changes;

    // The expected error is registered before the action, because the box comes up while the
    // action runs.
    host.Expect("I/O error 2.");
    GetParam().act(*form);
    // Exactly one box: a failed reading is reported once, and the checks below need the first box
    // to exist.
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].kind, TBoxKind::Error);
    EXPECT_EQ(host.Boxes()[0].title, app.Title);
    EXPECT_EQ(Entries(), (Names{"a.txt", "b.txt"}));
    EXPECT_EQ(form->Label3->Caption(), "2");
    // The failure comes before the list is touched, so entries, count and change events all stay
    // as they were.
    EXPECT_EQ(changes, before);
}

INSTANTIATE_TEST_SUITE_P(
    EveryReading, VanishedFolderTest,
    ::testing::Values(
        VanishedCase{"Refresh", false, [](TForm1& f) { f.Button9->userClick(); }},
        VanishedCase{"None", true, [](TForm1& f) { f.Button3->userClick(); }},
        VanishedCase{"PageTab", false, [](TForm1& f) { f.PageControl1->userSelectTab(1); }},
        VanishedCase{"PageButton", true, [](TForm1& f) { f.cmdActiveSingle->userClick(); }},
        VanishedCase{"OneByOne", true, [](TForm1& f) { f.CheckBox1->userClick(); }},
        VanishedCase{"Mask", false,
                     [](TForm1& f) {
                         f.userFocus(f.Edit1);
                         // The whole mask arrives as one edit. Typed key by key, each partial mask
                         // would start its own reading and show its own error box.
                         f.Edit1->userEdit("*.txt", 5, 0);
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
