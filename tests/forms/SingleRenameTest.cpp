// The "Single" page: loading the current entry into the fields, renaming it on a field's exit
// or "Rename", the case modes, the field locks, and refused moves.

#include <unistd.h>

#include <functional>

#include "MainWindowFixture.h"
#include "MoveSeams.h"
#include "platform/Files.h"

namespace {

using SingleRenameTest = MainWindowFixture;

TEST_F(SingleRenameTest, LoadSplitsTheEntryAtItsLastDot)
{
    struct Row {
        const char* entry;
        const char* stem;
        const char* ext;
    };
    const std::vector<Row> rows = {
        {"report.final.doc", "report.final", "doc"},
        {"README", "README", ""},
        {"a.b", "a", "b"},
        {"Ölfaß.größe", "Ölfaß", "größe"},
    };
    Names files;
    for (const Row& row : rows)
        files.push_back(row.entry);
    Open(files);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        Click(row.entry);
        EXPECT_EQ(Fields(), (Names{row.stem, row.ext}));
        EXPECT_EQ(Stored(), (Names{row.stem, row.ext}));
    }
}

TEST_F(SingleRenameTest, UpperConvertsAtOnceNormalKeepsItAndTheNextExitRenames)
{
    Open({"readme.txt"});
    Click(0);
    form->FileNameCase->userSelect(1);
    EXPECT_EQ(Fields(), (Names{"README", "txt"}));
    EXPECT_EQ(Stored(), (Names{"readme", "txt"}));
    EXPECT_EQ(OnDisk(), (Names{"readme.txt"}));

    form->FileNameCase->userSelect(0);
    EXPECT_EQ(Fields(), (Names{"README", "txt"}));

    // A change of case alone is a real rename.
    Focus(form->FileNameEdit);
    Tab();
    EXPECT_EQ(OnDisk(), (Names{"README.txt"}));
    EXPECT_EQ(dir.Read("README.txt"), "readme.txt");
    EXPECT_EQ(Entries(), (Names{"README.txt"}));
    EXPECT_EQ(Stored(), (Names{"README", "txt"}));
}

// The fields show a loaded name in their case; the stored parts keep the file's own, so the
// next exit renames to the converted name.
TEST_F(SingleRenameTest, LoadUnderACaseModeConvertsTheFieldsOnly)
{
    struct Row {
        int nameCase;
        int extCase;
        Names fields;
    };
    const std::vector<Row> rows = {
        {2, 0, {"mixed öl", "TxT"}},
        {0, 1, {"MiXed Öl", "TXT"}},
        {1, 2, {"MIXED ÖL", "txt"}},
    };
    Open({"MiXed Öl.TxT"});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nameCase * 10 + row.extCase);
        form->FileNameCase->userSelect(row.nameCase);
        form->FileExtCase->userSelect(row.extCase);
        form->Button9->userClick();
        Click(0);
        EXPECT_EQ(Fields(), row.fields);
        EXPECT_EQ(Stored(), (Names{"MiXed Öl", "TxT"}));
    }
    form->BitBtn3->userClick();
    EXPECT_EQ(OnDisk(), (Names{"MIXED ÖL.txt"}));
}

// Each character keeps to one character, so a name never grows under a case mode.
TEST_F(SingleRenameTest, UpperKeepsSharpSAsOneLetter)
{
    Open({"straße.txt"});
    Click(0);
    form->FileNameCase->userSelect(1);
    EXPECT_EQ(Fields(), (Names{"STRAßE", "txt"}));
    form->BitBtn3->userClick();
    EXPECT_EQ(OnDisk(), Names{"STRAßE.txt"});
    EXPECT_EQ(Entries(), Names{"STRAßE.txt"});
}

TEST_F(SingleRenameTest, StoredPartsFollowTheFileThroughRenames)
{
    Open({"a.txt", "z.txt"});
    Click(0);
    Retype(form->FileNameEdit, "b");
    Tab();
    EXPECT_EQ(Focused(), form->FileExtEdit);
    EXPECT_EQ(OnDisk(), (Names{"b.txt", "z.txt"}));
    EXPECT_EQ(Stored(), (Names{"b", "txt"}));

    Retype(form->FileExtEdit, "doc");
    Tab();
    EXPECT_EQ(OnDisk(), (Names{"b.doc", "z.txt"}));
    EXPECT_EQ(dir.Read("b.doc"), "a.txt");
    EXPECT_EQ(Stored(), (Names{"b", "doc"}));
    EXPECT_EQ(Entries(), (Names{"b.doc", "z.txt"}));
    EXPECT_EQ(List().ItemIndex(), 0);
    EXPECT_EQ(List().FileName(), dir / "b.doc");

    Retype(form->FileNameEdit, "c");
    form->BitBtn3->userClick();
    EXPECT_EQ(OnDisk(), (Names{"c.doc", "z.txt"}));
    EXPECT_EQ(Stored(), (Names{"c", "doc"}));
    EXPECT_TRUE(host.Boxes().empty());
}

// The dot is always written; a new name loses its trailing dots on disk, and the entry shows
// the name as it now stands there.
TEST_F(SingleRenameTest, TrailingDotsAreDroppedOnDiskAndTheEntryShowsTheNameOnDisk)
{
    struct Row {
        const char* file;
        const char* name; // nullptr: left as loaded
        const char* ext;
        const char* onDisk;
    };
    const std::vector<Row> rows = {
        {"notes.txt", nullptr, "", "notes"},
        {"plain", nullptr, "md", "plain.md"},
        {"draft.txt", "final..", "", "final"},
        {"memo.txt", "memo . ", "", "memo"},
    };
    Names files;
    for (const Row& row : rows)
        files.push_back(row.file);
    Open(files);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        Click(row.file);
        const int at = List().ItemIndex();
        if (row.name)
            Retype(form->FileNameEdit, row.name);
        if (row.ext)
            Retype(form->FileExtEdit, row.ext);
        form->BitBtn3->userClick();
        EXPECT_EQ(Entries()[std::size_t(at)], row.onDisk);
        EXPECT_EQ(dir.Read(row.onDisk), row.file);
        // The next load splits the name on disk.
        Click(at == 0 ? 1 : 0);
        Click(at);
        EXPECT_EQ(form->OriDiskName(), row.onDisk);
    }
    EXPECT_EQ(OnDisk(), (Names{"final", "memo", "notes", "plain.md"}));
    Click("notes");
    EXPECT_EQ(Fields(), (Names{"notes", ""}));
    Retype(form->FileNameEdit, "NOTES");
    form->BitBtn3->userClick();
    EXPECT_EQ(OnDisk(), (Names{"NOTES", "final", "memo", "plain.md"}));
    EXPECT_TRUE(host.Boxes().empty());
}

// "foo" and "foo." are two files on Linux, as are "bar" and "bar ": each rename moves the
// entry the user chose, found by its exact name, and never its twin.
TEST_F(SingleRenameTest, MovesTheChosenEntryAndNeverItsTwin)
{
    struct Row {
        const char* entry;
        const char* newStem;
        const char* onDisk; // where the file went
    };
    const std::vector<Row> rows = {
        {"foo", "one", "one"},   {"foo.", "two", "two"},    {"bar ", "three", "three"},
        {"bar", "four", "four"}, {"solo ", "five", "five"},
    };
    Names files;
    for (const Row& row : rows)
        files.push_back(row.entry);
    Open(files);
    Names left = OnDisk();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        Click(row.entry);
        EXPECT_EQ(form->OriDiskName(), row.entry);
        Retype(form->FileNameEdit, row.newStem);
        form->BitBtn3->userClick();
        std::erase(left, row.entry);
        for (const std::string& other : left)
            EXPECT_EQ(dir.Read(other), other);
        EXPECT_EQ(dir.Read(row.onDisk), row.entry);
        EXPECT_EQ(Entries()[std::size_t(List().ItemIndex())], row.onDisk);
    }
    EXPECT_EQ(OnDisk(), (Names{"five", "four", "one", "three", "two"}));
    EXPECT_TRUE(host.Boxes().empty());
}

// Leaving a loaded "solo " unchanged asks for no move, so its blank stays.
TEST_F(SingleRenameTest, UnchangedFieldsKeepATrailingBlank)
{
    Open({"solo "});
    Click(0);
    EXPECT_EQ(Fields(), (Names{"solo ", ""}));
    Focus(form->FileNameEdit);
    Tab();
    Tab();
    EXPECT_EQ(OnDisk(), Names{"solo "});
    EXPECT_EQ(Entries(), Names{"solo "});
}

TEST_F(SingleRenameTest, LeavingUnchangedFieldsMovesNothingAndShowsNothing)
{
    Open({"a.txt", "b", "c.tar.gz"});
    for (int i = 0; i < 3; ++i) {
        Click(i);
        Focus(form->FileNameEdit);
        Tab();
        Tab();
        form->BitBtn3->userClick();
    }
    EXPECT_EQ(OnDisk(), (Names{"a.txt", "b", "c.tar.gz"}));
    EXPECT_EQ(Entries(), (Names{"a.txt", "b", "c.tar.gz"}));
    EXPECT_TRUE(host.Boxes().empty());
}

// Unchanged fields ask for no move at all, so nothing is reported even where the file could
// not be moved: one that another program removed, or one whose own name ends in a dot (which
// names the file without it). The keyboard flow passes both.
TEST_F(SingleRenameTest, UnchangedFieldsAskForNoMoveEvenWhereNoneCouldBeMade)
{
    Open({"gone.txt", "trail.", "z.txt"});
    Click(0);
    ASSERT_EQ(unlink((dir / "gone.txt").c_str()), 0);
    Focus(form->FileNameEdit);
    for (int i = 0; i < 4; ++i)
        PressEnter();
    EXPECT_EQ(List().ItemIndex(), 2);
    EXPECT_EQ(Focused(), form->FileNameEdit);
    EXPECT_EQ(Entries(), (Names{"gone.txt", "trail.", "z.txt"}));
    EXPECT_EQ(OnDisk(), (Names{"trail.", "z.txt"}));
    EXPECT_TRUE(host.Boxes().empty());
}

struct RefusedCase {
    const char* name;
    std::string typed; // pasted into the name field
    std::string message;
};

const std::string invalidNameText =
    "The filename, directory name, or volume label syntax is incorrect.\r\n";
// Names starting with "." are not listed, so no rename may give a listed file one.
const std::string hidesText = "A name that starts with \".\" hides the file.\r\n";

class RefusedRenameTest : public MainWindowFixture,
                          public ::testing::WithParamInterface<RefusedCase> {};

// A refused move is reported; entry and stored parts keep the name still on disk, the fields
// what the user typed, and each later exit tries that name again until it is corrected.
TEST_P(RefusedRenameTest, ShowsTheReasonAndKeepsTheNameOnDisk)
{
    Open({"a.txt", "b.txt"});
    Click(0);
    Paste(form->FileNameEdit, GetParam().typed);
    host.Expect(GetParam().message);
    Tab();
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].kind, TBoxKind::Plain);
    EXPECT_EQ(host.Boxes()[0].buttons, (std::vector<TBoxButton>{TBoxButton::Ok}));
    EXPECT_EQ(OnDisk(), (Names{"a.txt", "b.txt"}));
    EXPECT_EQ(dir.Read("a.txt"), "a.txt");
    EXPECT_EQ(dir.Read("b.txt"), "b.txt");
    EXPECT_EQ(Entries(), (Names{"a.txt", "b.txt"}));
    EXPECT_EQ(List().ItemIndex(), 0);
    EXPECT_EQ(Stored(), (Names{"a", "txt"}));
    EXPECT_EQ(Fields(), (Names{GetParam().typed, "txt"}));
    EXPECT_EQ(Focused(), form->FileExtEdit);

    host.Expect(GetParam().message);
    Tab();
    Retype(form->FileNameEdit, "c");
    Tab();
    EXPECT_EQ(OnDisk(), (Names{"b.txt", "c.txt"}));
    EXPECT_EQ(Entries(), (Names{"c.txt", "b.txt"}));
    EXPECT_EQ(Stored(), (Names{"c", "txt"}));
    EXPECT_EQ(host.Boxes().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedRenameTest,
    ::testing::Values(
        RefusedCase{"TargetExists", "b", FailedRenameText(alreadyExistsText, "a.txt", "b.txt")},
        RefusedCase{"Slash", "x/y", FailedRenameText(invalidNameText, "a.txt", "x/y.txt")},
        RefusedCase{"Nul", std::string("x\0y", 3),
                    FailedRenameText(invalidNameText, "a.txt", std::string("x\0y.txt", 7))},
        // Pasted text can bring line breaks and tabs, which the list could not show.
        RefusedCase{"PastedNewline", "x\ny",
                    FailedRenameText(invalidNameText, "a.txt", "x\ny.txt")},
        RefusedCase{"PastedLineEnd", "x\r\n",
                    FailedRenameText(invalidNameText, "a.txt", "x\r\n.txt")},
        RefusedCase{"PastedTab", "x\ty", FailedRenameText(invalidNameText, "a.txt", "x\ty.txt")},
        RefusedCase{"EmptiedName", "", FailedRenameText(hidesText, "a.txt", ".txt")},
        RefusedCase{"DotPrefix", ".x", FailedRenameText(hidesText, "a.txt", ".x.txt")}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the file system ignores case, a case-only rename goes by a temporary name. When the file
// can be moved neither on nor back, the box says where it is, the entry shows that name, and
// the next rename starts from it.
TEST_F(SingleRenameTest, FileLeftAtATemporaryNameStaysFindable)
{
    Open({"readme.txt"});
    Click(0);
    std::string temporary;
    {
        TMoveCallsScope scope(ChangedMoveCalls([&](TMoveCalls& c) {
            c.Lstat = CaseFoldingLstat;
            c.RenameNoReplace = [&](const char* from, const char* to) {
                if (!IsTemporaryName(from))
                    return CaseFoldingRenameNoReplace(from, to);
                temporary = from;
                if (std::string(to) == "readme.txt") // the way back fails too: the box comes next
                    host.Expect(SystemErrorText(ERROR_IO_DEVICE) +
                                "File: readme.txt -> README.txt (the file is now named " +
                                temporary + ")");
                errno = EIO;
                return -1;
            };
        }));
        form->FileNameCase->userSelect(1);
        form->BitBtn3->userClick();
    }
    ASSERT_TRUE(IsTemporaryName(temporary));
    EXPECT_EQ(OnDisk(), Names{temporary});
    EXPECT_EQ(Entries(), Names{temporary});
    EXPECT_EQ(form->OriDiskName(), temporary);
    EXPECT_EQ(Fields(), (Names{"README", "txt"}));

    form->BitBtn3->userClick();
    EXPECT_EQ(OnDisk(), Names{"README.txt"});
    EXPECT_EQ(dir.Read("README.txt"), "readme.txt");
    EXPECT_EQ(Entries(), Names{"README.txt"});
}

// A listed file replaced outside the program by a folder or a dangling link is not the entry:
// the rename is refused as not found and what bears the name stays; a plain file saved over
// the name, as editors save, is still the entry and renames.
TEST_F(SingleRenameTest, OnlyTheFileTheListShowedIsRenamed)
{
    Open({"a.txt", "v.txt", "w.txt"});
    ASSERT_EQ(::unlink((dir / "v.txt").c_str()), 0);
    dir.AddFile("v.txt/inside", "x");
    ASSERT_EQ(::unlink((dir / "w.txt").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere", (dir / "w.txt").c_str()), 0);
    ASSERT_EQ(::unlink((dir / "a.txt").c_str()), 0);
    dir.AddFile("a.txt", "saved anew");
    for (const char* name : {"v", "w"}) {
        SCOPED_TRACE(name);
        Click(name[0] == 'v' ? 1 : 2);
        form->FileNameEdit->SetText("x");
        host.Expect(SystemErrorText(ERROR_FILE_NOT_FOUND) + "File: " + name + ".txt -> x.txt");
        form->BitBtn3->userClick();
    }
    EXPECT_EQ(dir.Read("v.txt/inside"), "x");
    Click(0);
    form->FileNameEdit->SetText("b");
    form->BitBtn3->userClick();
    EXPECT_EQ(OnDisk(), (Names{"b.txt", "v.txt", "w.txt"}));
    EXPECT_EQ(dir.Read("b.txt"), "saved anew");
}

// A link put where the list showed a plain file is not the entry; a listed link is renamed.
TEST_F(SingleRenameTest, ALinkPutWhereTheListShowedAPlainFileIsNotRenamed)
{
    Create({"t", "v.txt"});
    ASSERT_EQ(::symlink("t", (dir / "l.txt").c_str()), 0);
    Show();
    ASSERT_EQ(Entries(), (Names{"l.txt", "t", "v.txt"}));
    ASSERT_TRUE(List().IsLink(0));
    ASSERT_EQ(::unlink((dir / "v.txt").c_str()), 0);
    ASSERT_EQ(::symlink("t", (dir / "v.txt").c_str()), 0);
    Click(2);
    form->FileNameEdit->SetText("x");
    host.Expect(FailedRenameText(SystemErrorText(ERROR_FILE_NOT_FOUND), "v.txt", "x.txt"));
    form->BitBtn3->userClick();
    Click(0);
    form->FileNameEdit->SetText("m");
    form->BitBtn3->userClick();
    EXPECT_EQ(OnDisk(), (Names{"m.txt", "t", "v.txt"}));
    EXPECT_EQ(Entries(), (Names{"m.txt", "t", "v.txt"}));
    EXPECT_EQ(dir.Read("m.txt"), "t");
}

struct FallbackCase {
    const char* name;
    std::function<void(TMoveCalls&)> change; // on top of a file system without no-replace rename
    std::string message;
    Names onDisk;
};

class FallbackFaultTest : public MainWindowFixture,
                          public ::testing::WithParamInterface<FallbackCase> {};

// Where the file system has neither a no-replace rename nor hard links, nothing moves and the
// box says why; where a link left the file with two names, the box says so.
TEST_P(FallbackFaultTest, IsReportedAsItself)
{
    Open({"a.txt"});
    Click(0);
    Retype(form->FileNameEdit, "b");
    host.Expect(GetParam().message);
    {
        TMoveCallsScope scope(ChangedMoveCalls([](TMoveCalls& c) {
            c.RenameNoReplace = AlwaysFailing(EINVAL);
            GetParam().change(c);
        }));
        Tab();
    }
    EXPECT_EQ(OnDisk(), GetParam().onDisk);
    EXPECT_EQ(Entries(), Names{"a.txt"});
    EXPECT_EQ(form->OriDiskName(), "a.txt");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FallbackFaultTest,
    ::testing::Values(FallbackCase{"NoHardLinks",
                                   [](TMoveCalls& c) { c.Link = AlwaysFailing(EPERM); },
                                   "The request is not supported.\r\nFile: a.txt -> b.txt",
                                   {"a.txt"}},
                      FallbackCase{
                          "NeitherNameRemovable",
                          [](TMoveCalls& c) {
                              c.Unlink = [](const char*) {
                                  errno = EACCES;
                                  return -1;
                              };
                          },
                          "Access is denied.\r\nFile: a.txt -> b.txt (the file now has both names)",
                          {"a.txt", "b.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A locked field still takes the loaded text and its case and still gives it to "Rename".
TEST_F(SingleRenameTest, LockedFieldsTakeNoFocusAndRenameStillRenames)
{
    Open({"a.txt"});
    Click(0);
    Focus(form->FileNameEdit);
    form->cbFileNameEdit->userClick();
    EXPECT_FALSE(form->FileNameEdit->Enabled());
    EXPECT_EQ(Focused(), form->FileExtEdit);
    form->cbFileExtEdit->userClick();
    EXPECT_FALSE(form->FileExtEdit->Enabled());
    EXPECT_EQ(Focused(), form->cbFileExtEdit);

    form->FileNameEdit->userType("zz");
    Focus(form->FileNameEdit);
    EXPECT_EQ(Focused(), form->cbFileExtEdit);
    form->FileExtCase->userSelect(1);
    EXPECT_EQ(Fields(), (Names{"a", "TXT"}));
    form->BitBtn3->userClick();
    EXPECT_EQ(OnDisk(), (Names{"a.TXT"}));
    EXPECT_EQ(Entries(), (Names{"a.TXT"}));

    form->cbFileExtEdit->userClick();
    EXPECT_EQ(Focused(), form->FileExtEdit);
    form->cbFileNameEdit->userClick();
    EXPECT_EQ(Focused(), form->FileNameEdit);
    EXPECT_TRUE(form->FileNameEdit->Enabled());
    EXPECT_TRUE(form->FileExtEdit->Enabled());
    EXPECT_TRUE(host.Boxes().empty());
}

struct ClickCase {
    const char* name;
    std::function<void(TForm1&)> click;
    Names fields; // after the click
};

class ClickWhileEditingTest : public MainWindowFixture,
                              public ::testing::WithParamInterface<ClickCase> {};

// The click takes the focus from the field first, so its exit renames before the control acts.
TEST_P(ClickWhileEditingTest, RenamesBeforeTheChange)
{
    Open({"a.txt"});
    Click(0);
    Retype(form->FileNameEdit, "new");
    GetParam().click(*form);
    EXPECT_EQ(OnDisk(), (Names{"new.txt"}));
    EXPECT_EQ(Stored(), (Names{"new", "txt"}));
    EXPECT_EQ(Fields(), GetParam().fields);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ClickWhileEditingTest,
    ::testing::Values(
        ClickCase{"NameUpper", [](TForm1& f) { f.FileNameCase->userSelect(1); }, {"NEW", "txt"}},
        ClickCase{"ExtUpper", [](TForm1& f) { f.FileExtCase->userSelect(1); }, {"new", "TXT"}},
        ClickCase{"NameLock", [](TForm1& f) { f.cbFileNameEdit->userClick(); }, {"new", "txt"}},
        ClickCase{"ExtLock", [](TForm1& f) { f.cbFileExtEdit->userClick(); }, {"new", "txt"}},
        ClickCase{
            "AutoNext", [](TForm1& f) { f.rgAutoNext->userSelect(anManual); }, {"new", "txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleRenameTest, NoCurrentEntryRenamesNothing)
{
    Open({"a.txt", "b.txt"});
    Retype(form->FileNameEdit, "x");
    Tab();
    form->BitBtn3->userClick();
    EXPECT_EQ(OnDisk(), (Names{"a.txt", "b.txt"}));
    EXPECT_EQ(Stored(), (Names{"", ""}));

    // A reading of the list leaves no entry current.
    Click(0);
    form->Button9->userClick();
    EXPECT_EQ(List().ItemIndex(), -1);
    EXPECT_EQ(Fields(), (Names{"", ""}));
    Retype(form->FileNameEdit, "y");
    form->BitBtn3->userClick();
    EXPECT_EQ(OnDisk(), (Names{"a.txt", "b.txt"}));
    EXPECT_EQ(Entries(), (Names{"a.txt", "b.txt"}));
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(SingleRenameTest, RenameThatSortsElsewhereLeavesTheEntryInPlace)
{
    Open({"a.txt", "b.txt", "c.txt"});
    Click(0);
    Retype(form->FileNameEdit, "z");
    form->BitBtn3->userClick();
    EXPECT_EQ(Entries(), (Names{"z.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(List().ItemIndex(), 0);
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{0}));
    form->Button9->userClick();
    EXPECT_EQ(Entries(), (Names{"b.txt", "c.txt", "z.txt"}));
}

} // namespace
