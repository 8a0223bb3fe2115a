// Undo in the window: every rename is recorded, and the file list's pop-up entry moves the
// newest run of the shown folder back after asking; the list is then read anew.

#include "CutOffRun.h"
#include "MainWindowFixture.h"
#include "journal/Journal.h"

#include <sys/stat.h>

namespace {

class UndoInWindow : public MainWindowFixture {
protected:
    // A group run over the entries: prefix "x", the stem kept, numbers from 1.
    void GroupRun(const std::vector<int>& entries)
    {
        form->cmdActiveGroupClick(form->cmdActiveGroup);
        for (int i : entries)
            List().userSelect(i, false, true);
        form->sAddinFront->userClick();
        form->sAddinFront->userType("x");
        form->btnGroupRename->userClick();
    }

    // The pop-up menu opened on the list: whether its undo entry can be chosen.
    bool UndoOffered()
    {
        form->PopupMenu1->userPopup();
        return form->UndoLastRename1->Enabled();
    }

    // The pop-up menu opened, and its undo entry chosen.
    void ChooseUndo()
    {
        form->PopupMenu1->userPopup();
        form->UndoLastRename1->userClick();
    }

    std::string Question(int files) const
    {
        return "Undo the last rename of " + std::to_string(files) + " files in " + dir.Path() + "?";
    }
};

TEST_F(UndoInWindow, TheEntryStandsBelowDeleteAndIsOfferedOnlyWithARunToUndo)
{
    Open({"a.txt", "b.txt"});
    ASSERT_EQ(form->PopupMenu1->Items().Count(), 2);
    EXPECT_EQ(form->PopupMenu1->Items().Items(0), form->Delete1);
    EXPECT_EQ(form->PopupMenu1->Items().Items(1), form->UndoLastRename1);
    EXPECT_EQ(form->UndoLastRename1->Caption(), "&Undo Last Rename");
    EXPECT_FALSE(UndoOffered());

    GroupRun({0, 1});
    EXPECT_EQ(OnDisk(), (Names{"xa1.txt", "xb2.txt"}));
    EXPECT_TRUE(UndoOffered());

    host.Expect(Question(2), TBoxButton::Yes);
    ChooseUndo();
    EXPECT_EQ(OnDisk(), (Names{"a.txt", "b.txt"}));
    EXPECT_EQ(Entries(), (Names{"a.txt", "b.txt"})) << "the list is read anew";
    EXPECT_EQ(dir.Read("a.txt"), "a.txt");
    EXPECT_FALSE(UndoOffered()) << "a run is undone once";
}

TEST_F(UndoInWindow, NoLeavesTheFilesAsTheyAre)
{
    Open({"a.txt"});
    Click(0);
    Retype(form->FileNameEdit, "b");
    Tab();
    ASSERT_EQ(OnDisk(), (Names{"b.txt"}));
    host.Expect(Question(1), TBoxButton::No);
    ChooseUndo();
    EXPECT_EQ(OnDisk(), (Names{"b.txt"}));
    EXPECT_TRUE(UndoOffered());
}

TEST_F(UndoInWindow, SingleRenamesUndoNewestFirst)
{
    Open({"a.txt"});
    Click(0);
    Retype(form->FileNameEdit, "b");
    Tab();
    Retype(form->FileExtEdit, "doc");
    Tab();
    ASSERT_EQ(OnDisk(), (Names{"b.doc"}));
    host.Expect(Question(1), TBoxButton::Yes);
    ChooseUndo();
    EXPECT_EQ(OnDisk(), (Names{"b.txt"}));
    host.Expect(Question(1), TBoxButton::Yes);
    ChooseUndo();
    EXPECT_EQ(OnDisk(), (Names{"a.txt"}));
    EXPECT_FALSE(UndoOffered());
}

TEST_F(UndoInWindow, RefusedMovesBackAreListedAsTheGroupRunListsItsFailures)
{
    Open({"a.txt", "b.txt", "c.txt"});
    GroupRun({0, 1, 2});
    dir.AddFile("b.txt", "a newcomer");
    host.Expect(Question(3), TBoxButton::Yes);
    host.Expect("Some files could not be renamed back:\n"
                "xb2.txt -> b.txt: Cannot create a file when that file already exists.");
    ChooseUndo();
    EXPECT_EQ(OnDisk(), (Names{"a.txt", "b.txt", "c.txt", "xb2.txt"}));
    EXPECT_EQ(dir.Read("b.txt"), "a newcomer");
    EXPECT_EQ(Entries(), OnDisk());
}

TEST_F(UndoInWindow, AJournalThatCannotBeWrittenSaysSoOnceAndTheRenamesGoOn)
{
    const std::string state = dir.StateHome() + "/in-the-way";
    dir.AddFile("../" + dir.StateHome().substr(dir.StateHome().rfind('/') + 1) + "/in-the-way");
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    Open({"a.txt", "b.txt"});
    Click(0);
    Retype(form->FileNameEdit, "c");
    host.Expect("Renames cannot be undone: The system cannot find the path specified.");
    Tab();
    Retype(form->FileExtEdit, "doc");
    Tab();
    GroupRun({0}); // the page switch read the list anew: b.txt comes first
    EXPECT_EQ(OnDisk(), (Names{"c.doc", "xb1.txt"}));
    EXPECT_FALSE(UndoOffered());
}

// A journal folder that others may write is never used: the window says why once, the renames
// go on, and nothing is offered to undo, not even a run planted there.
TEST_F(UndoInWindow, AJournalOthersMayWriteSaysSoOnceAndTheRenamesGoOn)
{
    Open({"a.txt", "b.txt"});
    GroupRun({0});
    EXPECT_TRUE(UndoOffered());
    const std::string journal = JournalFolder();
    ASSERT_EQ(chmod(journal.c_str(), 0777), 0);
    EXPECT_FALSE(UndoOffered());
    form->cmdActiveSingleClick(form->cmdActiveSingle);
    Click(0);
    Retype(form->FileNameEdit, "c");
    host.Expect("Renames cannot be undone: the journal folder " + journal +
                " can be written by others");
    Tab();
    Retype(form->FileExtEdit, "doc");
    Tab();
    EXPECT_EQ(OnDisk(), (Names{"c.doc", "xa1.txt"}));
    EXPECT_FALSE(UndoOffered());
    chmod(journal.c_str(), 0700);
    host.Expect(Question(1), TBoxButton::Yes);
    ChooseUndo();
    EXPECT_EQ(OnDisk(), (Names{"a.txt", "c.doc"})) << "the run before is there again";
}

// A swap and a ring of three go by way of a temporary name: the question counts the files
// renamed, each once.
TEST_F(UndoInWindow, TheQuestionCountsEachFileOfASwapOrARingOnce)
{
    struct Row {
        const char* what;
        Names files; // as the list shows them
        const char* start;
    };
    const std::vector<Row> rows = {
        {"a swap", {"10.txt", "9.txt"}, "9"},
        {"a ring of three", {"10.txt", "8.txt", "9.txt"}, "8"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (&row == &rows.front()) {
            Open(row.files);
            form->cmdActiveGroupClick(form->cmdActiveGroup);
        } else {
            for (const std::string& f : OnDisk())
                ASSERT_EQ(unlink((dir / f).c_str()), 0);
            for (const std::string& f : row.files)
                dir.AddFile(f, f);
            form->FileListBox1->Update();
        }
        ASSERT_EQ(Entries(), row.files);
        if (form->cbKeepOriName->Checked())
            form->cbKeepOriName->userClick();
        TypeMasked(form->iStartSeqNumber, row.start);
        for (int i = 0; i < int(row.files.size()); ++i)
            List().userSelect(i, false, true);
        form->btnGroupRename->userClick();
        ASSERT_EQ(OnDisk(), row.files);
        ASSERT_NE(dir.Read(row.files[0]), row.files[0]) << "the files changed names";

        host.Expect(Question(int(row.files.size())), TBoxButton::Yes);
        ChooseUndo();
        for (const std::string& f : row.files)
            EXPECT_EQ(dir.Read(f), f);
    }
}

// The group run cut off: the program is killed after k of its moves, in a process of its own.
// The journal it leaves reverts every move that took place.
class CutOffGroupRun : public UndoInWindow, public ::testing::WithParamInterface<int> {};

TEST_P(CutOffGroupRun, IsRevertedExactly)
{
    const int k = GetParam();
    Names files;
    for (char c = 'a'; c <= 'h'; ++c)
        files.push_back(std::string(1, c) + ".txt");
    Open(files);
    const Names before = OnDisk();
    if (k == 0) {
        // Cut off between its plan and its first move.
        ASSERT_TRUE(RunCutOffAfter(1, [&] {
            TJournalRun run;
            if (run.Open(TJournal(), dir.Path(), {{"a.txt", "xa1.txt"}, {"b.txt", "xb2.txt"}}))
                run.Moved(0, 0);
        }));
        EXPECT_EQ(OnDisk(), before);
    } else {
        ASSERT_TRUE(RunCutOffAfter(k, [&] { GroupRun({0, 1, 2, 3, 4, 5, 6, 7}); }));
        EXPECT_NE(OnDisk(), before);
    }
    ASSERT_EQ(int(OnDisk().size()), 8);

    // The question counts the files that were moved before the program died; a run cut off
    // before its first move is no rename, and nothing is offered.
    if (k == 0) {
        EXPECT_FALSE(UndoOffered());
        return;
    }
    host.Expect(Question(k), TBoxButton::Yes);
    ChooseUndo();
    EXPECT_EQ(OnDisk(), before);
    for (const std::string& f : files)
        EXPECT_EQ(dir.Read(f), f);
}

INSTANTIATE_TEST_SUITE_P(UndoInWindow, CutOffGroupRun, ::testing::Values(0, 1, 4, 7));

} // namespace
