// The journal on disk: where it lives and who may read it, what it tells of past runs, how it
// keeps to its newest runs, a journal that cannot be written, and damage it survives.

#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>

#include "JournalFixture.h"
#include "journal/Record.h"
#include "journal/RunFile.h"
#include "platform/ErrorText.h"

namespace {

std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeBytes(const std::string& path, const std::string& data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << data;
}

mode_t modeOf(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

struct FolderCase {
    const char* label;
    const char* state;    // XDG_STATE_HOME, or null for none
    const char* expected; // under the temporary folder; HOME is its "home"
};

void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << c.label;
}

class JournalFolderCases : public ::testing::TestWithParam<FolderCase> {};

TEST_P(JournalFolderCases, FollowTheStateHome)
{
    const FolderCase& c = GetParam();
    TempFolder dir;
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* oldState = std::getenv("XDG_STATE_HOME");
    const std::string keptState = oldState ? oldState : "";
    setenv("HOME", (dir / "home").c_str(), 1);
    if (c.state)
        setenv("XDG_STATE_HOME", c.state[0] == '/' ? (dir.Path() + c.state).c_str() : c.state, 1);
    else
        unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(JournalFolder(), dir.Path() + c.expected);
    setenv("HOME", oldHome.c_str(), 1);
    if (oldState)
        setenv("XDG_STATE_HOME", keptState.c_str(), 1);
    else
        unsetenv("XDG_STATE_HOME");
}

const FolderCase folderCases[] = {
    {"a state home of its own", "/state", "/state/quorvix"},
    {"no state home", nullptr, "/home/.local/state/quorvix"},
    {"an empty state home", "", "/home/.local/state/quorvix"},
    {"a relative state home is none", "state", "/home/.local/state/quorvix"},
};

INSTANTIATE_TEST_SUITE_P(Journal, JournalFolderCases, ::testing::ValuesIn(folderCases));

TEST_F(JournalTest, IsForItsUserAlone)
{
    const mode_t oldMask = umask(0);
    addFile("a", "A");
    runMoves({{"a", "b"}});
    umask(oldMask);
    EXPECT_EQ(modeOf(journal.Folder()), 0700u);
    const std::vector<TRunSummary> runs = journal.History();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(modeOf(runPath(runs[0].Id)), 0600u);

    // A folder that others could read is closed to them at the next run.
    chmod(journal.Folder().c_str(), 0755);
    runMoves({{"b", "c"}});
    EXPECT_EQ(modeOf(journal.Folder()), 0700u);
}

TEST_F(JournalTest, HistoryTellsEachRunOfAFolderNewestFirst)
{
    addFile("a", "A");
    addFile("b", "B");
    dir.AddFolder("other");
    dir.AddFile("other/x", "X");
    ASSERT_EQ(symlink(folder().c_str(), (dir / "link").c_str()), 0);

    const std::uint64_t before = std::uint64_t(time(nullptr)) * 1'000'000'000u;
    runMoves({{"a", "a2"}, {"b", "b2"}});
    {
        TJournalRun other;
        ASSERT_TRUE(other.Open(journal, dir / "other", {{"x", "y"}}));
        ASSERT_EQ(rename((dir / "other/x").c_str(), (dir / "other/y").c_str()), 0);
        other.Moved(0, 0);
    }
    // Reached by a link, the folder is the same folder.
    {
        TJournalRun viaLink;
        ASSERT_TRUE(viaLink.Open(journal, dir / "link", {{"a2", "a3"}}));
        ASSERT_EQ(rename(in("a2").c_str(), in("a3").c_str()), 0);
        viaLink.Moved(0, 0);
    }

    const std::vector<TRunSummary> runs = journal.History(folder());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].Files, 1u);
    EXPECT_EQ(runs[1].Files, 2u);
    for (const TRunSummary& run : runs) {
        EXPECT_EQ(run.Folder, folder());
        EXPECT_TRUE(run.Finished);
        EXPECT_FALSE(run.Undone);
        EXPECT_GE(std::uint64_t(run.TimeNs), before);
    }
    EXPECT_EQ(journal.History().size(), 3u);
    EXPECT_EQ(journal.History(dir / "other").size(), 1u);

    EXPECT_EQ(journal.LastUndoable(folder())->Id, runs[0].Id);
    journal.UndoLast(folder());
    EXPECT_EQ(journal.LastUndoable(folder())->Id, runs[1].Id);
    EXPECT_TRUE(journal.History(folder())[0].Undone);
}

// A run in which no move took place leaves no run behind: none in the history, none among
// the runs kept, and the run before it is still the one to undo.
TEST_F(JournalTest, RunThatMovedNothingLeavesNoRun)
{
    addFile("a", "A");
    addFile("b", "B");
    runMoves({{"a", "a2"}});
    const std::string kept = journal.History()[0].Id;
    const std::string tooLong(300, 'n');
    const std::vector<std::vector<TPlannedMove>> nothingMoved = {
        {{"b", "a2"}},                 // the new name is taken
        {{"b", tooLong}},              // the new name is too long
        {{"gone", "g2"}, {"b", "a2"}}, // every move of a group refused
        {},                            // nothing selected
    };
    for (const auto& moves : nothingMoved)
        runMoves(moves);
    journal.Compact(1);
    const std::vector<TRunSummary> runs = journal.History();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].Id, kept);
    EXPECT_EQ(dir.Names("state/quorvix").size(), 1u);
    EXPECT_EQ(journal.LastUndoable(folder())->Id, kept);

    // One told of only some of its moves may have made the rest: it stays.
    TJournalRun cutShort;
    ASSERT_TRUE(cutShort.Open(journal, folder(), {{"b", "a2"}, {"a2", "a3"}}));
    cutShort.Moved(0, ErrorCodeFromErrno(EEXIST));
    cutShort.Close();
    EXPECT_EQ(journal.History().size(), 2u);
}

TEST_F(JournalTest, CompactionKeepsTheNewestRuns)
{
    addFile("a0", "A");
    for (int i = 0; i < 8; ++i)
        runMoves({{"a" + std::to_string(i), "a" + std::to_string(i + 1)}});
    const std::vector<TRunSummary> all = journal.History();
    ASSERT_EQ(all.size(), 8u);
    // Left by a run cut off before its plan, and one whose plan is being written now.
    const std::string stale = all[2].Id + "-0";
    writeBytes(runPath(stale), "");
    writeBytes(journal.Folder() + "/99999999999999999999-1-1.run", "");
    const int busy = open((journal.Folder() + "/99999999999999999999-1-1.run").c_str(), O_RDONLY);
    ASSERT_EQ(flock(busy, LOCK_EX), 0);

    journal.Compact(5);
    close(busy);
    // The one under way counts as one of the five.
    const std::vector<TRunSummary> kept = journal.History();
    ASSERT_EQ(kept.size(), 4u);
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i].Id, all[i].Id);
    EXPECT_FALSE(dir.Exists("state/quorvix/" + stale + ".run"));
    EXPECT_TRUE(dir.Exists("state/quorvix/99999999999999999999-1-1.run"));
    EXPECT_EQ(TJournal::KeptRuns, 1000u);
}

// Compaction never removes the file of a run that is under way, nor of one that is just being
// named (made under a temporary name, locked, then named), nor one an undo holds.
TEST_F(JournalTest, CompactionLeavesEveryFileARunOrAnUndoHolds)
{
    addFile("a", "A");
    addFile("b", "B");
    runMoves({{"a", "a2"}});
    const std::string first = journal.History()[0].Id;
    // Left under its temporary name by a run cut off before it named its file: a fresh one may
    // be a run just starting, one long left is not.
    writeBytes(journal.Folder() + "/.1-1-1.new", "");
    writeBytes(journal.Folder() + "/.2-2-2.new", "");
    const timespec longAgo[2] = {{0, UTIME_OMIT}, {time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (journal.Folder() + "/.2-2-2.new").c_str(), longAgo, 0), 0);

    TJournalRun live;
    ASSERT_TRUE(live.Open(journal, folder(), {{"b", "b2"}}));
    const int held = open(runPath(first).c_str(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0); // as an undo holds it
    journal.Compact(0);
    close(held);
    EXPECT_TRUE(dir.Exists("state/quorvix/" + live.Id() + ".run"));
    EXPECT_TRUE(dir.Exists("state/quorvix/" + first + ".run"));
    EXPECT_TRUE(dir.Exists("state/quorvix/.1-1-1.new"));
    EXPECT_FALSE(dir.Exists("state/quorvix/.2-2-2.new"));
    makeMoves(live, {{"b", "b2"}});
    live.Close();
    EXPECT_EQ(undoAll(), 2u);

    journal.Compact(0);
    EXPECT_EQ(dir.Names("state/quorvix"), (std::vector<std::string>{".1-1-1.new"}));
}

// A journal on a read-only file system says so, not that access is denied. Made in a mount
// namespace of a child process of its own, where root may mount a file system read-only.
TEST_F(JournalTest, AReadOnlyFileSystemIsTheReason)
{
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const std::string state = dir / "readonly";
    dir.AddFolder("readonly");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) ||
            mount("none", state.c_str(), "tmpfs", MS_RDONLY, nullptr) != 0)
            _exit(2);
        TJournalRun run;
        const bool opened = run.Open(TJournal(state + "/quorvix"), folder(), {{"a", "b"}});
        const std::string said = opened ? "opened" : run.ErrorText();
        (void)!write(pipeFds[1], said.data(), said.size());
        _exit(0);
    }
    close(pipeFds[1]);
    std::string said;
    char buf[256];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;)
        said.append(buf, std::size_t(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "cannot mount a file system here";
    EXPECT_EQ(said, "Read-only file system.");
}

// Runs written before each file's identity had a record of its own named up to 1024 files in
// one record; they still undo.
TEST_F(JournalTest, ARunWrittenWithManyIdentitiesInOneRecordStillUndoes)
{
    const std::size_t n = 300;
    std::vector<std::uint64_t> inodes;
    std::string planned;
    std::uint64_t device = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string name = "a" + std::to_string(i);
        addFile(name, name);
        struct stat st {};
        lstat(in(name).c_str(), &st);
        device = st.st_dev;
        inodes.push_back(st.st_ino);
        std::string record(PlannedRecordSize(name, "b" + std::to_string(i)), '\0');
        PutPlanned(record.data(), i, name, "b" + std::to_string(i));
        planned += record;
        ASSERT_EQ(rename(in(name).c_str(), in("b" + std::to_string(i)).c_str()), 0);
    }
    // The run began after every file was made, however long making them took: a file born
    // after its run began is never the one it renamed.
    const std::uint64_t began = (std::uint64_t(time(nullptr)) + 1) * 1'000'000'000u;
    std::string records;
    AppendBegin(records, began, 1, n, folder());
    records += planned;
    AppendIdentities(records, 0, device, inodes.data(), n);
    AppendEnd(records, began, 1, n, folder(), n, 0);
    TJournalRun made; // the journal's folder, as a run makes it
    ASSERT_TRUE(made.Open(journal, folder(), {}));
    made.Close();
    writeBytes(runPath("00000000000000000001-1-1"), records);
    chmod(runPath("00000000000000000001-1-1").c_str(), 0600);
    const TUndoReport report = journal.UndoLast(folder());
    EXPECT_EQ(report.MovedBack(), n);
    EXPECT_EQ(dir.Read("f/a7"), "a7");
}

// A journal that cannot be written, or that is not its user's own: the run says why, and the
// renames go on without it. Run as root, the test acts as an unprivileged user, for whom
// permissions hold and whose journal root's files are another user's.
struct UnwritableCase {
    const char* label;
    // Makes the journal's folder unusable; runs as root where the test does.
    std::function<void(const TempFolder&)> prepare;
    // What the run says, where the folder is not to be trusted (else the system's reason).
    std::string reason;
    TUndoReport::TStatus undo; // what an undo then finds
    bool needsAnotherUser = false;
};

void PrintTo(const UnwritableCase& c, std::ostream* os)
{
    *os << c.label;
}

class UnwritableJournal : public JournalTest,
                          public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableJournal, SaysWhyAndTheMovesGoOn)
{
    const UnwritableCase& c = GetParam();
    addFile("a", "A");
    ASSERT_TRUE(GiveToNobody(dir.Path()));
    if (c.needsAnotherUser && geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    c.prepare(dir);
    AsNobody nobody;
    if (nobody.Failed())
        GTEST_SKIP() << "cannot act as another user";
    TJournalRun run;
    EXPECT_FALSE(run.Open(journal, folder(), {{"a", "b"}}));
    EXPECT_NE(run.Error(), 0u);
    if (c.reason.empty())
        EXPECT_EQ(run.ErrorText() + "\r\n", SystemErrorText(run.Error()));
    else
        EXPECT_EQ(run.ErrorText(), "the journal folder " + journal.Folder() + c.reason);
    EXPECT_FALSE(run.IsOpen());
    makeMoves(run, {{"a", "b"}});
    run.Close();
    EXPECT_TRUE(dir.Exists("f/b"));
    EXPECT_TRUE(journal.History().empty());
    const TUndoReport undo = journal.UndoLast(folder());
    EXPECT_EQ(undo.Status, c.undo);
    if (!c.reason.empty()) {
        EXPECT_EQ(undo.Reason, run.ErrorText());
        EXPECT_EQ(journal.Trust().Folder, run.ErrorText());
        EXPECT_FALSE(journal.LastUndoable(folder()));
    }
}

// A run as another user planted it: well formed, naming a file of the victim's folder.
void plantRun(const std::string& path, const std::string& folder)
{
    std::string records;
    AppendBegin(records, 1, 1, 1, folder);
    AppendMove(records, 0, {}, "planted", "a");
    writeBytes(path, records);
}

const UnwritableCase unwritableCases[] = {
    {"a file stands where its folder goes",
     [](const TempFolder& d) { d.AddFile("state", "not a folder"); }, "",
     TUndoReport::TStatus::NothingToUndo},
    {"its folder is read-only",
     [](const TempFolder& d) {
         d.AddFolder("state/quorvix");
         ASSERT_TRUE(GiveToNobody(d / "state"));
         chmod((d / "state/quorvix").c_str(), 0500);
     },
     "", TUndoReport::TStatus::NothingToUndo},
    {"its folder can be written by others",
     [](const TempFolder& d) {
         d.AddFolder("state/quorvix");
         ASSERT_TRUE(GiveToNobody(d / "state"));
         chmod((d / "state/quorvix").c_str(), 0777);
         plantRun(d / "state/quorvix/1-1-1.run", d / "f");
     },
     " can be written by others", TUndoReport::TStatus::Untrusted},
    {"its folder is a link to a folder of another user's runs",
     [](const TempFolder& d) {
         d.AddFolder("state");
         ASSERT_TRUE(GiveToNobody(d / "state"));
         d.AddFolder("theirs");
         plantRun(d / "theirs/1-1-1.run", d / "f");
         ASSERT_EQ(symlink((d / "theirs").c_str(), (d / "state/quorvix").c_str()), 0);
     },
     " is a symbolic link", TUndoReport::TStatus::Untrusted},
    {"its folder is another user's",
     [](const TempFolder& d) {
         d.AddFolder("state/quorvix");
         ASSERT_TRUE(GiveToNobody(d / "state"));
         ASSERT_EQ(chown((d / "state/quorvix").c_str(), 0, 0), 0);
         chmod((d / "state/quorvix").c_str(), 0755);
     },
     " belongs to another user", TUndoReport::TStatus::Untrusted, true},
};

INSTANTIATE_TEST_SUITE_P(Journal, UnwritableJournal, ::testing::ValuesIn(unwritableCases));

// Three runs; the middle one's file is damaged. What is left of it still undoes, the runs
// around it undo whole, and the damage is told on standard error.
struct DamageCase {
    const char* label;
    std::function<std::string(const std::string& file, const TScan& records)> damage;
    std::set<std::string> stayRenamed; // names of the middle run that do not come back
};

void PrintTo(const DamageCase& c, std::ostream* os)
{
    *os << c.label;
}

// The file with one byte of its record at index flipped.
std::string flipIn(std::string file, const TScan& scan, std::size_t index)
{
    const std::size_t at = scan.Records.at(index).Offset + 14;
    file[at] = char(file[at] ^ 0x40);
    return file;
}

const DamageCase damageCases[] = {
    {"a byte of a move flipped", // records: begin, move 0, move 1, move 2, outcomes..., end
     [](const std::string& f, const TScan& s) { return flipIn(f, s, 2); },
     {"c2"}},
    {"cut inside its last record",
     [](const std::string& f, const TScan&) { return f.substr(0, f.size() - 3); },
     {}},
    {"cut inside its plan",
     [](const std::string& f, const TScan& s) { return f.substr(0, s.Records[3].Offset + 5); },
     {"d2"}},
    {"stray bytes between records",
     [](const std::string& f, const TScan& s) {
         std::string g = f;
         g.insert(s.Records[2].Offset, "QvJr\x05\x00\x00\x00garbage and more");
         return g;
     },
     {}},
    {"its begin damaged: the end tells its folder",
     [](const std::string& f, const TScan& s) { return flipIn(f, s, 0); },
     {}},
    {"its begin, the plan's end that repeats it, and its end damaged",
     [](const std::string& f, const TScan& s) {
         std::string g = f;
         for (std::size_t i = 0; i < s.Records.size(); ++i) {
             const auto type = TRecordType(s.Records[i].Payload[0]);
             if (type == TRecordType::Begin || type == TRecordType::End)
                 g = flipIn(g, s, i);
         }
         return g;
     },
     {"b2", "c2", "d2"}},
    {"nothing but noise",
     [](const std::string& f, const TScan&) { return std::string(f.size(), '\x5a'); },
     {"b2", "c2", "d2"}},
};

class DamagedRun : public JournalTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedRun, IsSkippedAndTheRunsAroundItStillUndo)
{
    const DamageCase& c = GetParam();
    for (const char* name : {"a", "b", "c", "d", "e"})
        addFile(name, std::string("content of ") + name);
    const FolderState before = state();
    runMoves({{"a", "a2"}});
    runMoves({{"b", "b2"}, {"c", "c2"}, {"d", "d2"}});
    runMoves({{"e", "e2"}});
    const std::string middle = runPath(journal.History()[1].Id);
    const std::string file = readBytes(middle);
    writeBytes(middle, c.damage(file, ScanRecords(file)));

    ::testing::internal::CaptureStderr();
    while (journal.UndoLast(folder()).Status == TUndoReport::TStatus::Undone) {
    }
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("rename journal"), std::string::npos) << warnings;

    FolderState expected = before;
    for (const std::string& renamed : c.stayRenamed) {
        const std::string old = renamed.substr(0, 1);
        expected[renamed] = expected.at(old);
        expected.erase(old);
    }
    EXPECT_EQ(state(), expected);
}

INSTANTIATE_TEST_SUITE_P(Journal, DamagedRun, ::testing::ValuesIn(damageCases));

// The moves whose records hold byte at of the file: none for the run's own records.
std::set<std::uint32_t> movesTouched(const TScan& scan, std::size_t at)
{
    std::set<std::uint32_t> moves;
    for (const TFramedRecord& r : scan.Records) {
        if (at < r.Offset || at >= r.Offset + RecordHeaderSize + r.Payload.size())
            continue;
        TRecordReader reader(r.Payload);
        const TRecordType type = reader.Type();
        const std::uint32_t index = reader.U32();
        if (type == TRecordType::Planned || type == TRecordType::Move ||
            type == TRecordType::Outcome)
            moves.insert(index);
        if (type == TRecordType::Identities)
            for (std::uint32_t i = 0, n = reader.U32(); i < n; ++i)
                moves.insert(index + i);
    }
    return moves;
}

// Every move of the clean run but the touched ones reads back as it was written: names and
// file, so the undo moves it back.
void expectAllButTouched(const TRunFile& clean, const TRunFile& damaged,
                         const std::set<std::uint32_t>& touched, const std::string& where)
{
    ASSERT_TRUE(damaged.Known) << where;
    EXPECT_EQ(damaged.Folder, clean.Folder) << where;
    EXPECT_EQ(damaged.TimeNs, clean.TimeNs) << where;
    for (const auto& [index, m] : clean.Moves) {
        if (touched.count(index))
            continue;
        const auto found = damaged.Moves.find(index);
        ASSERT_TRUE(found != damaged.Moves.end() && found->second.Present) << where << index;
        const TRunMove& d = found->second;
        ASSERT_TRUE(d.OldName == m.OldName && d.NewName == m.NewName &&
                    d.Identity.Inode == m.Identity.Inode && d.Identity.Device == m.Identity.Device)
            << where << ", move " << index;
    }
}

// One damaged byte, or a cut, costs the undo the moves of the records it touches and no
// others, in a large run (its files named in records of their own) whole or cut off before
// its end: the begin record and the plan's end repeat each other.
TEST_F(JournalTest, AFlippedByteOrACutLosesOnlyTheMovesOfTheRecordsItTouches)
{
    const std::size_t n = 200;
    std::vector<TPlannedMove> moves;
    for (std::size_t i = 0; i < n; ++i) {
        addFile("a" + std::to_string(i), std::to_string(i));
        moves.push_back({"a" + std::to_string(i), "b" + std::to_string(i)});
    }
    runMoves(moves);
    const std::string path = runPath(journal.History()[0].Id);
    const std::string whole = readBytes(path);
    const TScan wholeScan = ScanRecords(whole);
    ASSERT_EQ(TRecordType(wholeScan.Records.back().Payload[0]), TRecordType::End);
    // As a run cut off after its plan leaves it.
    const std::string plan = whole.substr(0, wholeScan.Records.back().Offset);
    const TRunFile clean = ParseRun(whole);
    ASSERT_EQ(clean.Moves.size(), n);

    for (const std::string* file : {&whole, &plan}) {
        const TScan scan = ScanRecords(*file);
        for (std::size_t at = 0; at < file->size(); ++at) {
            std::string flipped = *file;
            flipped[at] = char(flipped[at] ^ 0x10);
            expectAllButTouched(clean, ParseRun(flipped), movesTouched(scan, at),
                                "byte " + std::to_string(at) + " flipped");
            if (HasFatalFailure())
                return;
        }
        // A cut keeps every record before it whole.
        for (std::size_t at = wholeScan.Records[1].Offset; at < file->size(); at += 7) {
            std::set<std::uint32_t> lost;
            for (const TFramedRecord& r : scan.Records)
                if (r.Offset + RecordHeaderSize + r.Payload.size() > at)
                    for (std::uint32_t m : movesTouched(scan, r.Offset))
                        lost.insert(m);
            expectAllButTouched(clean, ParseRun(file->substr(0, at)), lost,
                                "cut at " + std::to_string(at));
            if (HasFatalFailure())
                return;
        }
    }

    // And so the undo: the cut-off run with its begin damaged, and one file's identity lost.
    std::string damaged = plan;
    damaged[20] = char(damaged[20] ^ 1);
    const auto identities = std::find_if(
        wholeScan.Records.begin(), wholeScan.Records.end(), [](const TFramedRecord& r) {
            return TRecordType(r.Payload[0]) == TRecordType::Identities;
        });
    ASSERT_NE(identities, wholeScan.Records.end());
    const std::set<std::uint32_t> lostMoves = movesTouched(wholeScan, identities->Offset);
    ASSERT_EQ(lostMoves.size(), 1u);
    const std::size_t lostMove = *lostMoves.begin();
    damaged[identities->Offset + RecordHeaderSize + 20] ^= 1;
    writeBytes(path, damaged);
    ::testing::internal::CaptureStderr();
    const TUndoReport report = journal.UndoLast(folder());
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("damaged record"), std::string::npos) << warnings;
    EXPECT_EQ(report.Status, TUndoReport::TStatus::Undone);
    EXPECT_EQ(report.MovedBack(), n - 1);
    EXPECT_EQ(report.Refused(), 0u);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string expected = (i == lostMove ? "b" : "a") + std::to_string(i);
        ASSERT_EQ(dir.Read("f/" + expected), std::to_string(i)) << expected;
    }
}

// A run's file of any content reads in time in proportion to its size: noise, and noise full of
// marks whose lengths claim a large part of the file. The bound is far above the time it
// takes, so the test never flakes; before, such a file took half a minute.
TEST(RecordScan, ReadsAnyFileInTimeInProportionToItsSize)
{
    constexpr std::size_t size = 4u << 20;
    std::mt19937 random(7);
    std::string noise(size, '\0');
    for (char& c : noise)
        c = char(random());
    std::string marks = noise;
    for (std::size_t at = 0; at + 16 <= size; at += 16) {
        std::memcpy(&marks[at], "QvJr", 4);
        const std::uint32_t length = std::uint32_t(size - at - 12) & 0xFFFFF;
        for (int i = 0; i < 4; ++i)
            marks[at + 4 + i] = char((length >> (8 * i)) & 0xFF);
        marks[at + 12] = char(1 + at % 7); // a record type
    }
    for (const std::string* file : {&noise, &marks}) {
        const auto start = std::chrono::steady_clock::now();
        const TRunFile run = ParseRun(*file);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(run.Known);
        EXPECT_TRUE(run.Moves.empty());
        EXPECT_LT(took, std::chrono::seconds(5));
    }
}

// However a run's file is cut or scrambled, reading it never fails.
TEST_F(JournalTest, EveryCutAndEveryFlippedByteReadsWithoutFault)
{
    addFile("x", "X");
    addFile("y", "Y");
    runMoves({{"x", "y"}, {"x", "z"}, {"y", "x"}});
    const std::string file = readBytes(runPath(journal.History()[0].Id));
    for (std::size_t at = 0; at < file.size(); ++at) {
        ParseRun(file.substr(0, at));
        for (const char bit : {0x01, 0x80}) {
            std::string flipped = file;
            flipped[at] = char(flipped[at] ^ bit);
            const TRunFile run = ParseRun(flipped);
            EXPECT_FALSE(run.DamagedAt.empty()) << "byte " << at;
            EXPECT_LE(run.Moves.size(), 3u);
        }
    }
}

} // namespace

// The checksum is the standard CRC-32C, whichever way the processor reckons it: a journal
// written on one machine reads on another. Each case runs by the processor's instruction where
// it has one, and by the table that machines without it use.
class RecordChecksum : public ::testing::TestWithParam<bool> {
protected:
    RecordChecksum() { UseCrcTableOnly(GetParam()); }
    ~RecordChecksum() override { UseCrcTableOnly(false); }
};

TEST_P(RecordChecksum, IsTheStandardCrc32c)
{
    EXPECT_EQ(Crc32c("123456789"), 0xE3069283u);
    EXPECT_EQ(Crc32c(""), 0u);
    EXPECT_EQ(Crc32c(std::string(32, '\0')), 0x8A9136AAu);
    EXPECT_EQ(Crc32c(std::string(32, '\xFF')), 0x62A8AB43u);
    // Taken in pieces of every length, the same as at once.
    const std::string text = "The quick brown fox jumps over the lazy dog, twice over.";
    for (std::size_t cut = 0; cut <= text.size(); ++cut)
        EXPECT_EQ(Crc32c(std::string_view(text).substr(cut),
                         Crc32c(std::string_view(text).substr(0, cut))),
                  Crc32c(text))
            << cut;
    // And combined from the pieces' own checksums.
    for (std::size_t cut = 0; cut <= text.size(); ++cut)
        EXPECT_EQ(Crc32cCombine(Crc32c(std::string_view(text).substr(0, cut)),
                                Crc32c(std::string_view(text).substr(cut)), text.size() - cut),
                  Crc32c(text))
            << cut;
}

TEST_P(RecordChecksum, TheTableAndTheInstructionAgreeAtEveryLengthAndAlignment)
{
    std::mt19937 random(3);
    std::string data(300, '\0');
    for (char& c : data)
        c = char(random());
    for (std::size_t from = 0; from < 9; ++from)
        for (std::size_t size = 0; from + size <= data.size(); size += 1 + size / 8) {
            const std::string_view piece = std::string_view(data).substr(from, size);
            UseCrcTableOnly(true);
            const std::uint32_t byTable = Crc32c(piece, 0x1234u);
            UseCrcTableOnly(false);
            ASSERT_EQ(Crc32c(piece, 0x1234u), byTable) << from << " " << size;
        }
}

INSTANTIATE_TEST_SUITE_P(Journal, RecordChecksum, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ByTable" : "AsAvailable"; });
