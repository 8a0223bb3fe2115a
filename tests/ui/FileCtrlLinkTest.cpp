// The drive box, folder list, filter box and file list together: what each shows, the order in
// which they pass a choice on and fire their change events.

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ui/FileCtrl.h"

namespace {

using Names = std::vector<std::string>;

// The four controls as the main window links them, every change event logged with the
// number of files the list holds at that moment.
class BrowserForm : public TForm {
public:
    explicit BrowserForm(bool listFirst = true)
    {
        // The form fills its controls in z-order; the result must not depend on it.
        if (listFirst) {
            files = new TFileListBox(this);
            folders = new TDirectoryListBox(this);
            drives = new TDriveComboBox(this);
            filter = new TFilterComboBox(this);
        } else {
            filter = new TFilterComboBox(this);
            drives = new TDriveComboBox(this);
            folders = new TDirectoryListBox(this);
            files = new TFileListBox(this);
        }
        folders->SetFileList(files);
        drives->SetDirList(folders);
        filter->SetFilter("All files (*.*)|*.*|Graph|*.jpg;*.gif;*.bmp|Sound|*.wav;*.voc");
        filter->SetFileList(files);
        files->OnChange = logger("file");
        folders->OnChange = logger("folder");
        drives->OnChange = logger("drive");
        filter->OnChange = logger("filter");
    }
    TNotifyEvent logger(const std::string& what)
    {
        return [this, what](TObject*) { log += what + " " + std::to_string(files->Count()) + ";"; };
    }
    std::string take()
    {
        std::string s = log;
        log.clear();
        return s;
    }
    TFileListBox* files;
    TDirectoryListBox* folders;
    TDriveComboBox* drives;
    TFilterComboBox* filter;
    std::string log;
};

// The listing order of BrowserForm's constructor, for CreateForm.
class ReversedBrowserForm : public BrowserForm {
public:
    ReversedBrowserForm() : BrowserForm(false) {}
};

std::string cwd()
{
    char buf[4096];
    return getcwd(buf, sizeof buf) ? buf : "";
}

int indexOf(const TDirectoryListBox* l, const std::string& text)
{
    for (int i = 0; i < l->Count(); ++i)
        if (l->Item(i) == text)
            return i;
    return -1;
}

class FileCtrlLinkTest : public AppFixture {
protected:
    FileCtrlLinkTest()
    {
        dir.AddFile("a.txt");
        dir.AddFile("b.jpg");
        dir.AddFile("sub1/x.jpg");
        dir.AddFile("Sub2/y.txt");
        dir.AddFile("Sub2/z.txt");
        dir.AddFolder(".hidden");
    }
    void show()
    {
        app.CreateForm(form);
        form->Show();
    }
    TempFolder dir;
    BrowserForm* form = nullptr;
};

TEST_F(FileCtrlLinkTest, FirstShowFillsTheListsOnceWhateverTheirOrder)
{
    auto check = [&](BrowserForm* f) {
        EXPECT_EQ(f->take(), "file 2;folder 2;");
        EXPECT_EQ(f->files->Directory(), dir.Path());
        EXPECT_EQ(f->files->Items(), (Names{"a.txt", "b.jpg"}));
        EXPECT_EQ(f->folders->Directory(), dir.Path());
        EXPECT_EQ(f->filter->ItemIndex(), 0);
        EXPECT_EQ(f->filter->Item(0), "All files (*.*)");
        EXPECT_EQ(f->drives->Drive(), DriveOf(f->drives->Drives(), dir.Path()));
        EXPECT_NE(f->drives->Text(), "");
    };
    show();
    check(form);
    ReversedBrowserForm* reversed = nullptr;
    app.CreateOwnedForm(reversed);
    reversed->Show();
    check(reversed);
}

TEST_F(FileCtrlLinkTest, FolderListShowsThePathDownAndTheSubfoldersBelow)
{
    show();
    const TDirectoryListBox* l = form->folders;
    // "/", one entry per folder of the path, then the two subfolders.
    int steps = 0;
    for (char c : dir.Path())
        steps += c == '/' ? 1 : 0;
    ASSERT_EQ(l->Count(), steps + 3);
    EXPECT_EQ(l->Item(0), "/");
    EXPECT_EQ(l->ItemPath(0), "/");
    const int current = steps;
    EXPECT_EQ(l->ItemPath(current), dir.Path());
    EXPECT_TRUE(l->ItemIsCurrent(current));
    EXPECT_EQ(l->ItemIndex(), current);
    EXPECT_EQ(l->Item(current + 1), "sub1");
    EXPECT_EQ(l->Item(current + 2), "Sub2");
    for (int i = 0; i < l->Count(); ++i)
        EXPECT_EQ(l->ItemLevel(i), std::min(i, current + 1)) << i;
}

TEST_F(FileCtrlLinkTest, OpeningAFolderReadsTheFileListBeforeTheFolderListsChange)
{
    show();
    form->take();
    TDirectoryListBox* l = form->folders;
    l->userHighlight(indexOf(l, "Sub2"));
    EXPECT_EQ(form->take(), "");
    EXPECT_EQ(l->ItemIndex(), indexOf(l, "Sub2"));
    EXPECT_EQ(cwd(), dir.Path());

    l->userOpen(indexOf(l, "Sub2"));
    EXPECT_EQ(form->take(), "file 2;folder 2;");
    EXPECT_EQ(cwd(), dir / "Sub2");
    EXPECT_EQ(form->files->Directory(), dir / "Sub2");
    EXPECT_EQ(form->drives->DriveFolder(form->drives->Drive()), dir / "Sub2");
    EXPECT_EQ(form->folders->Count(), indexOf(l, "Sub2") + 1);

    // Reading the folder list again leaves the file list alone: its folder is the same.
    l->Update();
    EXPECT_EQ(form->take(), "folder 2;");
    l->userOpen(indexOf(l, "/"));
    EXPECT_EQ(cwd(), "/");
    EXPECT_EQ(form->files->Directory(), "/");
}

// The folder list's pass over a folder also serves the file list's reading of it: the mask
// and its doubles hold there too, and a later reading looks at the folder anew.
TEST_F(FileCtrlLinkTest, OpenedFolderListsItsFilesByTheMaskAndLaterReadingsLookAgain)
{
    show();
    form->files->SetMask("*.txt;z*");
    form->take();
    TDirectoryListBox* l = form->folders;
    l->userOpen(indexOf(l, "Sub2"));
    EXPECT_EQ(form->take(), "file 3;folder 3;");
    EXPECT_EQ(form->files->Items(), (Names{"y.txt", "z.txt", "z.txt"}));

    dir.AddFile("Sub2/w.txt");
    l->Update();
    EXPECT_EQ(form->files->Items(), (Names{"y.txt", "z.txt", "z.txt"}));
    form->files->Update();
    EXPECT_EQ(form->files->Items(), (Names{"w.txt", "y.txt", "z.txt", "z.txt"}));

    // Opening the folder the file list shows already does not read it again.
    dir.AddFile("Sub2/v.txt");
    form->take();
    l->userOpen(indexOf(l, "Sub2"));
    EXPECT_EQ(form->take(), "folder 4;");
    form->files->Update();
    EXPECT_EQ(form->files->Count(), 5);
}

TEST_F(FileCtrlLinkTest, FolderThatVanishedIsRefusedAndTheListsKeepWhatTheyHad)
{
    show();
    form->take();
    const int before = form->folders->Count();
    unlink((dir / "sub1/x.jpg").c_str());
    ASSERT_EQ(rmdir((dir / "sub1").c_str()), 0);
    host.Expect("I/O error 2.");
    form->folders->userOpen(indexOf(form->folders, "sub1"));
    EXPECT_EQ(form->take(), "");
    EXPECT_EQ(form->folders->Directory(), dir.Path());
    EXPECT_EQ(form->folders->Count(), before);
    EXPECT_EQ(form->files->Items(), (Names{"a.txt", "b.jpg"}));
    EXPECT_EQ(cwd(), dir.Path());
}

TEST_F(FileCtrlLinkTest, FilterPassesItsMaskOnBeforeItsChange)
{
    show();
    form->take();
    form->filter->userSelect(1);
    EXPECT_EQ(form->files->Mask(), "*.jpg;*.gif;*.bmp");
    EXPECT_EQ(form->filter->Mask(), "*.jpg;*.gif;*.bmp");
    EXPECT_EQ(form->take(), "file 1;filter 1;");
    // The same mask reads nothing; the filter still tells its choice.
    form->filter->userSelect(1);
    EXPECT_EQ(form->take(), "filter 1;");
    form->filter->SetItemIndex(2);
    EXPECT_EQ(form->take(), "");
    EXPECT_EQ(form->files->Mask(), "*.jpg;*.gif;*.bmp");
}

TEST_F(FileCtrlLinkTest, ArrowsInTheClosedFilterBoxPickTheEntryBesideWithoutGoingRound)
{
    show();
    form->take();
    struct Step {
        TListKey key;
        int entry;
        const char* log;
    };
    for (const Step& s : std::vector<Step>{{TListKey::Down, 1, "file 1;filter 1;"},
                                           {TListKey::PageDown, 2, "file 0;filter 0;"},
                                           {TListKey::Down, 2, ""},
                                           {TListKey::Home, 0, "file 2;filter 2;"},
                                           {TListKey::Up, 0, ""},
                                           {TListKey::End, 2, "file 0;filter 0;"}}) {
        form->filter->userKeyNav(s.key);
        EXPECT_EQ(form->filter->ItemIndex(), s.entry) << int(s.key);
        EXPECT_EQ(form->take(), s.log) << int(s.key);
    }
}

// Two drives mounted inside the temporary folder, from mounts of the test's own.
class DriveLinkTest : public FileCtrlLinkTest {
protected:
    DriveLinkTest()
    {
        dir.AddFile("a/in-a.txt");
        dir.AddFile("b/deep/in-deep.txt");
        dir.AddFile("b/in-b.txt");
        if (chdir((dir / "a").c_str()) != 0)
            ADD_FAILURE() << "cannot enter " << dir / "a";
        app.CreateForm(form);
        form->drives->ReadDrives({{"/dev/sda1", "/", "ext4", ""},
                                  {"/dev/null", dir / "a", "ext4", ""},
                                  {"/dev/zero", dir / "b", "ext4", ""}});
        form->Show();
        form->take();
        driveA = DriveOf(form->drives->Drives(), dir / "a");
        driveB = DriveOf(form->drives->Drives(), dir / "b");
    }
    int driveA = -1, driveB = -1;
};

TEST_F(DriveLinkTest, ChoosingADriveRunsTheFolderListsChangeThenItsOwn)
{
    ASSERT_EQ(form->drives->Count(), 3);
    EXPECT_EQ(form->drives->Drive(), driveA);
    EXPECT_EQ(form->drives->Item(driveB), dir / "b" + "  [zero]");

    form->drives->userSelect(driveB);
    EXPECT_EQ(form->take(), "file 1;folder 1;drive 1;");
    EXPECT_EQ(cwd(), dir / "b");
    EXPECT_EQ(form->folders->Directory(), dir / "b");
    EXPECT_EQ(form->files->Items(), (Names{"in-b.txt"}));

    // Each drive goes back to the folder it was left at.
    form->folders->userOpen(indexOf(form->folders, "deep"));
    form->drives->userSelect(driveA);
    EXPECT_EQ(form->folders->Directory(), dir / "a");
    form->drives->userSelect(driveB);
    EXPECT_EQ(form->folders->Directory(), dir / "b/deep");
    EXPECT_EQ(form->drives->Drive(), driveB);
}

TEST_F(DriveLinkTest, FailedDriveChangeShowsThePickedDriveAndKeepsTheLists)
{
    form->drives->userSelect(driveB);
    form->folders->userOpen(indexOf(form->folders, "deep"));
    form->drives->userSelect(driveA);
    form->take();
    unlink((dir / "b/deep/in-deep.txt").c_str());
    ASSERT_EQ(rmdir((dir / "b/deep").c_str()), 0);

    host.Expect("I/O error 2.");
    form->drives->userSelect(driveB);
    EXPECT_EQ(form->take(), "");
    EXPECT_EQ(form->drives->Drive(), driveB);
    EXPECT_EQ(form->folders->Directory(), dir / "a");
    EXPECT_EQ(form->files->Items(), (Names{"in-a.txt"}));
    EXPECT_EQ(cwd(), dir / "a");
}

TEST_F(FileCtrlLinkTest, StartInAFolderThatCanBeEnteredButNotListedThenTheListsWork)
{
    dir.AddFile("a/in-a.txt");
    dir.AddFile("a/locked/hidden.txt");
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(chmod((dir / "a/locked").c_str(), 0311), 0);
    ASSERT_EQ(chdir((dir / "a/locked").c_str()), 0);
    AsNobody nobody;
    if (nobody.Failed())
        GTEST_SKIP() << "cannot act as another user";
    app.CreateForm(form);
    form->drives->ReadDrives(
        {{"/dev/sda1", "/", "ext4", ""}, {"/dev/null", dir / "a", "ext4", ""}});
    const int driveA = DriveOf(form->drives->Drives(), dir / "a");
    host.Expect("File access denied.");
    form->Show();
    // The path down to the folder shows, without subfolders; the file list is empty.
    TDirectoryListBox* l = form->folders;
    ASSERT_GE(l->Count(), 4);
    EXPECT_EQ(l->Item(l->Count() - 1), "locked");
    EXPECT_TRUE(l->ItemIsCurrent(l->Count() - 1));
    EXPECT_EQ(form->files->Count(), 0);
    EXPECT_EQ(form->drives->Drive(), driveA);
    EXPECT_EQ(form->take(), "file 0;folder 0;");

    // The same drive again goes to its root, which can be read.
    form->drives->userSelect(driveA);
    EXPECT_EQ(l->Directory(), dir / "a");
    EXPECT_EQ(form->files->Items(), (std::vector<std::string>{"in-a.txt"}));
    EXPECT_EQ(form->take(), "file 1;folder 1;drive 1;");
    // And a folder picked in the list reads, failing again at the locked one.
    host.Expect("File access denied.");
    l->userOpen(indexOf(l, "locked"));
    EXPECT_EQ(l->Directory(), dir / "a");
    l->userOpen(0);
    EXPECT_EQ(l->Directory(), "/");
    EXPECT_EQ(host.PendingExpectations(), 0u);
}

TEST_F(DriveLinkTest, ProgramsChoiceOfDriveFiresNothing)
{
    form->drives->SetDriveOf(dir / "b/deep");
    EXPECT_EQ(form->drives->Drive(), driveB);
    form->drives->SetDriveOf("/usr");
    EXPECT_EQ(form->drives->Drive(), 0);
    EXPECT_EQ(form->take(), "");
    EXPECT_EQ(form->folders->Directory(), dir / "a");
}

TEST_F(FileCtrlLinkTest, FolderListKeysMoveTheHighlightAndEnterOpensIt)
{
    show();
    TDirectoryListBox* l = form->folders;
    const int current = l->ItemIndex();
    ASSERT_EQ(l->Item(current + 1), "sub1");
    form->take();
    // Letters jump to the next folder starting with them, without regard to case.
    l->userTypeChar("s", 0);
    EXPECT_EQ(l->ItemIndex(), current + 1);
    l->userTypeChar("S", 100);
    EXPECT_EQ(l->Item(l->ItemIndex()), "Sub2");
    l->userKeyNav(TListKey::Up);
    EXPECT_EQ(l->Item(l->ItemIndex()), "sub1");
    l->userKeyNav(TListKey::Home);
    EXPECT_EQ(l->ItemIndex(), 0);
    l->userKeyNav(TListKey::End);
    EXPECT_EQ(l->Item(l->ItemIndex()), "Sub2");
    // Moving the highlight opens nothing; Enter does.
    EXPECT_EQ(form->take(), "");
    EXPECT_EQ(l->Directory(), dir.Path());
    l->userEnterKey();
    EXPECT_EQ(l->Directory(), dir / "Sub2");
    EXPECT_EQ(form->take(), "file 2;folder 2;");
}

TEST_F(FileCtrlLinkTest, TextWidthAsksTheMeasurerOrEstimates)
{
    show();
    TDirectoryListBox* l = form->folders;
    EXPECT_EQ(l->TextWidth("abc"), 18);
    EXPECT_EQ(l->TextWidth("\xC3\xA4"
                           "b"),
              12);
    l->Measurer = [](const std::string& s) { return int(s.size()) * 7; };
    EXPECT_EQ(l->TextWidth("abc"), 21);
    l->SetHorizontalExtent(59);
    EXPECT_EQ(l->HorizontalExtent(), 59);
}

} // namespace
