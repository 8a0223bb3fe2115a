// Folders deeper than a path the system takes in one call: the window starts in one, lists it,
// renames in it and goes deeper and back as in any other; a folder that cannot be entered
// leaves both lists and the current directory where they were.

#include <unistd.h>

#include "DeepFolder.h"
#include "MainWindowFixture.h"

namespace {

class DeepFolderTest : public MainWindowFixture {
protected:
    // The window started inside the deep folder, as a shell that entered it starts it.
    void OpenInside(const DeepFolder& deep)
    {
        ASSERT_EQ(fchdir(deep.Fd()), 0);
        Open({});
    }
    TDirectoryListBox& Folders() const { return *form->DirectoryListBox1; }
    int FolderAt(const std::string& path) const
    {
        for (int i = 0; i < Folders().Count(); ++i)
            if (Folders().ItemPath(i) == path)
                return i;
        ADD_FAILURE() << "no folder " << path;
        return -1;
    }
    Names FolderEntries() const
    {
        Names out;
        for (int i = 0; i < Folders().Count(); ++i)
            out.push_back(Folders().ItemPath(i));
        return out;
    }
};

TEST_F(DeepFolderTest, StartsInsideListsRenamesAndGoesDeeperAndBack)
{
    const DeepFolder deep(dir.Path(), 4500);
    deep.AddFile("a.txt", "a");
    deep.AddFile("b.txt", "b");
    deep.AddFolder("inner");
    deep.AddFile("inner/c.txt", "c");
    OpenInside(deep);

    // No box: the folder is read as any other.
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_EQ(List().Directory(), deep.Path());
    EXPECT_EQ(Folders().Directory(), deep.Path());
    EXPECT_EQ(Entries(), (Names{"a.txt", "b.txt"}));
    EXPECT_EQ(form->Label3->Caption(), "2");
    ASSERT_GE(Folders().Count(), 2);
    EXPECT_EQ(Folders().ItemPath(Folders().Count() - 1), deep / "inner");
    EXPECT_TRUE(Folders().ItemIsCurrent(Folders().Count() - 2));

    Click("a.txt");
    Retype(form->FileNameEdit, "renamed");
    Tab();
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_EQ(deep.Names(), (Names{"b.txt", "inner", "renamed.txt"}));
    EXPECT_EQ(deep.Read("renamed.txt"), "a");
    EXPECT_EQ(Entries(), (Names{"renamed.txt", "b.txt"}));

    Folders().userOpen(FolderAt(deep / "inner"));
    EXPECT_TRUE(deep.IsCurrentDirectory("inner"));
    EXPECT_EQ(List().Directory(), deep / "inner");
    EXPECT_EQ(Entries(), (Names{"c.txt"}));
    Click("c.txt");
    Retype(form->FileNameEdit, "d");
    Tab();
    EXPECT_EQ(deep.Names("inner"), (Names{"d.txt"}));

    Folders().userOpen(FolderAt(deep.Path()));
    form->Button9->userClick();
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_TRUE(deep.IsCurrentDirectory());
    EXPECT_EQ(Entries(), (Names{"b.txt", "renamed.txt"}));
    EXPECT_EQ(form->Label3->Caption(), "2");
}

TEST_F(DeepFolderTest, AFolderThatCannotBeEnteredLeavesBothListsAndTheCurrentDirectory)
{
    const DeepFolder deep(dir.Path(), 4500);
    deep.AddFile("a.txt", "a");
    deep.AddFolder("gone");
    deep.AddFolder("kept");
    OpenInside(deep);
    const Names folders = FolderEntries();
    const int gone = FolderAt(deep / "gone");
    deep.Remove("gone");
    const int before = changes;

    host.Expect("I/O error 2.");
    Folders().userOpen(gone);
    EXPECT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(Folders().Directory(), deep.Path());
    EXPECT_EQ(FolderEntries(), folders);
    EXPECT_TRUE(Folders().ItemIsCurrent(Folders().ItemIndex()));
    EXPECT_EQ(List().Directory(), deep.Path());
    EXPECT_EQ(Entries(), (Names{"a.txt"}));
    EXPECT_EQ(changes, before);
    EXPECT_TRUE(deep.IsCurrentDirectory());

    // The next rename acts in the folder both lists show.
    Click("a.txt");
    Retype(form->FileNameEdit, "here");
    Tab();
    EXPECT_EQ(deep.Names(), (Names{"here.txt", "kept"}));
}

} // namespace
