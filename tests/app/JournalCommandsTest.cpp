// "--undo [FOLDER]" and "--history [FOLDER]": what they ask for, their lines and their exit
// codes, and the real program undoing a run that was cut off.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include <gtest/gtest.h>

#include "CarryOut.h"
#include "TestSupport.h"
#include "app/CommandLine.h"
#include "journal/Journal.h"

namespace {

using cmdline::Action;

// A run recorded as the window records one, each move made for real.
void recordedRun(const std::string& folder, const std::vector<TPlannedMove>& moves)
{
    TJournalRun run;
    // The journal gets the complete plan before the first file is touched. A failing ASSERT leaves
    // only this helper, not the test that called it.
    ASSERT_TRUE(run.Open(TJournal(), folder, moves));
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // RENAME_NOREPLACE makes the move fail when the new name is taken, so no file is
        // overwritten.
        const int moved = renameat2(AT_FDCWD, (folder + "/" + moves[i].OldName).c_str(), AT_FDCWD,
                                    (folder + "/" + moves[i].NewName).c_str(), RENAME_NOREPLACE);
        // The journal hears of each move by its index in the plan, straight after it was tried: 0
        // when it was made, a non-zero code when it failed.
        run.Moved(i, moved == 0 ? 0 : 183);
    }
}

TEST(JournalCommands, ParseWithAnOptionalFolder)
{
    struct Row {
        Args args;
        Action action;
        std::optional<std::string> folder;
    };
    // The folder may stand before or after the option. The last three rows are refused for two
    // folders, two actions at once and a value on an option that takes none, and then no folder is
    // reported either.
    const Row rows[] = {
        {{"--undo"}, Action::Undo, std::nullopt},
        {{"--undo", "photos"}, Action::Undo, "photos"},
        {{"photos", "--history"}, Action::History, "photos"},
        {{"--history"}, Action::History, std::nullopt},
        {{"--undo", "a", "b"}, Action::Usage, std::nullopt},
        {{"--undo", "--history"}, Action::Usage, std::nullopt},
        {{"--undo=photos"}, Action::Usage, std::nullopt},
    };
    for (const Row& row : rows) {
        // The rows carry no names, so the arguments themselves label a failure.
        SCOPED_TRACE(::testing::PrintToString(row.args));
        const cmdline::Request r = cmdline::parse(row.args);
        EXPECT_EQ(r.action, row.action);
        EXPECT_EQ(r.folder, row.folder);
    }
    const std::string help = cmdline::helpText();
    EXPECT_NE(help.find("--undo [FOLDER]"), std::string::npos) << help;
    EXPECT_NE(help.find("--history [FOLDER]"), std::string::npos) << help;
}

TEST(JournalCommands, UndoPrintsEachMoveBackAndExitsZeroThenOneWhenNothingIsLeft)
{
    TempFolder dir;
    dir.AddFile("a.txt", "A");
    // A line break is legal in a file name; it is here to show that the output still keeps each
    // move on one line.
    dir.AddFile("line\nbreak", "B");
    recordedRun(dir.Path(), {{"a.txt", "x1.txt"}, {"line\nbreak", "x2"}});

    const Answer history = carryOut({"--history"});
    EXPECT_EQ(history.exitCode, 0);
    EXPECT_NE(history.out.find("  " + dir.Path() + "  2 moves  not undone\n"), std::string::npos)
        << history.out;

    const Answer undo = carryOut({"--undo", dir.Path()});
    EXPECT_EQ(undo.exitCode, 0) << undo.err;
    // The moves go back last first. A plan such as a to x, then b to a, needs this: b must leave
    // the name a before x can return to it. The line break in the name is printed as the four
    // characters \x0a.
    EXPECT_EQ(undo.out, "x2 -> line\\x0abreak\nx1.txt -> a.txt\n");
    EXPECT_EQ(dir.Names(), (Args{"a.txt", "line\nbreak"}));

    // The folder "." must find the same run as the full path, now marked as undone.
    EXPECT_NE(carryOut({"--history", "."}).out.find("  2 moves  undone\n"), std::string::npos);
    const Answer again = carryOut({"--undo"});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.out, "");
    EXPECT_EQ(again.err, "quorvix: there is no rename to undo in " + dir.Path() + "\n");
}

TEST(JournalCommands, AMoveThatCannotGoBackIsSaidAndExitsOne)
{
    TempFolder dir;
    dir.AddFolder("photos");
    dir.AddFile("photos/a", "A");
    dir.AddFile("photos/b", "B");
    recordedRun(dir / "photos", {{"a", "a2"}, {"b", "b2"}});
    // The newcomer takes the old name after the run, so a2 has no free name to return to.
    dir.AddFile("photos/a", "newcomer");

    // One move goes back and one cannot: the first is printed as usual, the other goes to the
    // error text, and the single failure is enough for exit code 1. The newcomer's content must
    // survive.
    const Answer undo = carryOut({"--undo", "photos"});
    EXPECT_EQ(undo.exitCode, 1);
    EXPECT_EQ(undo.out, "b2 -> b\n");
    EXPECT_EQ(undo.err, "quorvix: a2 -> a: Cannot create a file when that file already exists.\n");
    EXPECT_EQ(dir.Read("photos/a"), "newcomer");
}

// A journal that is not the user's own is neither read nor written: --undo and --history say
// why and exit 2, and no file moves. A run file the journal did not write is named, passed over
// and never written to.
TEST(JournalCommands, AJournalNotTheUsersOwnIsSaidAndExitsTwo)
{
    struct Row {
        const char* label;
        void (*spoil)(const TempFolder& dir, const std::string& journal, const std::string& run);
        std::string said; // after "quorvix: ", with "<journal>" and "<run>" for the paths
    };
    const Row rows[] = {
        {"its folder can be written by others",
         [](const TempFolder&, const std::string& journal, const std::string&) {
             chmod(journal.c_str(), 0777);
         },
         "the journal folder <journal> can be written by others\n"},
        {"its folder is a link",
         [](const TempFolder& dir, const std::string& journal, const std::string&) {
             ASSERT_EQ(rename(journal.c_str(), (dir / "theirs").c_str()), 0);
             ASSERT_EQ(symlink((dir / "theirs").c_str(), journal.c_str()), 0);
         },
         "the journal folder <journal> is a symbolic link\n"},
        {"its run file is a link to a document",
         [](const TempFolder& dir, const std::string&, const std::string& run) {
             ASSERT_EQ(rename(run.c_str(), (dir / "document").c_str()), 0);
             ASSERT_EQ(symlink((dir / "document").c_str(), run.c_str()), 0);
         },
         "the journal's run file <run> is a symbolic link; it was passed over\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        TempFolder dir;
        dir.AddFile("a", "A");
        recordedRun(dir.Path(), {{"a", "b"}});
        const std::string journal = JournalFolder();
        const std::string run = journal + "/" + TJournal().History()[0].Id + ".run";
        row.spoil(dir, journal, run);
        const std::string document = dir.Exists("document") ? dir.Read("document") : "";
        std::string said = row.said;
        for (const auto& [from, to] :
             {std::pair<std::string, std::string>{"<journal>", journal}, {"<run>", run}})
            if (const std::size_t at = said.find(from); at != std::string::npos)
                said.replace(at, from.size(), to);

        const Answer history = carryOut({"--history"});
        EXPECT_EQ(history.exitCode, 2);
        EXPECT_EQ(history.out, "");
        EXPECT_EQ(history.err.substr(0, said.size() + 9), "quorvix: " + said);
        const Answer undo = carryOut({"--undo"});
        EXPECT_EQ(undo.exitCode, 2);
        EXPECT_EQ(undo.out, "");
        EXPECT_EQ(undo.err.substr(0, said.size() + 9), "quorvix: " + said);
        EXPECT_TRUE(dir.Exists("b"));
        EXPECT_FALSE(dir.Exists("a"));
        if (!document.empty()) {
            EXPECT_EQ(dir.Read("document"), document) << "nothing is written to it";
        }
    }
}

// --undo exits 0 only when it moved files back: a run cut off before its first move is no
// rename, a run whose every move back is refused stays to be undone, and files that have their
// old names already are said.
TEST(JournalCommands, NothingMovedBackIsNeverSuccess)
{
    TempFolder dir;
    dir.AddFile("a", "A");
    dir.AddFile("b", "B");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TJournalRun run;
        if (run.Open(TJournal(), dir.Path(), {{"a", "a2"}}))
            raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const Answer nothing = carryOut({"--undo"});
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_EQ(nothing.err, "quorvix: there is no rename to undo in " + dir.Path() + "\n");
    EXPECT_NE(carryOut({"--history"}).out.find("  0 moves  cut off\n"), std::string::npos);

    // The run before it is the one undone, once the way is clear.
    recordedRun(dir.Path(), {{"b", "b2"}});
    dir.AddFile("b", "newcomer");
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Answer refused = carryOut({"--undo"});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err,
                  "quorvix: b2 -> b: Cannot create a file when that file already exists.\n");
    }
    ASSERT_EQ(unlink((dir / "b").c_str()), 0);
    EXPECT_EQ(carryOut({"--undo"}).exitCode, 0);
    EXPECT_EQ(dir.Names(), (Args{"a", "b"}));

    // Renamed back by hand before the undo.
    recordedRun(dir.Path(), {{"a", "a3"}});
    ASSERT_EQ(rename((dir / "a3").c_str(), (dir / "a").c_str()), 0);
    const Answer already = carryOut({"--undo"});
    EXPECT_EQ(already.exitCode, 1);
    EXPECT_EQ(already.err, "quorvix: the files of the last rename in " + dir.Path() +
                               " have their old names already\n");
}

// The real program in a terminal: a run cut off by the program's death, then "--undo".
TEST(JournalCommands, TheProgramUndoesARunCutOffInTheFolderItStandsIn)
{
    TempFolder dir;
    for (const char* name : {"a", "b", "c"})
        dir.AddFile(name, name);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set after the fork, the hook exists only in the child. At the second move told to the
        // journal the child kills itself with SIGKILL, which runs no destructors and flushes no
        // buffers; c is therefore never moved.
        TJournalRun::AfterMove = [](std::size_t told) {
            if (told == 2)
                raise(SIGKILL);
        };
        recordedRun(dir.Path(), {{"a", "x"}, {"b", "y"}, {"c", "z"}});
        // Reached only when the kill did not happen. _exit keeps the child from running on into
        // the test runner's own exit work, and the parent's WIFSIGNALED check then fails.
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(dir.Names(), (Args{"c", "x", "y"}));

    // The output file lies in the state folder, because an extra file in the test folder would
    // upset the exact list of names below. The program inherits XDG_STATE_HOME from TempFolder and
    // so reads the journal the child wrote.
    const std::string command = "cd '" + dir.Path() + "' && env -u DISPLAY '" +
                                std::string(QUORVIX_BINARY) + "' --undo >'" + dir.StateHome() +
                                "/out' 2>&1";
    const int code = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(code));
    EXPECT_EQ(WEXITSTATUS(code), 0);
    EXPECT_EQ(dir.Names(), (Args{"a", "b", "c"}));
    EXPECT_EQ(dir.Read("a"), "a");
    // The exit code sits in the second byte of the wait status, hence the shift by 8. It must be
    // 1, as the only run is already undone.
    EXPECT_EQ(std::system(("cd '" + dir.Path() + "' && '" + std::string(QUORVIX_BINARY) +
                           "' --undo 2>/dev/null")
                              .c_str()) >>
                  8,
              1);
}

// A group run that renumbers a large folder by one (each new name held by the next file, and
// the list's text order making rings of the numbers) is cut off in the middle; the real
// program's --undo then gives every file its name back and says nothing but the moves back.
TEST(JournalCommands, AShiftByOneCutOffInTheMiddleIsUndoneWithoutAFalseRefusal)
{
    TempFolder dir;
    constexpr int n = 3000;
    for (int i = 1; i <= n; ++i)
        dir.AddFile("p" + std::to_string(i) + ".txt", std::to_string(i));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TJournalRun::AfterMove = [](std::size_t told) {
            if (told == n / 2)
                raise(SIGKILL);
        };
        carryOut({"--group", "--prefix", "p", "--no-stem", "--start", "2", dir.Path()});
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    int moved = 0;
    for (const std::string& name : dir.Names())
        moved += dir.Read(name) + ".txt" != name.substr(1);
    ASSERT_GT(moved, 0) << "the run was under way";

    const std::string out = dir.StateHome() + "/out", err = dir.StateHome() + "/err";
    const int code =
        std::system(("cd '" + dir.Path() + "' && env -u DISPLAY '" + std::string(QUORVIX_BINARY) +
                     "' --undo >'" + out + "' 2>'" + err + "'")
                        .c_str());
    ASSERT_TRUE(WIFEXITED(code));
    EXPECT_EQ(WEXITSTATUS(code), 0);
    std::ifstream errors(err);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(errors), {}), "");
    const Args names = dir.Names();
    ASSERT_EQ(names.size(), std::size_t(n));
    for (int i = 1; i <= n; ++i)
        ASSERT_EQ(dir.Read("p" + std::to_string(i) + ".txt"), std::to_string(i));
}

// --history says how many files a run moved: a file that went by way of a temporary name in a
// swap or a ring counts once.
TEST(JournalCommands, TheHistoryCountsTheFilesOfSwapsAndRings)
{
    struct Row {
        const char* what;
        Args files;
        std::vector<TPlannedMove> moves;
        const char* counted;
    };
    const std::vector<Row> rows = {
        {"a swap",
         {"10.txt", "9.txt"},
         {{"10.txt", "t.txt"}, {"9.txt", "10.txt"}, {"t.txt", "9.txt"}},
         "2 moves"},
        {"a ring of three",
         {"10.txt", "8.txt", "9.txt"},
         {{"10.txt", "t.txt"}, {"9.txt", "10.txt"}, {"8.txt", "9.txt"}, {"t.txt", "8.txt"}},
         "3 moves"},
        {"one file", {"a"}, {{"a", "b"}}, "1 move"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TempFolder dir;
        for (const std::string& f : row.files)
            dir.AddFile(f, f);
        recordedRun(dir.Path(), row.moves);
        const Answer history = carryOut({"--history", dir.Path()});
        EXPECT_NE(history.out.find("  " + dir.Path() + "  " + row.counted + "  not undone\n"),
                  std::string::npos)
            << history.out;
        const Answer undo = carryOut({"--undo", dir.Path()});
        EXPECT_EQ(undo.exitCode, 0) << undo.err;
        EXPECT_EQ(dir.Names(), row.files);
    }
}

} // namespace
