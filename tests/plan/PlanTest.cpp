// Runs planned whole before their first move, on real folders: chains done from their free end,
// rings by way of a temporary name, names held by what stays refused with everything waiting
// for them, and a run cut off inside a ring undone exactly.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../platform/CaseName.h"
#include "CutOffRun.h"
#include "MoveSeams.h"
#include "TestSupport.h"
#include "plan/Plan.h"
#include "platform/ErrorText.h"

namespace {

using Names = std::vector<std::string>;
using Files = std::vector<std::pair<std::string, std::string>>; // name, content

// The entries of a list, in its order: "*name" is selected.
std::vector<TListedEntry> listed(const Names& names)
{
    std::vector<TListedEntry> entries;
    for (const std::string& n : names) {
        const bool selected = !n.empty() && n.front() == '*';
        entries.push_back({std::string_view(n).substr(selected ? 1 : 0), selected});
    }
    return entries;
}

TGroupSettings numbered(const std::string& prefix, int start, bool keepExt = true)
{
    TGroupSettings s;
    s.KeepName = false;
    s.Prefix = prefix;
    s.Start = start;
    s.ChangeExt = !keepExt;
    return s;
}

TGroupSettings newExtension(const std::string& ext)
{
    TGroupSettings s;
    s.ChangeName = false;
    s.ChangeExt = true;
    s.NewExt = ext;
    return s;
}

Files filesIn(const TempFolder& dir)
{
    Files files;
    for (const std::string& name : dir.Names())
        files.emplace_back(name, dir.Read(name));
    return files;
}

struct RunCase {
    const char* label;
    Names files;   // made first, each holding its own name; "name/" is a folder
    Names entries; // the list, in its order; "*name" is selected
    TGroupSettings settings;
    Files after;   // the folder afterwards, sorted by name (a folder holds "")
    Names refused; // the entries not moved, in list order, each with its reason's code
    std::vector<DWORD> errors;
};

void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.label;
}

void make(const TempFolder& dir, const Names& files)
{
    for (const std::string& f : files) {
        if (f.back() == '/')
            dir.AddFolder(f.substr(0, f.size() - 1));
        else
            dir.AddFile(f, f);
    }
}

class PlannedRuns : public ::testing::TestWithParam<RunCase> {};

// The old names of the rows not moved and their reasons, in the plan's order, leaving out the
// rows whose old names begin with skip; a row moved stands at its new name on disk.
std::pair<Names, std::vector<DWORD>> notMoved(const TPlan& plan, const TRunOutcome& outcome,
                                              const std::string& skip = {})
{
    std::pair<Names, std::vector<DWORD>> found;
    for (std::size_t r = 0; r < plan.Rows().size(); ++r) {
        const TEntryOutcome& o = outcome.Rows[r];
        if (o.Moved) {
            EXPECT_EQ(o.NameOnDisk, plan.Rows()[r].DiskName);
            continue;
        }
        if (!skip.empty() && plan.Rows()[r].OldName.starts_with(skip))
            continue;
        found.first.emplace_back(plan.Rows()[r].OldName);
        found.second.push_back(o.Error);
    }
    return found;
}

TEST_P(PlannedRuns, EndAsTheRulesSay)
{
    const RunCase& c = GetParam();
    TempFolder dir;
    make(dir, c.files);
    const Names texts = c.entries; // the entries' views stay good while the plan is made
    TPlan plan = PlanGroupRun(dir.Path(), listed(texts), c.settings);
    const TRunOutcome outcome = CarryOut(plan);
    const auto [refused, errors] = notMoved(plan, outcome);
    EXPECT_EQ(filesIn(dir), c.after);
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(outcome.Failed, c.refused.size());
}

// The same rules in a run large enough to have the folder read ahead, whose index of the old
// names then serves the plan too: the case's entries come first, then files of no concern to
// them (left out of what is compared).
TEST_P(PlannedRuns, EndAsTheRulesSayAlsoInALargeRun)
{
    const RunCase& c = GetParam();
    TempFolder dir;
    make(dir, c.files);
    Names texts = c.entries;
    const std::string pad = "~pad";
    for (int i = 0; i < 300; ++i) {
        dir.AddFile(pad + std::to_string(i), "pad");
        texts.push_back("*" + pad + std::to_string(i));
    }
    TPlan plan = PlanGroupRun(dir.Path(), listed(texts), c.settings);
    const TRunOutcome outcome = CarryOut(plan);
    const auto [refused, errors] = notMoved(plan, outcome, pad);
    Files after;
    for (const auto& file : filesIn(dir))
        if (file.second != "pad")
            after.push_back(file);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(refused, c.refused);
    EXPECT_EQ(errors, c.errors);
}

// An entry listed twice is refused by the plan itself, before anything moves, in a small run
// and in one whose old names the index made for the folder's listing finds.
TEST(PlannedRun, AnEntryListedTwiceIsRefusedInThePlanWhateverTheRunsSize)
{
    for (const int others : {0, 300}) {
        SCOPED_TRACE(others);
        TempFolder dir;
        dir.AddFile("a", "a");
        Names texts = {"*a", "*a"};
        for (int i = 0; i < others; ++i) {
            dir.AddFile("o" + std::to_string(i), "o");
            texts.push_back("*o" + std::to_string(i));
        }
        const TPlan plan = PlanGroupRun(dir.Path(), listed(texts), numbered("p", 1));
        ASSERT_GE(plan.Rows().size(), 2u);
        EXPECT_NE(plan.Rows()[0].Status, TRowStatus::Refused);
        EXPECT_EQ(plan.Rows()[1].Status, TRowStatus::Refused);
        EXPECT_EQ(plan.Rows()[1].Error, DWORD(ERROR_FILE_NOT_FOUND));
        EXPECT_EQ(plan.Refused(), 1u);
    }
}

constexpr DWORD taken = ERROR_ALREADY_EXISTS;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, PlannedRuns, ::testing::Values(
    RunCase{"a new name held by a later entry waits for it",
            {"a.jpg", "b.jpg", "c.jpg", "p2.jpg"}, {"*a.jpg", "*b.jpg", "*c.jpg", "*p2.jpg"},
            numbered("p", 1),
            {{"p1.jpg", "a.jpg"}, {"p2.jpg", "b.jpg"}, {"p3.jpg", "c.jpg"}, {"p4.jpg", "p2.jpg"}},
            {}, {}},
    RunCase{"a shift by one goes from the free end",
            {"p1", "p2", "p3", "p4"}, {"*p1", "*p2", "*p3", "*p4"}, numbered("p", 2),
            {{"p2", "p1"}, {"p3", "p2"}, {"p4", "p3"}, {"p5", "p4"}}, {}, {}},
    RunCase{"a swap goes by a temporary name",
            {"10.txt", "9.txt"}, {"*10.txt", "*9.txt"}, numbered("", 9),
            {{"10.txt", "9.txt"}, {"9.txt", "10.txt"}}, {}, {}},
    RunCase{"a ring of three",
            {"1", "2", "3"}, {"*3", "*1", "*2"}, numbered("", 1),
            {{"1", "3"}, {"2", "1"}, {"3", "2"}}, {}, {}},
    RunCase{"two entries for one name: the first keeps it",
            {"a.doc", "a.txt"}, {"*a.doc", "*a.txt"}, newExtension("bak"),
            {{"a.bak", "a.doc"}, {"a.txt", "a.txt"}}, {"a.txt"}, {taken}},
    RunCase{"a chain ending on an entry not selected",
            {"p1", "p2", "x"}, {"*x", "*p1", "p2"}, numbered("p", 1),
            {{"p1", "p1"}, {"p2", "p2"}, {"x", "x"}}, {"x", "p1"}, {taken, taken}},
    RunCase{"a chain ending on a folder",
            {"p1", "p2/", "x"}, {"*x", "*p1"}, numbered("p", 1),
            {{"p1", "p1"}, {"p2", ""}, {"x", "x"}}, {"x", "p1"}, {taken, taken}},
    RunCase{"a chain ending on a file the list does not show",
            {"p1", "p2", "x"}, {"*x", "*p1"}, numbered("p", 1),
            {{"p1", "p1"}, {"p2", "p2"}, {"x", "x"}}, {"x", "p1"}, {taken, taken}},
    RunCase{"an entry whose file is gone is not found, and the ring beside it is done",
            {"1", "2"}, {"*2", "*1", "*3"}, numbered("", 1),
            {{"1", "2"}, {"2", "1"}}, {"3"}, {ERROR_FILE_NOT_FOUND}},
    RunCase{"a chain whose free end is gone: every entry waiting for it is refused as taken",
            {"x", "p0"}, {"*x", "*p0", "*p1"}, numbered("p", 0),
            {{"p0", "p0"}, {"x", "x"}}, {"x", "p0", "p1"}, {taken, taken, ERROR_FILE_NOT_FOUND}},
    RunCase{"a ring whose first file is gone: the others keep their names",
            {"1", "2"}, {"*3", "*1", "*2"}, numbered("", 1),
            {{"1", "1"}, {"2", "2"}}, {"3", "1", "2"}, {ERROR_FILE_NOT_FOUND, taken, taken}},
    RunCase{"an entry listed twice is moved once, by its first row",
            {"a"}, {"*a", "*a"}, numbered("p", 1),
            {{"p1", "a"}}, {"a"}, {ERROR_FILE_NOT_FOUND}},
    RunCase{"the number suffix with the old name left out",
            {"a.txt"}, {"*a.txt"},
            [] { TGroupSettings s = numbered("x", 7); s.NumberSuffix = "-s"; return s; }(),
            {{"x7-s.txt", "a.txt"}}, {}, {}},
    RunCase{"the counter wraps round as a 32-bit counter does",
            {"a", "b"}, {"*a", "*b"}, numbered("", 2147483647),
            {{"-2147483648", "b"}, {"2147483647", "a"}}, {}, {}},
    RunCase{"a new name that is the old one moves nothing",
            {"a", "b"}, {"*a", "*b"}, newExtension(""),
            {{"a", "a"}, {"b", "b"}}, {}, {}},
    RunCase{"a control byte below 9 is refused",
            {"a"}, {"*a"}, numbered("\x01", 1),
            {{"a", "a"}}, {"a"}, {ERROR_INVALID_NAME}},
    RunCase{"a name that would hide the file is refused and the counter goes on",
            {"a", "b"}, {"*a", "*b"}, numbered(".", 1),
            {{"a", "a"}, {"b", "b"}}, {"a", "b"}, {ERROR_INVALID_NAME, ERROR_INVALID_NAME}}),
    ByLabel());
// clang-format on

// The third entry's file is gone, so its row is refused when it is carried out; the ring of the
// first two was planned whole and needs nothing of it.
TEST(PlannedRun, EveryMoveOfARingIsInThePlanBeforeTheFirstMove)
{
    TempFolder dir;
    make(dir, {"a", "b"});
    TGroupSettings s = numbered("", 1);
    const Names texts = {"*a", "*b"};
    // a -> 1, b -> 2: no ring. Names of a ring: 1 -> 2, 2 -> 1.
    make(dir, {"1", "2"});
    const Names ring = {"*2", "*1"};
    TPlan plan = PlanGroupRun(dir.Path(), listed(ring), s);
    ASSERT_EQ(plan.Moves().size(), 3u);
    EXPECT_EQ(plan.Rows()[0].Status, TRowStatus::ThroughTemporary);
    const std::string temporary(plan.Rows()[0].Temporary());
    EXPECT_NE(temporary.front(), '.');
    EXPECT_EQ(plan.Moves()[0].OldName, "2");
    EXPECT_EQ(plan.Moves()[0].NewName, temporary);
    EXPECT_EQ(plan.Moves()[1].OldName, "1");
    EXPECT_EQ(plan.Moves()[1].NewName, "2");
    EXPECT_EQ(plan.Moves()[2].OldName, temporary);
    EXPECT_EQ(plan.Moves()[2].NewName, "1");
    EXPECT_EQ(dir.Names(), (Names{"1", "2", "a", "b"})); // nothing moved yet
}

// Every file of a ring says so, whichever of them goes by way of the temporary name; the files
// of a chain, a plain move, an unchanged name and a refused one do not.
TEST(PlannedRun, EveryRowOfARingSaysItIsOne)
{
    TempFolder dir;
    make(dir, {"1", "2", "3", "4", "5", "7", "8", "9", "10", "y", "z"});
    // Given 1, 2, 3, ... in list order: a swap, a ring of three, a chain of three (y waits for
    // 8, 8 for 7), a name that stays, and one held by an entry that is not selected.
    const Names texts = {"*2", "*1", "*5", "*3", "*4", "*7", "*8", "*y", "*9", "*z", "10"};
    const TPlan plan = PlanGroupRun(dir.Path(), listed(texts), numbered("", 1), TDiskCheck::Whole);
    std::vector<std::pair<std::string, bool>> rows;
    for (const TPlanRow& row : plan.Rows())
        rows.emplace_back(row.OldName, row.InRing);
    EXPECT_EQ(rows, (std::vector<std::pair<std::string, bool>>{{"2", true},
                                                               {"1", true},
                                                               {"5", true},
                                                               {"3", true},
                                                               {"4", true},
                                                               {"7", false},
                                                               {"8", false},
                                                               {"y", false},
                                                               {"9", false},
                                                               {"z", false}}));
    std::vector<TRowStatus> statuses;
    for (const TPlanRow& row : plan.Rows())
        statuses.push_back(row.Status);
    using S = TRowStatus;
    EXPECT_EQ(statuses,
              (std::vector<S>{S::ThroughTemporary, S::Move, S::ThroughTemporary, S::Move, S::Move,
                              S::Move, S::Move, S::Move, S::Unchanged, S::Refused}));
}

// The whole check asks the disk about every new name, so a plan shown first already tells what
// carrying it out will refuse.
TEST(PlannedRun, TheWholeCheckRefusesNamesTheDiskHoldsBeforeAnyMove)
{
    TempFolder dir;
    make(dir, {"p1", "p2", "x"});
    const Names texts = {"*x", "*p1"};
    const TPlan plan = PlanGroupRun(dir.Path(), listed(texts), numbered("p", 1), TDiskCheck::Whole);
    ASSERT_EQ(plan.Rows().size(), 2u);
    for (const TPlanRow& row : plan.Rows()) {
        EXPECT_EQ(row.Status, TRowStatus::Refused) << row.OldName;
        EXPECT_EQ(row.Reason(), "Cannot create a file when that file already exists.");
    }
    EXPECT_TRUE(plan.Moves().empty());
}

// Where the file system ignores case, "A1" finds "a1": its own answer makes the holders, and
// the run is a ring.
TEST(PlannedRun, ACaseOnlyRingWhereTheFileSystemIgnoresCase)
{
    TempFolder dir;
    make(dir, {"a1", "a2"});
    TMoveCallsScope scope(ChangedMoveCalls([](TMoveCalls& c) {
        c.Lstat = CaseFoldingLstat;
        c.RenameNoReplace = CaseFoldingRenameNoReplace;
    }));
    const Names texts = {"*a2", "*a1"};
    TPlan plan = PlanGroupRun(dir.Path(), listed(texts), numbered("A", 1));
    EXPECT_EQ(plan.Rows()[0].Status, TRowStatus::ThroughTemporary);
    const TRunOutcome outcome = CarryOut(plan);
    EXPECT_EQ(outcome.Failed, 0u);
    EXPECT_EQ(filesIn(dir), (Files{{"A1", "a2"}, {"A2", "a1"}}));
}

// The ring's last move fails: the file stays at its temporary name, which the list can show,
// and the outcome says so.
TEST(PlannedRun, AFileLeftAtItsTemporaryNameIsNamedSo)
{
    TempFolder dir;
    make(dir, {"1", "2"});
    const Names texts = {"*2", "*1"};
    TPlan plan = PlanGroupRun(dir.Path(), listed(texts), numbered("", 1));
    const std::string temporary(plan.Rows()[0].Temporary());
    TMoveCallsScope scope(ChangedMoveCalls([&](TMoveCalls& c) {
        c.RenameNoReplace = FailingWhen(
            EIO, [&](const std::string& from, const std::string&) { return from == temporary; },
            SystemMoveCalls().RenameNoReplace);
    }));
    const TRunOutcome outcome = CarryOut(plan);
    EXPECT_FALSE(outcome.Rows[0].Moved);
    EXPECT_EQ(outcome.Rows[0].NameOnDisk, temporary);
    EXPECT_EQ(FailureLine(plan.Rows()[0], outcome.Rows[0]),
              "2 -> 1: " + SystemErrorLine(ERROR_IO_DEVICE) + " (the file is now named " +
                  temporary + ")");
    EXPECT_TRUE(outcome.Rows[1].Moved);
    EXPECT_EQ(filesIn(dir), (Files{{"2", "1"}, {temporary, "2"}}));
}

// A move that fails while the run is carried out leaves its name taken: the moves waiting for
// it down the chain, round the ring too, are refused as taken and never tried, also where the
// failure left the name free. The ring's first file stays at its temporary name.
TEST(PlannedRun, TheMovesWaitingForAFailedMoveAreRefusedWithoutBeingTried)
{
    TempFolder dir;
    make(dir, {"1", "2", "3", "x"});
    // x -> 4 stands alone; the ring 3 -> 1 -> 2 -> 3 loses "2" before it is carried out.
    const Names texts = {"*3", "*1", "*2", "*x"};
    TGroupSettings s = numbered("", 1);
    TPlan plan = PlanGroupRun(dir.Path(), listed(texts), s);
    ASSERT_EQ(plan.Rows()[0].Status, TRowStatus::ThroughTemporary);
    const std::string temporary(plan.Rows()[0].Temporary());
    ASSERT_EQ(::unlink("2"), 0);
    std::vector<std::pair<std::string, std::string>> tried;
    TMoveCallsScope scope(ChangedMoveCalls([&](TMoveCalls& c) {
        c.RenameNoReplace = [&](const char* from, const char* to) {
            tried.emplace_back(from, to);
            return SystemMoveCalls().RenameNoReplace(from, to);
        };
    }));
    const TRunOutcome outcome = CarryOut(plan);
    EXPECT_EQ(tried, (std::vector<std::pair<std::string, std::string>>{
                         {"3", temporary}, {"2", "3"}, {"x", "4"}}));
    EXPECT_EQ(filesIn(dir), (Files{{"1", "1"}, {"4", "x"}, {temporary, "3"}}));
    ASSERT_EQ(outcome.Failed, 3u);
    EXPECT_EQ(FailureLine(plan.Rows()[0], outcome.Rows[0]),
              "3 -> 1: " + SystemErrorLine(taken) + " (the file is now named " + temporary + ")");
    EXPECT_EQ(outcome.Rows[0].NameOnDisk, temporary);
    EXPECT_EQ(FailureLine(plan.Rows()[1], outcome.Rows[1]), "1 -> 2: " + SystemErrorLine(taken));
    EXPECT_EQ(FailureLine(plan.Rows()[2], outcome.Rows[2]),
              "2 -> 3: " + SystemErrorLine(ERROR_FILE_NOT_FOUND));
    EXPECT_TRUE(outcome.Rows[3].Moved);
}

// Cut off by a crash after each number of moves, the ring is undone exactly.
TEST(PlannedRun, ARunCutOffInsideARingIsUndoneExactly)
{
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        TempFolder dir;
        make(dir, {"1", "2", "3"});
        const Names texts = {"*3", "*1", "*2"};
        ASSERT_TRUE(RunCutOffAfter(k, [&] {
            TPlan plan = PlanGroupRun(dir.Path(), listed(texts), numbered("", 1));
            CarryOut(plan);
        }));
        const TUndoReport report = TJournal().UndoLast(dir.Path());
        EXPECT_EQ(report.Status, TUndoReport::TStatus::Undone);
        EXPECT_EQ(filesIn(dir), (Files{{"1", "1"}, {"2", "2"}, {"3", "3"}}));
    }
}

// A listed file replaced by a folder or a link, as another program may do, is not the entry:
// the move is refused as not found and the thing at its name stays.
TEST(PlannedRun, OnlyWhatTheListShowedIsMoved)
{
    struct Row {
        const char* what;
        TShownAs shownAs;
        std::function<void(const TempFolder&)> replace;
    };
    const std::vector<Row> rows = {
        {"a folder", TShownAs::FileOrLink,
         [](const TempFolder& d) { d.AddFile("v.txt/inside", "x"); }},
        {"a dangling link", TShownAs::FileOrLink,
         [](const TempFolder&) { ASSERT_EQ(symlink("nowhere", "v.txt"), 0); }},
        {"a link to a folder", TShownAs::FileOrLink,
         [](const TempFolder& d) {
             d.AddFolder("sub");
             ASSERT_EQ(symlink("sub", "v.txt"), 0);
         }},
        {"a link where the list showed a file", TShownAs::File,
         [](const TempFolder& d) {
             d.AddFile("t", "t");
             ASSERT_EQ(symlink("t", "v.txt"), 0);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder dir;
        row.replace(dir);
        const Names before = dir.Names();
        const std::string name = "v.txt";
        TPlan single = PlanSingleRename(dir.Path(), 0, name, "w.txt", row.shownAs);
        const TRunOutcome one = CarryOut(single);
        EXPECT_FALSE(one.Rows[0].Moved);
        EXPECT_EQ(one.Rows[0].Error, ERROR_FILE_NOT_FOUND);
        std::vector<TListedEntry> entries = {{name, true, row.shownAs}};
        TPlan group = PlanGroupRun(dir.Path(), entries, numbered("g", 1));
        const TRunOutcome run = CarryOut(group);
        EXPECT_EQ(run.Rows[0].Error, ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(dir.Names(), before);
    }
}

// A plain file saved over the name, as editors save, is still the entry; so is a link to a
// file where the list does not say which it showed.
TEST(PlannedRun, AFileSavedOverTheNameOrALinkToAFileIsStillTheEntry)
{
    TempFolder dir;
    dir.AddFile("t", "t");
    ASSERT_EQ(symlink("t", "l"), 0);
    dir.AddFile("v", "old");
    ASSERT_EQ(::unlink("v"), 0);
    dir.AddFile("v", "saved");
    const Names texts = {"*l", "*v"};
    TPlan plan = PlanGroupRun(dir.Path(), listed(texts), numbered("g", 1));
    const TRunOutcome outcome = CarryOut(plan);
    EXPECT_EQ(outcome.Failed, 0u);
    EXPECT_EQ(dir.Names(), (Names{"g1", "g2", "t"}));
    EXPECT_EQ(dir.Read("g2"), "saved");
}

// A plan shown for a while before it is carried out (the preview) goes by the folder as it is
// when its moves are made: a file replaced by a folder meanwhile is not the entry. A run this
// large takes the files' types from the listing read while it was planned.
TEST(PlannedRun, APlanCarriedOutLaterSeesTheFolderAsItIsThen)
{
    TempFolder dir;
    Names texts;
    for (int i = 0; i < 200; ++i) {
        const std::string name = "f" + std::to_string(1000 + i);
        dir.AddFile(name, name);
        texts.push_back("*" + name);
    }
    TPlan plan = PlanGroupRun(dir.Path(), listed(texts), numbered("g", 1));
    // The plan is looked at for a while; then another program replaces a file.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    ASSERT_EQ(::unlink("f1100"), 0);
    dir.AddFile("f1100/inside", "x");
    const TRunOutcome outcome = CarryOut(plan);
    EXPECT_EQ(outcome.Failed, 1u);
    EXPECT_EQ(outcome.Rows[100].Error, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(dir.Read("f1100/inside"), "x");
    EXPECT_EQ(dir.Read("g1"), "f1000");
}

// A large run has the list's new names made on another processor while its files move: that
// work is given the entries renamed should every move be made, and the outcome tells whether
// they are the ones renamed.
TEST(PlannedRun, TheWorkBesideTheMovesIsGivenTheEntriesRenamedWhenEveryMoveIsMade)
{
    constexpr int count = 2500;
    Names texts;
    for (int i = 0; i < count; ++i)
        texts.push_back("*f" + std::to_string(i));
    texts.push_back("*f0"); // refused when planned: the first row moves that file
    for (const bool oneTaken : {false, true}) {
        SCOPED_TRACE(oneTaken);
        TempFolder dir;
        for (int i = 0; i < count; ++i)
            dir.AddFile("f" + std::to_string(i));
        TPlan plan = PlanGroupRun(dir.Path(), listed(texts), numbered("g", 1));
        // Taken after the plan was made: that move is refused when it is made.
        if (oneTaken)
            dir.AddFile("g8", "kept");
        std::vector<std::pair<int, std::string_view>> given;
        std::thread::id where;
        int calls = 0;
        const TRunOutcome outcome = CarryOut(plan, {}, [&](const auto& renamed) {
            given = renamed;
            where = std::this_thread::get_id();
            ++calls;
        });
        std::vector<std::pair<int, std::string_view>> all;
        for (int i = 0; i < count; ++i)
            all.emplace_back(i, plan.Rows()[std::size_t(i)].DiskName);
        EXPECT_EQ(calls, 1);
        EXPECT_NE(where, std::this_thread::get_id());
        EXPECT_EQ(given, all);
        EXPECT_EQ(outcome.AsForeseen, !oneTaken);
        if (oneTaken)
            all.erase(all.begin() + 7);
        EXPECT_EQ(outcome.Renamed, all);
        EXPECT_EQ(outcome.Failed, oneTaken ? 2u : 1u);
        EXPECT_EQ(dir.Read("g8"), oneTaken ? "kept" : "");
    }

    // A small run does without.
    TempFolder dir;
    for (const char* f : {"a", "b"})
        dir.AddFile(f, f);
    const Names few = {"*a", "*b"};
    TPlan plan = PlanGroupRun(dir.Path(), listed(few), numbered("g", 1));
    int calls = 0;
    const TRunOutcome outcome = CarryOut(plan, {}, [&](const auto&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(outcome.AsForeseen);
    EXPECT_EQ(outcome.Renamed.size(), 2u);
    EXPECT_EQ(dir.Names(), (Names{"g1", "g2"}));
}

} // namespace

namespace {

// The outcome keeps only the rows not moved; every other row reads as moved to its name on
// disk, and the list is given exactly those, in list order. A failure at carry-out, a refusal
// made with the plan and a file that keeps its name are told apart.
TEST(PlannedRun, TheOutcomeTellsEachRowAndTheListGetsExactlyTheRenamedOnes)
{
    TempFolder dir;
    for (const char* f : {"a", "b", "d", "g4", "g2"})
        dir.AddFile(f, f);
    // g2 is not listed: the move onto it is refused when it is made.
    const Names texts = {"*a", "*b", "*a", "*g4", "*d"};
    TPlan plan = PlanGroupRun(dir.Path(), listed(texts), numbered("g", 1));
    const TRunOutcome outcome = CarryOut(plan);
    EXPECT_EQ(dir.Names(), (Names{"b", "g1", "g2", "g4", "g5"}));
    EXPECT_EQ(dir.Read("g2"), "g2");
    const std::vector<std::pair<int, std::string_view>> renamed = {{0, "g1"}, {3, "g4"}, {4, "g5"}};
    EXPECT_EQ(outcome.Renamed, renamed);
    EXPECT_EQ(outcome.Failed, 2u);
    ASSERT_EQ(outcome.Rows.size(), 5u);
    const struct {
        bool moved;
        const char* onDisk;
        DWORD error;
    } expected[] = {{true, "g1", 0},
                    {false, "b", ERROR_ALREADY_EXISTS},
                    {false, "a", ERROR_FILE_NOT_FOUND},
                    {true, "g4", 0},
                    {true, "g5", 0}};
    for (std::size_t r = 0; r < 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(outcome.Rows[r].Moved, expected[r].moved);
        EXPECT_EQ(outcome.Rows[r].NameOnDisk, expected[r].onDisk);
        EXPECT_EQ(outcome.Rows[r].Error, expected[r].error);
    }
    ASSERT_EQ(outcome.Rows.NotMoved().size(), 2u);
    EXPECT_EQ(outcome.Rows.NotMoved()[0].first, 1u);
    EXPECT_EQ(outcome.Rows.NotMoved()[1].first, 2u);

    // A plan is carried out once: again, it moves nothing and renames no entry.
    const TRunOutcome again = CarryOut(plan);
    EXPECT_EQ(dir.Names(), (Names{"b", "g1", "g2", "g4", "g5"}));
    for (const auto& [entry, name] : again.Renamed)
        EXPECT_EQ(entry, 3) << name;
    EXPECT_FALSE(again.Rows[0].Moved);
    EXPECT_FALSE(again.Rows[4].Moved);
}

} // namespace

namespace {

// Every byte below 32 and "/" are refused wherever they stand in a long name, in the words the
// check reads eight bytes at a time and in the bytes after them; the bytes next to them in
// value are given.
TEST(PlannedRun, AControlByteOrSlashIsRefusedAtEveryPlaceOfAName)
{
    TempFolder dir;
    dir.AddFile("a", "a");
    const Names texts = {"*a"};
    std::vector<int> bad = {'/'};
    for (int c = 0; c < 32; ++c)
        bad.push_back(c);
    const int good[] = {' ', '.', '0', 0x7f, 0x80, 0xc3, 0xff};
    // Names of every length up to three words, so that the bad byte stands in a whole word
    // and in each place of the last bytes.
    for (std::size_t length = 1; length <= 21; ++length)
        for (std::size_t at = 0; at < length; ++at) {
            const auto statusWith = [&](int c) {
                std::string prefix = std::string("abcdefghijklmnopqrstu").substr(0, length);
                prefix[at] = char(c);
                TPlan plan = PlanGroupRun(dir.Path(), listed(texts), numbered(prefix, 1));
                return plan.Rows()[0].Status;
            };
            for (const int c : bad)
                EXPECT_EQ(statusWith(c), TRowStatus::Refused) << "byte " << c << " at " << at;
            for (const int c : good) {
                if (c != '.' || at > 0) { // a name that starts with a dot would hide the file
                    EXPECT_EQ(statusWith(c), TRowStatus::Move) << "byte " << c << " at " << at;
                }
            }
        }
}

} // namespace
