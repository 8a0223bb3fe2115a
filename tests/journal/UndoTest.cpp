// Undo: every move of a run goes back, newest first, each with the no-replace move and only
// for the file the run renamed; a run is undone once, also when two undos meet.

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "CutOffRun.h"
#include "JournalFixture.h"
#include "journal/RunFile.h"

namespace {

using Moves = std::vector<TPlannedMove>;

TEST_F(JournalTest, ChainAndSwapWithinOneRunComeBack)
{
    addFile("a", "A");
    addFile("b", "B");
    addFile("c", "C");
    const FolderState before = state();
    // b makes way for a, then a swap of a and c through a free name.
    runMoves({{"b", "b2"}, {"a", "b"}, {"b", "t"}, {"c", "b"}, {"t", "c"}});
    EXPECT_EQ(dir.Read("f/b2"), "B");
    EXPECT_EQ(dir.Read("f/b"), "C");
    EXPECT_EQ(dir.Read("f/c"), "A");

    const TUndoReport report = journal.UndoLast(folder());
    EXPECT_EQ(report.Status, TUndoReport::TStatus::Undone);
    EXPECT_EQ(report.MovedBack(), 5u);
    EXPECT_TRUE(report.Marked);
    EXPECT_EQ(state(), before);
    ASSERT_EQ(report.Moves.size(), 5u);
    EXPECT_EQ(report.Moves.front().NewName, "c") << "the newest move goes back first";
    // The moves back were made in the run's folder; the current folder is still the test's.
    EXPECT_EQ(std::filesystem::current_path(), dir.Path());
}

TEST_F(JournalTest, MovesThatFailedInTheRunAreNotMovedBack)
{
    addFile("a", "A");
    addFile("b", "B");
    const FolderState before = state();
    const std::vector<int> outcomes = runMoves({{"a", "b"}, {"a", "c"}});
    EXPECT_EQ(outcomes, (std::vector<int>{EEXIST, 0}));
    const TUndoReport report = journal.UndoLast(folder());
    EXPECT_EQ(report.MovedBack(), 1u);
    EXPECT_EQ(report.Refused(), 0u);
    EXPECT_EQ(state(), before);
}

TEST_F(JournalTest, NamesComeBackByteForByte)
{
    const std::vector<std::string> names = {
        "notes.",
        "solo ",
        "\xff\xfe invalid",
        "line\nbreak",
        std::string(255, 'x'),
        "stra\xc3\x9f"
        "e",
        "a.b.c",
    };
    Moves moves;
    for (std::size_t i = 0; i < names.size(); ++i) {
        addFile(names[i], "content " + std::to_string(i));
        moves.push_back({names[i], "renamed " + std::to_string(i) + "\t."});
    }
    const FolderState before = state();
    runMoves(moves);
    EXPECT_NE(state(), before);
    EXPECT_EQ(undoAll(), 1u);
    EXPECT_EQ(state(), before);
}

void writeFile(const std::string& path, const std::string& content)
{
    std::FILE* f = std::fopen(path.c_str(), "wx");
    ASSERT_NE(f, nullptr) << path;
    std::fputs(content.c_str(), f);
    std::fclose(f);
}

// How the folder is changed after the run, before the undo; the move of "x" is refused, the
// other two still go back.
struct RefusalCase {
    const char* label;
    void (*change)(const std::string& folder);
    TMoveBackResult result;
    DWORD error;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.label;
}

const RefusalCase refusalCases[] = {
    {"the new name holds another file",
     [](const std::string& f) {
         unlink((f + "/x2").c_str());
         writeFile(f + "/x2", "another");
     },
     TMoveBackResult::OtherFile, ERROR_ALREADY_EXISTS},
    {"the file was deleted", [](const std::string& f) { unlink((f + "/x2").c_str()); },
     TMoveBackResult::Missing, ERROR_FILE_NOT_FOUND},
    {"the old name is taken", [](const std::string& f) { writeFile(f + "/x", "newcomer"); },
     TMoveBackResult::OldNameTaken, ERROR_ALREADY_EXISTS},
};

class RefusedMoveBack : public JournalTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedMoveBack, IsListedAndTheRestGoBack)
{
    const RefusalCase& c = GetParam();
    addFile("w", "W");
    addFile("x", "X");
    addFile("y", "Y");
    runMoves({{"w", "w2"}, {"x", "x2"}, {"y", "y2"}});
    c.change(folder());
    const FolderState changed = state();

    const TUndoReport report = journal.UndoLast(folder());
    EXPECT_EQ(report.Status, TUndoReport::TStatus::Undone);
    ASSERT_EQ(report.Moves.size(), 3u);
    EXPECT_EQ(report.Moves[1].OldName, "x");
    EXPECT_EQ(report.Moves[1].NewName, "x2");
    EXPECT_EQ(report.Moves[1].Result, c.result);
    EXPECT_EQ(report.Moves[1].Error, c.error);
    EXPECT_FALSE(MoveBackReason(report.Moves[1]).empty());
    EXPECT_EQ(report.MovedBack(), 2u);
    EXPECT_EQ(dir.Read("f/w"), "W");
    EXPECT_EQ(dir.Read("f/y"), "Y");
    // Whatever stood in the way is just as it was.
    for (const std::string name : {"x", "x2"}) {
        if (changed.count(name)) {
            EXPECT_EQ(state().at(name), changed.at(name)) << name;
        }
    }
    EXPECT_TRUE(report.Marked);
    EXPECT_EQ(journal.UndoLast(folder()).Status, TUndoReport::TStatus::NothingToUndo);
}

INSTANTIATE_TEST_SUITE_P(Journal, RefusedMoveBack, ::testing::ValuesIn(refusalCases));

TEST_F(JournalTest, AFolderThatIsGoneRefusesEveryMoveAndTheRunStaysToBeUndone)
{
    addFile("a", "A");
    addFile("b", "B");
    const FolderState before = state();
    runMoves({{"a", "a2"}, {"b", "b2"}});
    ASSERT_EQ(rename(folder().c_str(), (dir / "away").c_str()), 0);

    const TUndoReport gone = journal.UndoLast(folder());
    EXPECT_EQ(gone.Status, TUndoReport::TStatus::Undone);
    ASSERT_EQ(gone.Moves.size(), 2u);
    for (const TMoveBack& m : gone.Moves) {
        EXPECT_EQ(m.Result, TMoveBackResult::FolderGone);
        EXPECT_EQ(MoveBackReason(m), "The system cannot find the path specified.");
    }
    EXPECT_FALSE(gone.Marked) << "nothing changed, so the undo can be tried again";

    ASSERT_EQ(rename((dir / "away").c_str(), folder().c_str()), 0);
    const TUndoReport back = journal.UndoLast(folder());
    EXPECT_EQ(back.MovedBack(), 2u);
    EXPECT_EQ(state(), before);
}

// Every name and path under the test's folder with the file it names, links not followed.
std::map<std::string, std::uint64_t> everything(const std::string& top)
{
    std::map<std::string, std::uint64_t> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(top)) {
        struct stat st {};
        lstat(e.path().c_str(), &st);
        names[e.path().string().substr(top.size())] = st.st_ino;
    }
    return names;
}

// A run's file whose records are whole but name what no rename of the program names: a path
// instead of an entry, or another folder than the run's. The undo passes over them with the
// damage warning and moves nothing outside the run's folder; the run's sound move goes back.
struct CraftedCase {
    const char* label;
    const char* folder; // the run's folder in its begin record, under the test's folder
    std::string oldName, newName;
    const char* file;      // the file whose identity the record holds, under the test's folder
    const char* endFolder; // the folder its end record names; null: the same
    bool damaged = true;   // read as damage, and told so
};

void PrintTo(const CraftedCase& c, std::ostream* os)
{
    *os << c.label;
}

class CraftedRecord : public JournalTest, public ::testing::WithParamInterface<CraftedCase> {};

TEST_P(CraftedRecord, IsPassedOverAndNothingLeavesTheFolder)
{
    const CraftedCase& c = GetParam();
    addFile("x", "X");
    addFile("good2", "G");
    dir.AddFile("elsewhere/victim", "V");
    ASSERT_EQ(symlink("../elsewhere", in("sub").c_str()), 0);
    ASSERT_EQ(symlink("f", (dir / "flink").c_str()), 0);
    const auto identity = [&](const std::string& path) {
        struct stat st {};
        lstat(path.c_str(), &st);
        return TFileIdentity{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), 0};
    };
    const std::string runFolder = dir / c.folder;
    const std::uint64_t began = (std::uint64_t(time(nullptr)) + 5) * 1'000'000'000u;
    std::string records;
    AppendBegin(records, began, 1, 2, runFolder);
    AppendMove(records, 0, identity(in("good2")), "good", "good2");
    AppendMove(records, 1, identity(dir / c.file), c.oldName, c.newName);
    AppendEnd(records, began, 1, 2, c.endFolder ? dir / c.endFolder : runFolder, 2, 0);
    journal.Compact(); // makes no folder: the run is written by hand
    TJournalRun made;  // the journal's folder, as a run makes it
    ASSERT_TRUE(made.Open(journal, folder(), {{"none", "none2"}}));
    made.Moved(0, ERROR_FILE_NOT_FOUND);
    made.Close();
    // Damage is told once per run and place: each case a run of its own.
    static int crafted = 0;
    const std::string id = "0000000000000000000" + std::to_string(++crafted % 10) + "-1-1";
    const std::string path = runPath(id);
    {
        std::FILE* f = std::fopen(path.c_str(), "wx");
        ASSERT_NE(f, nullptr);
        std::fwrite(records.data(), 1, records.size(), f);
        std::fclose(f);
        chmod(path.c_str(), 0600);
    }
    auto before = everything(dir.Path());
    before.erase("/state/quorvix/" + id + ".run");
    const bool sound = std::string(c.folder) == "f" && !c.endFolder;

    ::testing::internal::CaptureStderr();
    for (const std::string& where : {folder(), dir / "elsewhere", runFolder})
        while (journal.UndoLast(where).Status == TUndoReport::TStatus::Undone) {
        }
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    if (c.damaged) {
        EXPECT_NE(warnings.find("rename journal"), std::string::npos) << warnings;
    }

    auto after = everything(dir.Path());
    after.erase("/state/quorvix/" + id + ".run");
    if (sound) {
        // The sound move of the run went back.
        EXPECT_EQ(after.at("/f/good"), before.at("/f/good2"));
        after["/f/good2"] = after.at("/f/good");
        after.erase("/f/good");
    }
    EXPECT_EQ(after, before);
}

const CraftedCase craftedCases[] = {
    {"an old name out of the folder", "f", "../escaped", "x", "f/x", nullptr},
    {"an old name through a link in the folder", "f", "sub/inner", "x", "f/x", nullptr},
    {"an absolute old name", "f", "/tmp/quorvix-escaped", "x", "f/x", nullptr},
    {"a new name through a link in the folder", "f", "y", "sub/victim", "elsewhere/victim",
     nullptr},
    {"the folder's parent as the new name", "f", "y", "..", ".", nullptr},
    {"the folder itself as the old name", "f", ".", "x", "f/x", nullptr},
    {"an empty old name", "f", "", "x", "f/x", nullptr},
    {"a name with a NUL in it", "f", std::string("y\0z", 3), "x", "f/x", nullptr},
    {"a folder with a step back", "f/../elsewhere", "y", "victim", "elsewhere/victim", nullptr},
    {"a folder through a link", "flink", "y", "x", "f/x", nullptr, false},
    {"an end that names another folder", "f", "y", "x", "f/x", "elsewhere"},
};

INSTANTIATE_TEST_SUITE_P(Journal, CraftedRecord, ::testing::ValuesIn(craftedCases));

// A run's file that the journal did not write: a link to a document of the user's, a second
// name of one, something other than a file, another user's, or one that others may write.
// It is never read nor written: the undo finds nothing to undo, the document is as it was,
// and Trust names the file. Run as root, the test acts as an unprivileged user.
struct ForeignRunCase {
    const char* label;
    void (*make)(const std::string& run, const std::string& document);
    const char* reason;
    bool needsAnotherUser = false;
};

void PrintTo(const ForeignRunCase& c, std::ostream* os)
{
    *os << c.label;
}

class ForeignRunFile : public JournalTest, public ::testing::WithParamInterface<ForeignRunCase> {};

TEST_P(ForeignRunFile, IsNeverReadNorWritten)
{
    const ForeignRunCase& c = GetParam();
    if (c.needsAnotherUser && geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    addFile("a", "A");
    ASSERT_TRUE(GiveToNobody(dir.Path()));
    std::string path;
    {
        AsNobody nobody;
        if (nobody.Failed())
            GTEST_SKIP() << "cannot act as another user";
        runMoves({{"a", "b"}});
        path = runPath(journal.History()[0].Id);
    }
    const std::string document = dir / "document";
    c.make(path, document);
    std::string documentBefore;
    if (std::FILE* f = std::fopen(document.c_str(), "rb")) {
        char buf[4096];
        documentBefore.append(buf, std::fread(buf, 1, sizeof buf, f));
        std::fclose(f);
    }

    AsNobody nobody;
    EXPECT_EQ(journal.UndoLast(folder()).Status, TUndoReport::TStatus::NothingToUndo);
    EXPECT_TRUE(journal.History().empty());
    EXPECT_FALSE(journal.LastUndoable(folder()));
    EXPECT_TRUE(dir.Exists("f/b"));
    const TJournalTrust trust = journal.Trust();
    EXPECT_TRUE(trust.Folder.empty());
    EXPECT_EQ(trust.Runs, (std::vector<std::string>{"the journal's run file " + path + c.reason}));
    journal.Compact(0);
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << "compaction leaves it alone too";
    if (!documentBefore.empty()) {
        EXPECT_EQ(dir.Read("document"), documentBefore);
    }
}

const ForeignRunCase foreignRunCases[] = {
    {"a link to a document",
     [](const std::string& run, const std::string& document) {
         ASSERT_EQ(rename(run.c_str(), document.c_str()), 0);
         ASSERT_EQ(symlink(document.c_str(), run.c_str()), 0);
     },
     " is a symbolic link"},
    {"a second name of a document",
     [](const std::string& run, const std::string& document) {
         ASSERT_EQ(link(run.c_str(), document.c_str()), 0);
     },
     " is another file's name as well"},
    {"a pipe",
     [](const std::string& run, const std::string&) {
         unlink(run.c_str());
         ASSERT_EQ(mkfifo(run.c_str(), 0600), 0);
         if (geteuid() == 0) {
             ASSERT_EQ(lchown(run.c_str(), AsNobody::Uid, AsNobody::Uid), 0);
         }
     },
     " is not a plain file"},
    {"writable by others",
     [](const std::string& run, const std::string&) { chmod(run.c_str(), 0666); },
     " can be written by others"},
    {"another user's",
     [](const std::string& run, const std::string&) { ASSERT_EQ(chown(run.c_str(), 0, 0), 0); },
     " belongs to another user", true},
};

INSTANTIATE_TEST_SUITE_P(Journal, ForeignRunFile, ::testing::ValuesIn(foreignRunCases));

// A file deleted after the run and another made at its new name on the same inode number is not
// the renamed file: born after the run began, it stays where it is, in a run of any size (a
// large run records inode numbers alone).
class FreedInode : public JournalTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FreedInode, IsNotTakenForTheRenamedFile)
{
    const std::size_t n = GetParam();
    Moves moves;
    for (std::size_t i = 0; i < n; ++i) {
        addFile("a" + std::to_string(i), std::to_string(i));
        moves.push_back({"a" + std::to_string(i), "b" + std::to_string(i)});
    }
    runMoves(moves);
    struct statx sx {};
    ASSERT_EQ(statx(AT_FDCWD, in("b0").c_str(), 0, STATX_BTIME, &sx), 0);
    if (!(sx.stx_mask & STATX_BTIME))
        GTEST_SKIP() << "the file system keeps no birth times";
    // The file system's clock moves in ticks: the new file is born a tick after the run.
    usleep(20'000);
    // Another process may take the freed number first: then the next file is tried. The files
    // tried before are gone, and the undo says so.
    std::size_t victim = 0;
    bool reused = false;
    std::vector<std::string> made;
    for (; victim < std::min<std::size_t>(n, 10) && !reused; ++victim) {
        const std::string renamed = in("b" + std::to_string(victim));
        struct stat st {};
        ASSERT_EQ(lstat(renamed.c_str(), &st), 0);
        const std::uint64_t inode = st.st_ino;
        ASSERT_EQ(unlink(renamed.c_str()), 0);
        for (int attempt = 0; attempt < 500 && !reused; ++attempt) {
            const std::string name = dir / ("new" + std::to_string(made.size()));
            const int fd = open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
            ASSERT_GE(fd, 0);
            fstat(fd, &st);
            close(fd);
            if (st.st_ino == inode) {
                ASSERT_EQ(rename(name.c_str(), renamed.c_str()), 0);
                reused = true;
            } else {
                made.push_back(name);
            }
        }
    }
    for (const std::string& name : made)
        unlink(name.c_str());
    if (!reused)
        GTEST_SKIP() << "the file system never gave an inode number out again";
    const std::size_t reborn = victim - 1;

    const TUndoReport report = journal.UndoLast(folder());
    EXPECT_EQ(report.Status, TUndoReport::TStatus::Undone);
    EXPECT_EQ(report.MovedBack(), n - victim);
    ASSERT_EQ(report.Refused(), victim);
    for (const TMoveBack& m : report.Moves) {
        if (m.Result == TMoveBackResult::MovedBack)
            continue;
        EXPECT_EQ(m.Result, m.NewName == "b" + std::to_string(reborn) ? TMoveBackResult::OtherFile
                                                                      : TMoveBackResult::Missing)
            << m.NewName;
    }
    EXPECT_TRUE(dir.Exists("f/b" + std::to_string(reborn)));
    EXPECT_FALSE(dir.Exists("f/a" + std::to_string(reborn)));
}

INSTANTIATE_TEST_SUITE_P(Journal, FreedInode, ::testing::Values(1, 200));

// A folder deeper than the kernel takes a path at once: the run knows its files, and the undo
// reaches the folder step by step.
TEST_F(JournalTest, ARunDeeperThanAPathCanReachUndoes)
{
    std::string deep = folder();
    int at = open(deep.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(at, 0);
    while (deep.size() <= PATH_MAX + 100) {
        const std::string step(200, 'd');
        ASSERT_EQ(mkdirat(at, step.c_str(), 0755), 0);
        const int next = openat(at, step.c_str(), O_RDONLY | O_DIRECTORY);
        close(at);
        at = next;
        ASSERT_GE(at, 0);
        deep += "/" + step;
    }
    close(openat(at, "a", O_CREAT | O_WRONLY, 0644));
    {
        TJournalRun run;
        ASSERT_TRUE(run.Open(journal, deep, {{"a", "b"}})) << run.ErrorText();
        run.Moved(0, renameat2(at, "a", at, "b", RENAME_NOREPLACE) == 0 ? 0 : 183);
    }
    const TUndoReport report = journal.UndoLast(deep);
    EXPECT_EQ(report.Status, TUndoReport::TStatus::Undone);
    EXPECT_EQ(report.MovedBack(), 1u);
    struct stat st {};
    EXPECT_EQ(fstatat(at, "a", &st, 0), 0);
    close(at);
    std::filesystem::remove_all(folder() + "/" + std::string(200, 'd'));
}

TEST_F(JournalTest, ARunIsUndoneOnce)
{
    addFile("a", "A");
    runMoves({{"a", "b"}});
    const std::string id = journal.LastUndoable(folder())->Id;
    EXPECT_EQ(journal.Undo(id).Status, TUndoReport::TStatus::Undone);
    // The same name given again by hand: a second undo would take it away.
    ASSERT_EQ(rename(in("a").c_str(), in("b").c_str()), 0);
    EXPECT_EQ(journal.Undo(id).Status, TUndoReport::TStatus::AlreadyUndone);
    EXPECT_EQ(journal.UndoLast(folder()).Status, TUndoReport::TStatus::NothingToUndo);
    EXPECT_TRUE(dir.Exists("f/b"));
}

// A run is cut off after k of its moves: the child process that runs it stops itself dead,
// so neither the outcomes it still held nor the end of the run reach the journal.
class CutOffRun : public JournalTest, public ::testing::WithParamInterface<int> {};

TEST_P(CutOffRun, UndoRevertsEveryMoveThatTookPlace)
{
    const int k = GetParam();
    constexpr int n = 6;
    Moves moves;
    for (int i = 0; i < n; ++i) {
        addFile("f" + std::to_string(i), "content " + std::to_string(i));
        moves.push_back({"f" + std::to_string(i), "g" + std::to_string(i)});
    }
    // The last two make a chain: f4 goes to f5's old name once f5 has moved.
    moves[5] = {"f5", "h5"};
    moves[4] = {"f4", "f5"};
    std::swap(moves[4], moves[5]);
    // A run before it, which the undo reaches when the cut-off one moved nothing.
    addFile("early", "E");
    runMoves({{"early", "early2"}});
    const std::string early = journal.History()[0].Id;
    FolderState before = state();
    before["early"] = before.at("early2");
    before.erase("early2");

    ASSERT_TRUE(RunCutOffAfter(k, [&] {
        TJournalRun run;
        if (!run.Open(journal, folder(), moves))
            return;
        if (k == 0)
            raise(SIGKILL);
        makeMoves(run, moves);
    }));

    const std::vector<TRunSummary> history = journal.History(folder());
    ASSERT_EQ(history.size(), 2u);
    EXPECT_FALSE(history[0].Finished);
    EXPECT_EQ(history[0].Files, std::size_t(k)) << "the disk tells how far the run came";
    const TUndoReport report = journal.UndoLast(folder());
    EXPECT_EQ(report.Status, TUndoReport::TStatus::Undone);
    EXPECT_EQ(report.Refused(), 0u);
    if (k == 0) {
        // Cut off before its first move, the run is no rename: the one before it is undone.
        EXPECT_EQ(report.RunId, early);
        EXPECT_EQ(report.MovedBack(), 1u);
    } else {
        EXPECT_EQ(report.MovedBack(), std::size_t(k));
        EXPECT_EQ(journal.UndoLast(folder()).RunId, early);
    }
    EXPECT_EQ(journal.UndoLast(folder()).Status, TUndoReport::TStatus::NothingToUndo);
    EXPECT_EQ(state(), before);
}

INSTANTIATE_TEST_SUITE_P(Journal, CutOffRun, ::testing::Values(0, 1, 3, 5, 6));

// A large run takes its files' identities from the folder's listing, read ahead of the plan
// where the program asks for it; a listing of another folder (here one holding the same names)
// must not serve. Either way the undo knows each file: a file put at one new name since is
// refused, the rest go back.
TEST_F(JournalTest, ALargeRunKnowsEveryFileAlsoWhenTheFolderWasListedAhead)
{
    constexpr int n = 300;
    dir.AddFolder("g");
    for (const char* listed : {"", "f", "g"}) {
        SCOPED_TRACE(std::string("listed ahead: ") + listed);
        Moves moves;
        for (int i = 0; i < n; ++i) {
            addFile("a" + std::to_string(i), std::to_string(i));
            if (*listed)
                writeFile(dir / ("g/a" + std::to_string(i)), "elsewhere");
            moves.push_back({"a" + std::to_string(i), "b" + std::to_string(i)});
        }
        TJournalRun run;
        if (*listed)
            run.ListFolderAhead(dir / listed, moves.size(), [&] {
                std::vector<std::string_view> names;
                for (const TPlannedMove& m : moves)
                    names.emplace_back(m.OldName);
                return names;
            });
        ASSERT_TRUE(run.Open(journal, folder(), moves)) << "error " << run.Error();
        makeMoves(run, moves);
        run.Close();
        // Made while b7 still stands, so it cannot take over b7's inode number.
        writeFile(in("other"), "another");
        ASSERT_EQ(rename(in("other").c_str(), in("b7").c_str()), 0);

        const TUndoReport report = journal.UndoLast(folder());
        EXPECT_EQ(report.Status, TUndoReport::TStatus::Undone);
        ASSERT_EQ(report.Moves.size(), std::size_t(n));
        EXPECT_EQ(report.Refused(), 1u);
        for (const auto& move : report.Moves) {
            if (move.NewName == "b7") {
                EXPECT_EQ(move.Result, TMoveBackResult::OtherFile);
            }
        }
        EXPECT_EQ(report.MovedBack(), std::size_t(n - 1));
        EXPECT_EQ(dir.Read("f/a8"), "8");
        for (const std::string& name : dir.Names("f"))
            unlink(in(name).c_str());
        for (const std::string& name : dir.Names("g"))
            unlink((dir / ("g/" + name)).c_str());
    }
}

// A folder listed ahead while the index of the run's names is slow in coming is read on into
// pieces of its own; the index takes them all, in order, so every file is known by its
// identity: a file put since at any of a dozen new names spread over the run is refused.
TEST_F(JournalTest, AListingReadOnWhileTheIndexIsMadeKnowsEveryFile)
{
    constexpr int n = 6000; // several pieces of the listing
    Moves moves;
    for (int i = 0; i < n; ++i) {
        addFile("a" + std::to_string(i), std::to_string(i));
        moves.push_back({"a" + std::to_string(i), "b" + std::to_string(i)});
    }
    TJournalRun run;
    run.ListFolderAhead(folder(), moves.size(), [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::vector<std::string_view> names;
        for (const TPlannedMove& m : moves)
            names.emplace_back(m.OldName);
        return names;
    });
    ASSERT_TRUE(run.Open(journal, folder(), moves)) << "error " << run.Error();
    // Every file was found in the listing, none asked for on its own.
    std::size_t listed = 0;
    for (std::size_t i = 0; i < moves.size(); ++i)
        listed += run.ListedType(i) == DT_REG ? 1 : 0;
    EXPECT_EQ(listed, moves.size());
    makeMoves(run, moves);
    run.Close();
    std::vector<std::string> replaced;
    for (int i = 250; i < n; i += 500) {
        const std::string name = "b" + std::to_string(i);
        writeFile(in("other"), "another");
        ASSERT_EQ(rename(in("other").c_str(), in(name).c_str()), 0);
        replaced.push_back(name);
    }

    const TUndoReport report = journal.UndoLast(folder());
    EXPECT_EQ(report.Status, TUndoReport::TStatus::Undone);
    ASSERT_EQ(report.Moves.size(), std::size_t(n));
    EXPECT_EQ(report.Refused(), replaced.size());
    for (const auto& move : report.Moves) {
        if (std::find(replaced.begin(), replaced.end(), move.NewName) != replaced.end()) {
            EXPECT_EQ(move.Result, TMoveBackResult::OtherFile) << move.NewName;
        }
    }
    EXPECT_EQ(report.MovedBack(), std::size_t(n) - replaced.size());
    EXPECT_EQ(dir.Read("f/a251"), "251");
}

// Moves given in another order than their names were listed ahead, with the place of each
// move's old name among those names told (rightly, or not at all fitting): either way each
// file is found in the listing, and the undo knows it.
TEST_F(JournalTest, MovesInAnotherOrderFindTheirFilesByThePlacesToldOrByName)
{
    constexpr int n = 400;
    for (const bool rightPlaces : {true, false}) {
        SCOPED_TRACE(rightPlaces ? "right places" : "wrong places");
        Moves moves;
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) {
            names.push_back("a" + std::to_string(i));
            addFile(names.back(), std::to_string(i));
        }
        // The last listed moves first.
        std::vector<std::size_t> places;
        for (int i = n - 1; i >= 0; --i) {
            moves.push_back({names[std::size_t(i)], "b" + std::to_string(i)});
            places.push_back(rightPlaces ? std::size_t(i) : std::size_t(n - 1 - i));
        }
        TJournalRun run;
        run.ListFolderAhead(folder(), moves.size(), [&] {
            return std::vector<std::string_view>(names.begin(), names.end());
        });
        run.NamesOfMoves(&places);
        ASSERT_TRUE(run.Open(journal, folder(), moves)) << "error " << run.Error();
        for (std::size_t i = 0; i < moves.size(); ++i)
            ASSERT_EQ(run.ListedType(i), DT_REG) << moves[i].OldName;
        makeMoves(run, moves);
        run.Close();
        writeFile(in("other"), "another");
        ASSERT_EQ(rename(in("other").c_str(), in("b7").c_str()), 0);

        const TUndoReport report = journal.UndoLast(folder());
        EXPECT_EQ(report.Refused(), 1u);
        EXPECT_EQ(report.MovedBack(), std::size_t(n - 1));
        EXPECT_EQ(dir.Read("f/a8"), "8");
        for (const std::string& name : dir.Names("f"))
            unlink(in(name).c_str());
    }
}

// A renumbering by one, moves told with the places of their names among those listed ahead:
// made from the free end it does not chain, made from the other end it does, whatever the
// places told of the names the moves give (right, wrong or none).
TEST_F(JournalTest, ARenumberingChainsOnlyWhenItsMovesWaitWhateverThePlacesTold)
{
    constexpr int n = 300;
    std::vector<std::string> names;
    for (int i = 1; i <= n; ++i) {
        names.push_back("p" + std::to_string(1000 + i));
        addFile(names.back(), names.back());
    }
    for (const bool fromFreeEnd : {true, false}) {
        for (const int told : {0, 1, 2}) { // right places, wrong places, none
            SCOPED_TRACE(std::to_string(fromFreeEnd) + " " + std::to_string(told));
            Moves moves;
            std::vector<std::size_t> places;
            std::vector<int> givenAt(names.size(), -1);
            for (int k = 0; k < n; ++k) {
                const int i = fromFreeEnd ? n - 1 - k : k;
                moves.push_back({names[std::size_t(i)], "p" + std::to_string(1001 + i + 1)});
                places.push_back(std::size_t(i));
                if (i + 1 < n)
                    givenAt[std::size_t(i)] = told == 0 ? i + 1 : told == 1 ? (i + 7) % n : -1;
            }
            TJournalRun run;
            run.ListFolderAhead(folder(), moves.size(), [&] {
                return std::vector<std::string_view>(names.begin(), names.end());
            });
            run.NamesOfMoves(&places, &givenAt);
            ASSERT_TRUE(run.Open(journal, folder(), moves)) << "error " << run.Error();
            EXPECT_EQ(run.Chains(), !fromFreeEnd);
            run.Close();
        }
    }
}

// A large run whose moves chain (a swap through a free name among hundreds of plain moves):
// the plan follows the names it gives, and the undo brings every file back to its name.
TEST_F(JournalTest, ALargeRunThatChainsComesBackExactly)
{
    constexpr int n = 300;
    Moves moves;
    for (int i = 0; i < n; ++i) {
        addFile("a" + std::to_string(i), std::to_string(i));
        moves.push_back({"a" + std::to_string(i), "b" + std::to_string(i)});
    }
    const FolderState before = state();
    // a5 and a6 swap by way of t, which no file has yet.
    moves[5] = {"a5", "t"};
    moves[6] = {"a6", "a5"};
    moves.insert(moves.begin() + 7, {"t", "a6"});
    const std::vector<int> outcomes = runMoves(moves);
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), 0), n + 1);
    EXPECT_EQ(dir.Read("f/a5"), "6");
    EXPECT_EQ(dir.Read("f/a6"), "5");

    const TUndoReport report = journal.UndoLast(folder());
    EXPECT_EQ(report.Status, TUndoReport::TStatus::Undone);
    EXPECT_EQ(report.Refused(), 0u);
    EXPECT_EQ(state(), before);
}

TEST_F(JournalTest, TwoUndosOfOneRunAtOnceUndoItOnce)
{
    constexpr int n = 2000;
    Moves moves;
    for (int i = 0; i < n; ++i) {
        addFile("a" + std::to_string(i), std::to_string(i));
        moves.push_back({"a" + std::to_string(i), "b" + std::to_string(i)});
    }
    const FolderState before = state();
    runMoves(moves);
    const std::string id = journal.LastUndoable(folder())->Id;

    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    pid_t children[2];
    for (pid_t& child : children) {
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(gate[1]);
            char c;
            // Both start when the gate closes: the read ends then, with a byte or none.
            if (read(gate[0], &c, 1) < 0) {
            }
            const TUndoReport report = journal.Undo(id);
            _exit(report.Status == TUndoReport::TStatus::Undone          ? 10
                  : report.Status == TUndoReport::TStatus::AlreadyUndone ? 11
                                                                         : 12);
        }
    }
    close(gate[0]);
    close(gate[1]);
    std::multiset<int> codes;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        codes.insert(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    EXPECT_EQ(codes, (std::multiset<int>{10, 11}));
    EXPECT_EQ(state(), before);
}

// Random folders of awkward names and random runs on them (collisions, chains, swaps), then
// every run undone newest first: the folder is the first one again, name for name, content for
// content, file for file. QUORVIX_JOURNAL_SEEDS=n runs n seeds.
std::string randomName(std::mt19937& rng)
{
    const std::string letters = "abAB";
    std::string stem(1 + rng() % 2, 'a');
    for (char& c : stem)
        c = letters[rng() % letters.size()];
    switch (rng() % 9) {
    case 0:
        return stem + ".";
    case 1:
        return stem + " ";
    case 2:
        return "\xff" + stem;
    case 3:
        return stem + "\nline";
    case 4:
        return std::string(200 + rng() % 50, 'n') + stem;
    case 5:
        return "stra\xc3\x9f" + stem;
    case 6:
        return stem + ".b.c";
    default:
        return stem;
    }
}

Moves randomRun(std::mt19937& rng, std::vector<std::string>& model)
{
    Moves moves;
    std::vector<std::string> freed;
    const int steps = 1 + int(rng() % 8);
    for (int s = 0; s < steps && !model.empty(); ++s) {
        const std::size_t pick = rng() % model.size();
        const std::string from = model[pick];
        std::string to;
        switch (rng() % 4) {
        case 0: // a name the folder may well hold already: the move is refused
            to = model[rng() % model.size()];
            break;
        case 1: // a name this run made free
            to = freed.empty() ? randomName(rng) : freed[rng() % freed.size()];
            break;
        case 2: { // a swap with another file through a free name
            const std::string other = model[rng() % model.size()];
            if (other == from)
                continue;
            const std::string temporary = "swap-" + std::to_string(rng());
            moves.push_back({from, temporary});
            moves.push_back({other, from});
            moves.push_back({temporary, other});
            std::swap(model[pick], *std::find(model.begin(), model.end(), other));
            continue;
        }
        default:
            to = randomName(rng);
        }
        moves.push_back({from, to});
        if (std::find(model.begin(), model.end(), to) == model.end()) {
            model[pick] = to;
            freed.push_back(from);
        }
    }
    return moves;
}

std::string shown(const std::string& name)
{
    std::string out;
    for (char c : name.substr(0, 14))
        out += (c == '\n') ? std::string("\\n") : std::string(1, c);
    return out;
}

TEST_F(JournalTest, RandomRunsUndoneNewestFirstGiveTheFirstFolderBack)
{
    const char* more = std::getenv("QUORVIX_JOURNAL_SEEDS");
    const unsigned seeds = more ? unsigned(std::strtoul(more, nullptr, 10)) : 25;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        std::vector<std::string> model;
        const int files = 3 + int(rng() % 10);
        for (int i = 0; i < files; ++i) {
            const std::string name = randomName(rng);
            if (std::find(model.begin(), model.end(), name) != model.end())
                continue;
            model.push_back(name);
            addFile(name, "file " + std::to_string(i) + " of seed " + std::to_string(seed));
        }
        const FolderState before = state();
        const int runs = 1 + int(rng() % 4);
        for (int r = 0; r < runs; ++r) {
            const Moves moves = randomRun(rng, model);
            const std::vector<int> outcomes = runMoves(moves);
            if (std::getenv("QUORVIX_JOURNAL_TRACE"))
                for (std::size_t i = 0; i < moves.size(); ++i)
                    std::printf("seed %u run %d: [%s] -> [%s]: %d\n", seed, r,
                                shown(moves[i].OldName).c_str(), shown(moves[i].NewName).c_str(),
                                outcomes[i]);
        }
        undoAll();
        ASSERT_EQ(state(), before);
        for (const std::string& name : dir.Names("f"))
            unlink(in(name).c_str());
    }
}

} // namespace

namespace {

// A run as a plan records one with rings: a plain move, then two rings of three, each begun by
// its first file going to a temporary name and ended by that file taking its new name last.
const Moves ringsRun = {
    {"x", "y"},     {"a", "tmp-a"}, {"c", "a"}, {"b", "c"},     {"tmp-a", "b"},
    {"d", "tmp-d"}, {"f", "d"},     {"e", "f"}, {"tmp-d", "e"},
};

} // namespace

// Cut off after each of its moves, the run is undone exactly, and the moves it never made (a
// ring's temporary name it never reached, a file still at its old name) are no refusal.
class CutOffRings : public JournalTest, public ::testing::WithParamInterface<int> {};

TEST_P(CutOffRings, UndoSaysNothingOfTheMovesThatNeverTookPlace)
{
    const int k = GetParam();
    for (const char* name : {"x", "a", "b", "c", "d", "e", "f"})
        addFile(name, name);
    const FolderState before = state();
    ASSERT_TRUE(RunCutOffAfter(k, [&] {
        TJournalRun run;
        if (run.Open(journal, folder(), ringsRun))
            makeMoves(run, ringsRun);
    }));
    ASSERT_NE(state(), before);

    const TUndoReport report = journal.UndoLast(folder());
    EXPECT_EQ(report.Status, TUndoReport::TStatus::Undone);
    for (const TMoveBack& m : report.Moves)
        EXPECT_EQ(m.Result, TMoveBackResult::MovedBack) << m.NewName << " -> " << m.OldName;
    EXPECT_EQ(report.MovedBack(), std::size_t(k)) << "every move that took place went back";
    EXPECT_TRUE(report.Marked);
    EXPECT_EQ(state(), before);
}

INSTANTIATE_TEST_SUITE_P(Journal, CutOffRings, ::testing::Range(1, int(ringsRun.size()) + 1));

// A move that did take place and cannot go back is still said, also in a run cut off inside a
// ring, and no other file is moved in its place.
TEST_F(JournalTest, ARefusalInsideACutOffRingIsStillSaid)
{
    for (const char* name : {"x", "a", "b", "c", "d", "e", "f"})
        addFile(name, name);
    // Cut off inside the first ring: a is at its temporary name, c at a's name.
    ASSERT_TRUE(RunCutOffAfter(3, [&] {
        TJournalRun run;
        if (run.Open(journal, folder(), ringsRun))
            makeMoves(run, ringsRun);
    }));
    // Someone else moves the file of the temporary name away, and puts another at c's old name.
    ASSERT_EQ(rename(in("tmp-a").c_str(), in("elsewhere").c_str()), 0);
    addFile("c", "newcomer");

    const TUndoReport report = journal.UndoLast(folder());
    EXPECT_EQ(report.Status, TUndoReport::TStatus::Undone);
    std::vector<std::string> refused;
    for (const TMoveBack& m : report.Moves)
        if (m.Result != TMoveBackResult::MovedBack)
            refused.push_back(m.NewName + " -> " + m.OldName + ": " + MoveBackReason(m));
    EXPECT_EQ(refused, (std::vector<std::string>{
                           "a -> c: Cannot create a file when that file already exists.",
                           "tmp-a -> a: The system cannot find the file specified.",
                       }));
    EXPECT_EQ(report.MovedBack(), 1u) << "only y went back";
    EXPECT_EQ(dir.Read("f/x"), "x");
    EXPECT_EQ(dir.Read("f/a"), "c");
    EXPECT_EQ(dir.Read("f/c"), "newcomer");
    EXPECT_EQ(dir.Read("f/elsewhere"), "a");
    EXPECT_EQ(dir.Read("f/b"), "b");
}

// The history and the undo count files: one that went by way of a temporary name counts once.
TEST_F(JournalTest, FilesOfSwapsAndRingsCountOnce)
{
    struct Row {
        const char* what;
        std::vector<std::string> files;
        Moves moves;
        std::size_t count;
    };
    const std::vector<Row> rows = {
        {"a swap", {"10", "9"}, {{"10", "t"}, {"9", "10"}, {"t", "9"}}, 2},
        {"a ring of three",
         {"10", "8", "9"},
         {{"10", "t"}, {"9", "10"}, {"8", "9"}, {"t", "8"}},
         3},
        {"a chain", {"1", "2"}, {{"2", "3"}, {"1", "2"}}, 2},
        {"a swap beside a plain move",
         {"p", "q", "z"},
         {{"z", "z2"}, {"p", "t"}, {"q", "p"}, {"t", "q"}},
         3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (const std::string& f : row.files)
            addFile(f, f);
        runMoves(row.moves);
        const std::vector<TRunSummary> history = journal.History(folder());
        ASSERT_FALSE(history.empty());
        EXPECT_EQ(history[0].Files, row.count);
        EXPECT_EQ(journal.FilesToMoveBack(history[0].Id), row.count);
        const TUndoReport report = journal.UndoLast(folder());
        EXPECT_EQ(report.Refused(), 0u);
        EXPECT_EQ(report.MovedBack(), row.moves.size()) << "each move goes back";
        for (const std::string& f : row.files)
            ASSERT_EQ(unlink(in(f).c_str()), 0);
    }
}
