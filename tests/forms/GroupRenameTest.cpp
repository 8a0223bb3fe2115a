// The "Group" page on real folders: numbered names, the checks before a run, moves the file
// system refuses, and the option boxes.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MoveSeams.h"
#include "TestSupport.h"
#include "forms/quorv1.h"

namespace {

// Drives the page for renaming several files through clicks and typing on a real folder, then
// compares the list entries, the names on disk, the file contents and the remaining selection. A
// test opens the window on files it has made, selects entries, applies a set of settings and
// starts the run. Two tables feed parameterised tests: one of settings with the names they give,
// one of settings that a check refuses. A message box is announced to the host before the run that
// shows it. Further tests change the folder or the system calls behind the list's back, so that
// single moves fail while the rest go on.
const std::string alreadyExists = "Cannot create a file when that file already exists.";

// How a test sets the page; every field is set the way a user would, through clicks and keys.
// Texts of the masked start number are typed position by position: a blank skips a position.
struct GroupSettings {
    // These defaults match the page's start state: both name boxes ticked, start number 1, no
    // leading zeros, no new extension. A case sets just what it is about.
    bool changeName = true;
    bool keepName = true;
    std::string prefix;
    std::string suffix;
    std::string start = "1";
    std::string numberSuffix;
    bool leadingZeros = false;
    std::optional<std::string> length; // typed over the "2" that ticking "Leading 0" puts there
    std::optional<std::string> newExt; // ticks "Change FileExt" and types this
};

class GroupRename : public AppFixture {
protected:
    // The files exist before the window is first shown, since the list reads its folder then.
    void Open(const std::vector<std::string>& names)
    {
        // The content carries the original name, so a test can tell after a run which file ended
        // up under which name.
        for (const std::string& name : names)
            folder.AddFile(name, "content of " + name);
        app.CreateForm(Form1);
        Form1->Show();
        Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
        // Select() builds up a selection of several entries, which needs the list in multi-select
        // mode. A failed ASSERT here leaves Open() alone; the calling test still runs on.
        ASSERT_TRUE(Form1->FileListBox1->MultiSelect());
    }

    TFileListBox* List() const { return Form1->FileListBox1; }

    // Ctrl+click on each entry, which adds it to the selection.
    void Select(const std::vector<int>& entries) const
    {
        for (int i : entries)
            List()->userSelect(i, false, true);
    }

    static void SetBox(TCheckBox* box, bool ticked)
    {
        // A click flips the box and runs its handler, so a box that is already right must not be
        // clicked: it would end up wrong, and the handler could empty or refill the field that
        // belongs to it.
        if (box->Checked() != ticked)
            box->userClick();
    }

    // A click into the field selects its text, so the typing replaces it.
    static void Type(TCustomEdit* field, const std::string& text)
    {
        field->userClick();
        // The backspace removes the selected text first. Without it an empty text would type
        // nothing and the old value would stay, so a case such as an empty prefix could not be
        // set.
        field->userType("\b");
        field->userType(text);
    }

    // Boxes come before the fields that depend on them, because ticking a box enables its field
    // and resets the text. Typed the other way round, a length of "3" would be lost to the
    // disabled field or overwritten by "2".
    void Apply(const GroupSettings& s) const
    {
        TForm1& f = *Form1;
        SetBox(f.cbChgGroupFn, s.changeName);
        SetBox(f.cbKeepOriName, s.keepName);
        Type(f.sAddinFront, s.prefix);
        // With the keep box unticked the suffix field is empty and disabled, so a suffix left in
        // the settings, such as the "-" from example(), has no effect.
        if (s.keepName)
            Type(f.sAddinBack, s.suffix);
        TypeMasked(f.iStartSeqNumber, s.start);
        Type(f.sAddinSeqBack, s.numberSuffix);
        SetBox(f.cbLeading0, s.leadingZeros);
        // A length given without leading zeros is not typed at all. The "NoLeadingZeros" case
        // relies on this: it still holds "3", yet gives "xa-7.txt".
        if (s.leadingZeros && s.length)
            TypeMasked(f.iSeqLen, *s.length);
        SetBox(f.cbChgGroupExt, s.newExt.has_value());
        if (s.newExt)
            Type(f.sChgGroupExt, *s.newExt);
    }

    void Run() const { Form1->btnGroupRename->userClick(); }

    // The indexes come out in ascending order, so they compare directly with a literal vector.
    // Entries whose move failed are the ones still selected after a run.
    std::vector<int> SelectedEntries() const
    {
        std::vector<int> out;
        for (int i = 0; i < List()->Count(); ++i)
            if (List()->Selected(i))
                out.push_back(i);
        return out;
    }

    TempFolder folder;
};

// ---- Names of a run

struct RunCase {
    const char* name;
    std::vector<std::string> files; // sorted as the list shows them
    // Zero-based positions in the list. The run numbers the selected entries in list order and
    // skips the others: {0, 2, 3} from 7 gives 7, 8 and 9.
    std::vector<int> selected;
    GroupSettings settings;
    // Renamed entries keep their position and the list is not sorted again, so this order can
    // differ from that on disk: "99", "100", "101" here are "100", "101", "99" there.
    std::vector<std::string> entries; // the list afterwards
    std::vector<std::string> disk;    // the folder afterwards, sorted bytewise
};

// GoogleTest finds this overload by argument type and prints the case name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}

// Covers two equal extensions, a different one and a name without any. The order is both the
// list's and the bytewise one, so the same vector also serves as the expected folder when nothing
// is renamed.
const std::vector<std::string> exampleFiles = {"a.txt", "b.txt", "c.doc", "notes"};

// A new name is prefix, old base name, suffix, padded number, number suffix and extension. For
// "a.txt" that is "x" + "a" + "-" + "007" + "" + ".txt", so "xa-007.txt".
GroupSettings example()
{
    GroupSettings s;
    s.prefix = "x";
    s.suffix = "-";
    s.start = "7";
    s.leadingZeros = true;
    s.length = "3";
    return s;
}

// Every call starts from a new example(), so a change made for one case cannot reach another.
template <class F> GroupSettings exampleWith(F change)
{
    GroupSettings s = example();
    change(s);
    return s;
}

// Drops the old base name, which leaves prefix, number and the old extension: start "7" with no
// prefix turns "a.txt" into "7.txt".
GroupSettings plain(const std::string& start, const std::string& prefix = "")
{
    GroupSettings s;
    s.keepName = false;
    s.prefix = prefix;
    s.start = start;
    return s;
}

// The length is a minimum width, not a limit: from 99 with length 2 the run gives "99", "100",
// "101", and from 0 with length 3 it gives "000", "001".
GroupSettings padded(const std::string& start, const std::string& length)
{
    GroupSettings s = plain(start);
    s.leadingZeros = true;
    s.length = length;
    return s;
}

// The start number keeps its default "1". It plays no part in the new names, but an empty one
// would still stop the run.
GroupSettings extensionOnly(const std::string& ext)
{
    GroupSettings s;
    s.changeName = false;
    s.newExt = ext;
    return s;
}

const RunCase runCases[] = {
    {"WorkedExample",
     exampleFiles,
     {0, 2, 3},
     example(),
     {"xa-007.txt", "b.txt", "xc-008.doc", "xnotes-009"},
     {"b.txt", "xa-007.txt", "xc-008.doc", "xnotes-009"}},
    {"KeepBoxUnticked",
     exampleFiles,
     {0, 2, 3},
     exampleWith([](GroupSettings& s) { s.keepName = false; }),
     {"x007.txt", "b.txt", "x008.doc", "x009"},
     {"b.txt", "x007.txt", "x008.doc", "x009"}},
    {"KeepBoxUntickedNewExtension",
     exampleFiles,
     {0, 2, 3},
     exampleWith([](GroupSettings& s) {
         // The new extension is also given to a name that had none: "notes" becomes "x009.bak".
         s.keepName = false;
         s.newExt = "bak";
     }),
     {"x007.bak", "b.txt", "x008.bak", "x009.bak"},
     {"b.txt", "x007.bak", "x008.bak", "x009.bak"}},
    {"ExtensionOnly",
     exampleFiles,
     {0, 2, 3},
     exampleWith([](GroupSettings& s) {
         // The prefix, suffix and number settings are still typed into the page, but none of them
         // shows in the names: "a.txt" becomes "a.bak".
         s.changeName = false;
         s.newExt = "bak";
     }),
     {"a.bak", "b.txt", "c.bak", "notes.bak"},
     {"a.bak", "b.txt", "c.bak", "notes.bak"}},
    {"NoLeadingZeros",
     exampleFiles,
     {0, 2, 3},
     exampleWith([](GroupSettings& s) { s.leadingZeros = false; }),
     {"xa-7.txt", "b.txt", "xc-8.doc", "xnotes-9"},
     {"b.txt", "xa-7.txt", "xc-8.doc", "xnotes-9"}},
    {"Start998",
     exampleFiles,
     {0, 2, 3},
     exampleWith([](GroupSettings& s) { s.start = "998"; }),
     {"xa-998.txt", "b.txt", "xc-999.doc", "xnotes-1000"},
     {"b.txt", "xa-998.txt", "xc-999.doc", "xnotes-1000"}},
    {"NumberSuffixAfterNumber",
     exampleFiles,
     {1},
     exampleWith([](GroupSettings& s) { s.numberSuffix = "_v"; }),
     {"a.txt", "xb-007_v.txt", "c.doc", "notes"},
     {"a.txt", "c.doc", "notes", "xb-007_v.txt"}},
    {"EmptyTextsAddNothing", {"a.txt"}, {0}, plain("7"), {"7.txt"}, {"7.txt"}},
    {"NumberOutgrowsLength",
     {"a", "b", "c"},
     {0, 1, 2},
     padded("99", "2"),
     {"99", "100", "101"},
     {"100", "101", "99"}},
    {"StartZero", {"a", "b"}, {0, 1}, padded("0", "3"), {"000", "001"}, {"000", "001"}},
    {"StartNumberAfterBlanks", {"a"}, {0}, plain(" 12  "), {"12"}, {"12"}},
    {"StartNumberIsFirstDigitGroup", {"a"}, {0}, plain("1 2  "), {"1"}, {"1"}},
    {"LengthUnusedWithoutLeadingZeros", {"a"}, {0}, plain("5"), {"5"}, {"5"}},
    {"LastDotSplits",
     {"a.b.c"},
     {0},
     exampleWith([](GroupSettings& s) { s.leadingZeros = false; }),
     {"xa.b-7.c"},
     {"xa.b-7.c"}},
    // The new names end in the dot alone, which the names on disk lose; the entries show them.
    {"EmptyNewExtensionIsDotAlone",
     {"a.txt", "b"},
     {0, 1},
     extensionOnly(""),
     {"a", "b"},
     {"a", "b"}},
    {"NumberSuffixWithTheOldNameLeftOut",
     {"a.txt", "b"},
     {0, 1},
     [] {
         GroupSettings s = plain("7", "x");
         s.numberSuffix = "-s";
         return s;
     }(),
     {"x7-s.txt", "x8-s"},
     {"x7-s.txt", "x8-s"}},
    {"LengthOne", {"a", "b"}, {0, 1}, padded("9", "1"), {"9", "10"}, {"10", "9"}},
    {"LengthFive", {"a"}, {0}, padded("42", "5"), {"00042"}, {"00042"}},
    // Names the run takes from files that move on later in the same run: a numbered series
    // with no hole, a shift by one, and a swap of two numbers whose text order differs.
    {"NamesTakenByFilesThatMoveOn",
     {"a.jpg", "b.jpg", "c.jpg", "p2.jpg"},
     {0, 1, 2, 3},
     plain("1", "p"),
     {"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"},
     {"p1.jpg", "p2.jpg", "p3.jpg", "p4.jpg"}},
    {"ShiftByOne",
     {"p1", "p2", "p3"},
     {0, 1, 2},
     plain("2", "p"),
     {"p2", "p3", "p4"},
     {"p2", "p3", "p4"}},
    {"Swap", {"10.txt", "9.txt"}, {0, 1}, plain("9"), {"9.txt", "10.txt"}, {"10.txt", "9.txt"}},
    {"ChangeNameUntickedIgnoresTexts",
     {"a.txt"},
     {0},
     [] {
         GroupSettings s = extensionOnly("md");
         s.prefix = "x";
         s.numberSuffix = "y";
         return s;
     }(),
     {"a.md"},
     {"a.md"}},
};

class GroupRunTable : public GroupRename, public ::testing::WithParamInterface<RunCase> {};

TEST_P(GroupRunTable, RenamesSelectedEntriesInPlace)
{
    const RunCase& c = GetParam();
    Open(c.files);
    Select(c.selected);
    Apply(c.settings);

    Run();

    EXPECT_EQ(List()->Items(), c.entries);
    EXPECT_EQ(folder.Names(), c.disk);
    // A fully successful run leaves nothing selected, so pressing the button twice does not number
    // the files twice.
    EXPECT_TRUE(SelectedEntries().empty());
}

// GoogleTest builds the test names from these case names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Names, GroupRunTable, ::testing::ValuesIn(runCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroupRename, RunKeepsFieldsAndContentAndLeavesSinglePageAlone)
{
    Open(exampleFiles);
    Select({0, 2, 3});
    Apply(example());
    // Taken before the run, so that the check at the end compares with what the field held then,
    // whatever that was.
    const std::string nameField = Form1->FileNameEdit->Text();

    Run();

    EXPECT_EQ(folder.Read("xa-007.txt"), "content of a.txt");
    EXPECT_EQ(folder.Read("xnotes-009"), "content of notes");
    // The start number does not advance to 10 after three files; the next run begins at 7 again.
    EXPECT_EQ(Form1->iStartSeqNumber->Text(), "7    ");
    EXPECT_EQ(Form1->sAddinFront->Text(), "x");
    EXPECT_EQ(Form1->iSeqLen->Text(), "3");
    // Replacing entries fires no change event, so the load of the Single page never ran.
    EXPECT_EQ(Form1->FileNameEdit->Text(), nameField);
}

TEST_F(GroupRename, SecondRunRenamesNothingUntilEntriesAreSelectedAgain)
{
    Open(exampleFiles);
    Select({0, 2, 3});
    Apply(example());
    Run();

    // The first run cleared the selection, so this one passes the checks and finds no entry to
    // rename.
    Run();
    EXPECT_EQ(List()->Items(),
              (std::vector<std::string>{"xa-007.txt", "b.txt", "xc-008.doc", "xnotes-009"}));
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"b.txt", "xa-007.txt", "xc-008.doc", "xnotes-009"}));

    // The new names now serve as the old base names, and numbering restarts at 7: "xc-008.doc"
    // becomes "x" + "xc-008" + "-" + "007" + ".doc".
    Select({2, 3});
    Run();
    EXPECT_EQ(List()->Items(), (std::vector<std::string>{"xa-007.txt", "b.txt", "xxc-008-007.doc",
                                                         "xxnotes-009-008"}));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"b.txt", "xa-007.txt", "xxc-008-007.doc",
                                                        "xxnotes-009-008"}));
}

// ---- Checks before a run

struct CheckCase {
    const char* name;
    GroupSettings settings;
    const char* message;
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

GroupSettings neitherBox()
{
    GroupSettings s;
    s.changeName = false;
    return s;
}

// The checks run in a fixed order and the first failure is the one shown: no box ticked, then an
// empty start number, then a length outside the range. Cases that break several rules at once pin
// that order.
const CheckCase checkCases[] = {
    {"NeitherNameNorExtension", neitherBox(), "No Change Filename and/or File Extension!"},
    {"NeitherBoxComesBeforeEmptyStart",
     [] {
         // Breaks all three rules together: neither box ticked, no start number, and a length of
         // 9.
         GroupSettings s = neitherBox();
         s.start = "";
         s.leadingZeros = true;
         s.length = "9";
         return s;
     }(),
     "No Change Filename and/or File Extension!"},
    {"EmptyStart", plain(""), "Please Input Start Seq. Number"},
    {"EmptyStartComesBeforeLength", padded("", "0"), "Please Input Start Seq. Number"},
    {"EmptyStartWithExtensionOnly",
     [] {
         // The start number is required even when just the extension changes and no number goes
         // into the name.
         GroupSettings s = extensionOnly("bak");
         s.start = "";
         return s;
     }(),
     "Please Input Start Seq. Number"},
    {"LengthBlank", padded("1", " "), "Seq. Number Length out of Range!"},
    {"LengthZero", padded("1", "0"), "Seq. Number Length out of Range!"},
    {"LengthSix", padded("1", "6"), "Seq. Number Length out of Range!"},
    {"LengthNine", padded("1", "9"), "Seq. Number Length out of Range!"},
    {"LengthCheckedWithExtensionOnly",
     [] {
         // The length is checked as soon as leading zeros are ticked, although an extension-only
         // run uses no number.
         GroupSettings s = extensionOnly("bak");
         s.leadingZeros = true;
         s.length = "0";
         return s;
     }(),
     "Seq. Number Length out of Range!"},
};

class GroupCheckTable : public GroupRename, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(GroupCheckTable, ShowsOneMessageAndRenamesNothing)
{
    const CheckCase& c = GetParam();
    Open(exampleFiles);
    // Something must be selected here, since otherwise a run that wrongly passed the checks would
    // rename nothing and the test could not notice.
    Select({0, 2});
    Apply(c.settings);

    host.Expect(c.message);
    Run();

    EXPECT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(List()->Items(), exampleFiles);
    EXPECT_EQ(folder.Names(), exampleFiles);
    // A refused run keeps the selection, so the user can correct the field and start again.
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{0, 2}));
}

INSTANTIATE_TEST_SUITE_P(Checks, GroupCheckTable, ::testing::ValuesIn(checkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroupRename, ChecksApplyWithNothingSelected)
{
    Open(exampleFiles);
    // An empty selection does not bypass the checks; the message comes before the list is gone
    // through.
    Apply(plain(""));
    host.Expect("Please Input Start Seq. Number");
    Run();

    Apply(plain("1"));
    Run(); // passes the checks, goes over the list, and says nothing
    EXPECT_EQ(folder.Names(), exampleFiles);
}

// ---- Moves the file system refuses

TEST_F(GroupRename, TakenNameKeepsFileAndEntryAndRunGoesOn)
{
    // "x2.txt" is in the folder but stays unselected, so it blocks the name meant for the second
    // entry.
    Open({"a.txt", "b.txt", "c.txt", "x2.txt"});
    Select({0, 1, 2});
    Apply(plain("1", "x"));

    host.Expect("Some files could not be renamed:\nb.txt -> x2.txt: " + alreadyExists);
    Run();

    // The failed entry still uses up its number: "c.txt" becomes "x3.txt", not "x2.txt".
    EXPECT_EQ(List()->Items(), (std::vector<std::string>{"x1.txt", "b.txt", "x3.txt", "x2.txt"}));
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{1}));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"b.txt", "x1.txt", "x2.txt", "x3.txt"}));
    EXPECT_EQ(folder.Read("b.txt"), "content of b.txt");
    EXPECT_EQ(folder.Read("x2.txt"), "content of x2.txt");
}

// A large run has the list's new names made while its files move, for the case that every
// one moves; the list shows the names on disk either way.
class LargeGroupRun : public GroupRename, public ::testing::WithParamInterface<bool> {};

TEST_P(LargeGroupRun, ShowsEveryNameOnDiskAndKeepsTheFailedEntrySelected)
{
    const bool oneTaken = GetParam();
    constexpr int count = 2500;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "f%04d.txt", i);
        names.push_back(name);
    }
    Open(names);
    Form1->ClickSelAll(Form1->Button2);
    Apply(plain("1", "x"));
    // Not listed: the move onto it is refused when it is made.
    if (oneTaken) {
        folder.AddFile("x8.txt", "kept");
        host.Expect("Some files could not be renamed:\nf0007.txt -> x8.txt: " + alreadyExists);
    }
    Run();

    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back("x" + std::to_string(i + 1) + ".txt");
    if (oneTaken)
        entries[7] = "f0007.txt";
    EXPECT_EQ(List()->Items(), entries);
    EXPECT_EQ(SelectedEntries(), oneTaken ? std::vector<int>{7} : std::vector<int>{});
    if (oneTaken)
        entries.push_back("x8.txt");
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(folder.Names(), entries);
    EXPECT_EQ(folder.Read("x8.txt"), oneTaken ? "kept" : "content of f0007.txt");
}

INSTANTIATE_TEST_SUITE_P(EveryMoveMadeOrOneRefused, LargeGroupRun, ::testing::Bool());

TEST_F(GroupRename, SecondEntryToTheSameNameFails)
{
    Open({"a.doc", "a.txt"});
    // Both entries aim at "a.bak". The first in list order gets it, and from then on the name is
    // taken for the second.
    Select({0, 1});
    Apply(extensionOnly("bak"));

    host.Expect("Some files could not be renamed:\na.txt -> a.bak: " + alreadyExists);
    Run();

    EXPECT_EQ(List()->Items(), (std::vector<std::string>{"a.bak", "a.txt"}));
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{1}));
    EXPECT_EQ(folder.Read("a.bak"), "content of a.doc");
    EXPECT_EQ(folder.Read("a.txt"), "content of a.txt");
}

TEST_F(GroupRename, EachFailureNamesItsOwnReason)
{
    Open({"a", "b", "c"});
    Select({0, 1, 2});
    Apply(plain("1", "n"));
    ASSERT_EQ(::unlink((folder / "a").c_str()), 0); // gone since the list was read
    // Added after the list was read, so the list does not know it. The refusal therefore has to
    // come from the move itself.
    folder.AddFile("n3");

    host.Expect("Some files could not be renamed:\n"
                "a -> n1: The system cannot find the file specified.\n"
                "c -> n3: " +
                alreadyExists);
    Run();

    EXPECT_EQ(List()->Items(), (std::vector<std::string>{"a", "n2", "c"}));
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{0, 2}));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"c", "n2", "n3"}));
}

// Each selected entry is moved from its exact name: "b" and "b." are two files here. A
// selected "b." that vanished before the run is not found, and the unselected "b" stays.
TEST_F(GroupRename, MovesEachEntryByItsExactNameAndNeverItsTwin)
{
    Open({"b", "b.", "foo", "foo.", "foo "});
    ASSERT_EQ(List()->Items(), (std::vector<std::string>{"b", "b.", "foo", "foo ", "foo."}));
    Select({1, 2, 3, 4});
    Apply(plain("1", "n"));
    ASSERT_EQ(::unlink((folder / "b.").c_str()), 0);

    host.Expect("Some files could not be renamed:\nb. -> n1: The system cannot find the file "
                "specified.");
    Run();

    EXPECT_EQ(List()->Items(), (std::vector<std::string>{"b", "b.", "n2", "n3", "n4"}));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"b", "n2", "n3", "n4"}));
    EXPECT_EQ(folder.Read("b"), "content of b");
    EXPECT_EQ(folder.Read("n2"), "content of foo");
    EXPECT_EQ(folder.Read("n3"), "content of foo ");
    EXPECT_EQ(folder.Read("n4"), "content of foo.");
}

// A selected "n1" vanished before the run. "a" waits for "n1" to move on to "n2"; that move
// fails, so "n1" counts as still taken and "a" is refused as taken without being tried, though
// the name is free now: a run whose move fails leaves what waited for it as it was, and moving
// one entry after another in list order, which would have given "a" the name, no longer holds.
TEST_F(GroupRename, EntryWaitingForAVanishedEntrysNameIsRefusedAsTaken)
{
    Open({"a", "n1"});
    Select({0, 1});
    Apply(plain("1", "n"));
    ASSERT_EQ(::unlink((folder / "n1").c_str()), 0);

    host.Expect("Some files could not be renamed:\na -> n1: " + alreadyExists +
                "\nn1 -> n2: The system cannot find the file specified.");
    Run();

    EXPECT_EQ(List()->Items(), (std::vector<std::string>{"a", "n1"}));
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{0, 1}));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(folder.Read("a"), "content of a");
}

// A name the list would not show is refused for each entry, and the run goes on.
TEST_F(GroupRename, NamesThatWouldHideTheFileOrHoldControlCharactersAreRefused)
{
    struct Row {
        const char* name;
        std::string prefix;
        std::string reason;
    };
    const std::vector<Row> rows = {
        {"DotPrefix", ".", "A name that starts with \".\" hides the file."},
        {"Tab", "x\t", "The filename, directory name, or volume label syntax is incorrect."},
        {"Newline", "x\n", "The filename, directory name, or volume label syntax is incorrect."},
        {"ControlByteBelowNine", "x\x01",
         "The filename, directory name, or volume label syntax is incorrect."},
    };
    Open({"a.txt", "b"});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Form1->Button2->userClick(); // "&All"
        GroupSettings s = plain("1");
        Apply(s);
        Form1->sAddinFront->userEdit(row.prefix, int(row.prefix.size()), 0);
        host.Expect("Some files could not be renamed:\na.txt -> " + row.prefix +
                    "1.txt: " + row.reason + "\nb -> " + row.prefix + "2: " + row.reason);
        Run();
        EXPECT_EQ(List()->Items(), (std::vector<std::string>{"a.txt", "b"}));
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a.txt", "b"}));
        EXPECT_EQ(SelectedEntries(), (std::vector<int>{0, 1}));
    }
}

// Faults of the fallback moves are told as themselves, each on its entry's line.
TEST_F(GroupRename, FallbackFaultsAreReportedAsThemselves)
{
    Open({"a", "b", "c"});
    Select({0, 1, 2});
    Apply(plain("1", "n"));
    // A named local keeps the replaced calls in force until the test ends; a temporary would be
    // destroyed before Run().
    TMoveCallsScope scope(ChangedMoveCalls([](TMoveCalls& c) {
        // With the direct rename failing, each move has to go through a hard link to the new name
        // followed by removal of the old one.
        c.RenameNoReplace = AlwaysFailing(EINVAL);
        // "a" has no hard links to fall back on; "b" moves; "c" keeps both of its names.
        c.Link = FailingWhen(
            EPERM, [](const std::string& from, const std::string&) { return from == "a"; },
            SystemMoveCalls().Link);
        c.Unlink = [](const char* name) {
            // For "c" the link to "n3" succeeds, but the old name cannot be removed. Refusing "n3"
            // as well blocks taking the link back, so both names remain.
            if (name[0] == 'c' || std::string(name) == "n3") {
                errno = EACCES;
                return -1;
            }
            return ::unlink(name);
        };
    }));

    host.Expect("Some files could not be renamed:\n"
                "a -> n1: The request is not supported.\n"
                "c -> n3: Access is denied. (the file now has both names)");
    Run();

    // The entry "c" keeps its old name and its selection although "n3" exists too, because its
    // move was not completed.
    EXPECT_EQ(List()->Items(), (std::vector<std::string>{"a", "n2", "c"}));
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{0, 2}));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a", "c", "n2", "n3"}));
    EXPECT_EQ(folder.Read("n2"), "content of b");
    EXPECT_EQ(folder.Read("n3"), "content of c");
}

TEST_F(GroupRename, MoreThanTenFailuresAreCounted)
{
    std::vector<std::string> files;
    // The zero in "e01" to "e09" makes the sorted list follow the counter, so files[0] is the
    // first to be renamed.
    for (int i = 1; i <= 13; ++i)
        files.push_back(i < 10 ? "a.e0" + std::to_string(i) : "a.e" + std::to_string(i));
    Open(files);
    Form1->Button2->userClick(); // "&All"
    Apply(extensionOnly("bak"));

    std::string expected = "Some files could not be renamed:";
    // Starts at 1 because files[0] gets "a.bak". The other 12 fail: ten are listed and the last
    // line counts the remaining 2.
    for (int i = 1; i <= 10; ++i)
        expected += "\n" + files[std::size_t(i)] + " -> a.bak: " + alreadyExists;
    expected += "\n... and 2 more";
    host.Expect(expected);
    Run();

    EXPECT_EQ(List()->Items()[0], "a.bak");
    EXPECT_EQ(SelectedEntries().size(), 12u);
    EXPECT_EQ(folder.Names().size(), 13u);
}

// ---- The option boxes

TEST_F(GroupRename, StartStateOfThePage)
{
    Open({});
    const TForm1& f = *Form1;
    EXPECT_TRUE(f.cbChgGroupFn->Checked());
    EXPECT_TRUE(f.cbKeepOriName->Checked());
    EXPECT_TRUE(f.sAddinBack->Enabled());
    // The masked fields return their blanks too: five positions for the start number, one for the
    // length.
    EXPECT_EQ(f.iStartSeqNumber->Text(), "1    ");
    EXPECT_FALSE(f.cbLeading0->Checked());
    EXPECT_EQ(f.iSeqLen->Text(), " ");
    EXPECT_FALSE(f.iSeqLen->Enabled());
    EXPECT_FALSE(f.cbChgGroupExt->Checked());
    EXPECT_EQ(f.sChgGroupExt->Text(), "");
    EXPECT_FALSE(f.sChgGroupExt->Enabled());
    EXPECT_FALSE(f.Button6->Enabled());

    // Tab goes through the page's enabled controls by their tab order.
    std::vector<std::string> order;
    for (TWinControl* c : f.TabList())
        if (c->Parent() == f.Group)
            order.push_back(c->Name);
    // The length and new-extension fields and Button6 are absent because they are disabled at the
    // start.
    EXPECT_EQ(order, (std::vector<std::string>{"CheckBox1", "btnGroupRename", "sAddinFront",
                                               "cbKeepOriName", "sAddinBack", "iStartSeqNumber",
                                               "cbLeading0", "cbChgGroupExt", "sAddinSeqBack",
                                               "Button3", "Button2", "cbChgGroupFn"}));
}

TEST_F(GroupRename, KeepBoxEmptiesAndDisablesTheSuffix)
{
    Open({});
    TForm1& f = *Form1;
    Type(f.sAddinBack, "-");

    f.cbKeepOriName->userClick();
    EXPECT_EQ(f.sAddinBack->Text(), "");
    EXPECT_FALSE(f.sAddinBack->Enabled());

    f.cbKeepOriName->userClick();
    // Ticking the box again enables the field but does not bring back the "-" that unticking
    // removed.
    EXPECT_EQ(f.sAddinBack->Text(), "");
    EXPECT_TRUE(f.sAddinBack->Enabled());
}

TEST_F(GroupRename, LeadingZerosBoxPutsTwoIntoTheLength)
{
    Open({});
    TForm1& f = *Form1;
    f.cbLeading0->userClick();
    EXPECT_EQ(f.iSeqLen->Text(), "2");
    EXPECT_TRUE(f.iSeqLen->Enabled());

    TypeMasked(f.iSeqLen, "4");
    EXPECT_EQ(f.iSeqLen->Text(), "4");
    f.cbLeading0->userClick();
    EXPECT_EQ(f.iSeqLen->Text(), " ");
    EXPECT_FALSE(f.iSeqLen->Enabled());

    // The "4" typed earlier is not remembered; each new tick begins at "2".
    f.cbLeading0->userClick();
    EXPECT_EQ(f.iSeqLen->Text(), "2");
}

TEST_F(GroupRename, ExtensionBoxStartsEveryTickEmpty)
{
    Open({});
    TForm1& f = *Form1;
    f.cbChgGroupExt->userClick();
    EXPECT_TRUE(f.sChgGroupExt->Enabled());
    Type(f.sChgGroupExt, "bak");

    f.cbChgGroupExt->userClick();
    EXPECT_EQ(f.sChgGroupExt->Text(), "");
    EXPECT_FALSE(f.sChgGroupExt->Enabled());

    Type(f.sChgGroupExt, "ignored"); // a disabled field takes no typing
    f.cbChgGroupExt->userClick();
    // Checked after ticking again, so that text taken in while the field was disabled would show
    // up here.
    EXPECT_EQ(f.sChgGroupExt->Text(), "");
    EXPECT_TRUE(f.sChgGroupExt->Enabled());
}

TEST_F(GroupRename, NameBoxLeavesTheNameFieldsAlone)
{
    Open({});
    TForm1& f = *Form1;
    Type(f.sAddinFront, "x");
    Type(f.sAddinBack, "-");
    Type(f.sAddinSeqBack, "y");

    // Unlike the keep and extension boxes, this one neither empties nor disables its fields, so
    // the texts are still there when it is ticked again.
    f.cbChgGroupFn->userClick();
    for (TEdit* field : {f.sAddinFront, f.sAddinBack, f.sAddinSeqBack})
        EXPECT_TRUE(field->Enabled()) << field->Name;
    EXPECT_EQ(f.sAddinFront->Text(), "x");
    EXPECT_EQ(f.sAddinBack->Text(), "-");
    EXPECT_EQ(f.sAddinSeqBack->Text(), "y");
}

// The failure names the new name as it would have stood on disk, without its trailing dot.
TEST_F(GroupRename, AFailureNamesTheNewNameAsItWouldStandOnDisk)
{
    Open({"gt7", "t."});
    Select({1});
    GroupSettings s;
    s.prefix = "g";
    s.start = "7";
    Apply(s);

    host.Expect("Some files could not be renamed:\nt. -> gt7: " + alreadyExists);
    Run();

    EXPECT_EQ(List()->Items(), (std::vector<std::string>{"gt7", "t."}));
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{1}));
}

// A listed file replaced by a folder or a link outside the program is not the entry: it is
// refused as not found, and what bears the name now stays as it is.
TEST_F(GroupRename, AListedFileReplacedByAFolderOrALinkIsNotFound)
{
    Open({"a", "v.txt"});
    ASSERT_EQ(::unlink((folder / "v.txt").c_str()), 0);
    folder.AddFile("v.txt/inside", "x");
    ASSERT_EQ(::unlink((folder / "a").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere", (folder / "a").c_str()), 0);
    Select({0, 1});
    Apply(plain("1", "g"));

    const std::string notFound = "The system cannot find the file specified.";
    host.Expect("Some files could not be renamed:\na -> g1: " + notFound +
                "\nv.txt -> g2.txt: " + notFound);
    Run();

    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a", "v.txt"}));
    EXPECT_EQ(folder.Read("v.txt/inside"), "x");
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{0, 1}));
}

// The list tells a link to a file from a plain file: a link put where it showed a plain file
// is not the entry, while a plain file saved over the name is, and so is a listed link.
TEST_F(GroupRename, ALinkPutWhereTheListShowedAPlainFileIsNotFound)
{
    folder.AddFile("t", "target");
    ASSERT_EQ(::symlink("t", (folder / "l").c_str()), 0);
    Open({"a", "v.txt"});
    const std::vector<std::string> listed = List()->Items();
    ASSERT_EQ(listed, (std::vector<std::string>{"a", "l", "t", "v.txt"}));
    EXPECT_TRUE(List()->IsLink(1));
    EXPECT_FALSE(List()->IsLink(0) || List()->IsLink(2) || List()->IsLink(3));
    ASSERT_EQ(::unlink((folder / "v.txt").c_str()), 0);
    ASSERT_EQ(::symlink("t", (folder / "v.txt").c_str()), 0);
    ASSERT_EQ(::unlink((folder / "a").c_str()), 0);
    folder.AddFile("a", "saved anew");
    Select({0, 1, 3});
    Apply(plain("1", "g"));

    host.Expect("Some files could not be renamed:\nv.txt -> g3.txt: The system cannot find the "
                "file specified.");
    Run();

    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"g1", "g2", "t", "v.txt"}));
    EXPECT_EQ(folder.Read("g1"), "saved anew");
    struct stat st {};
    ASSERT_EQ(::lstat((folder / "g2").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(::lstat((folder / "v.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{3}));
    EXPECT_TRUE(List()->IsLink(1)); // the renamed link is still shown as one
}

// A ring whose last move fails leaves its file at the temporary name, which the entry shows,
// still selected, so that it can be renamed again.
TEST_F(GroupRename, AnEntryLeftAtATemporaryNameStaysFindable)
{
    Open({"10.txt", "9.txt"});
    Select({0, 1});
    Apply(plain("9"));
    TMoveCallsScope scope(ChangedMoveCalls([](TMoveCalls& c) {
        c.RenameNoReplace = FailingWhen(
            EACCES,
            [](const std::string& from, const std::string&) { return IsTemporaryName(from); },
            SystemMoveCalls().RenameNoReplace);
    }));
    // The temporary name is made up by the run: the box is checked once it is known.
    struct AnswerAll : TDialogHost {
        TBoxButton ShowBox(const TBoxRequest& box) override
        {
            texts.push_back(box.text);
            return box.defaultButton;
        }
        void RunModal(TForm& form) override { form.SetModalResult(mrCancel); }
        std::vector<std::string> texts;
    } boxes;
    app.SetHost(&boxes);
    Run();
    app.SetHost(&host);

    const std::string temporary = List()->Item(0);
    EXPECT_TRUE(IsTemporaryName(temporary)) << temporary;
    EXPECT_NE(temporary.front(), '.');
    EXPECT_EQ(List()->Item(1), "10.txt");
    EXPECT_EQ(SelectedEntries(), (std::vector<int>{0}));
    EXPECT_EQ(folder.Read(temporary), "content of 10.txt");
    EXPECT_EQ(folder.Read("10.txt"), "content of 9.txt");
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0],
              "Some files could not be renamed:\n10.txt -> 9.txt: Access is denied. "
              "(the file is now named " +
                  temporary + ")");
}

} // namespace
