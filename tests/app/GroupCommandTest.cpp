// "--group [OPTION...] [FOLDER]": its options read as the page's settings, the errors that
// give the usage line and 2, the lines and exit codes of a run, and the real program's dry run
// printing what its real run then does.

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "CarryOut.h"
#include "TestSupport.h"
#include "app/CommandLine.h"

namespace {

using cmdline::Action;
using cmdline::GroupOptions;
using Names = std::vector<std::string>;

const std::string groupUsage = "Usage: quorvix --group [OPTION...] [FOLDER]\n";

TEST(GroupCommand, ReadsEveryOptionAsThePageWouldHoldIt)
{
    // The value may follow as the next word or after "=", and an empty word counts as a value.
    // "--prefix=-x" gives a value that begins with a dash, and after "--" the word "-photos" is a
    // folder.
    const cmdline::Request r = cmdline::parse(
        {"--group", "--mask", "*.jpg;*.png", "--prefix=-x", "--suffix", "", "--start", "00042",
         "--zeros", "3", "--number-suffix", "_n", "--ext", "", "--dry-run", "--", "-photos"});
    ASSERT_EQ(r.action, Action::Group) << r.error;
    EXPECT_EQ(r.folder, "-photos");
    const GroupOptions& g = r.group;
    EXPECT_EQ(g.mask, "*.jpg;*.png");
    EXPECT_EQ(g.prefix, "-x");
    EXPECT_TRUE(g.keepName);
    EXPECT_EQ(g.suffix, "");
    EXPECT_EQ(g.start, "00042");
    EXPECT_EQ(g.zeros, 3);
    EXPECT_EQ(g.numberSuffix, "_n");
    // An empty extension is a request of its own and differs from nullopt, which the plain command
    // line further down gives when --ext is absent.
    EXPECT_EQ(g.ext, std::optional<std::string>(""));
    EXPECT_FALSE(g.onlyExt);
    EXPECT_TRUE(g.dryRun);

    // --group may also come after the folder. The other options keep their defaults, among them a
    // length of 0, which --zeros itself refuses to take.
    const cmdline::Request plain = cmdline::parse({"photos", "--group"});
    ASSERT_EQ(plain.action, Action::Group);
    EXPECT_EQ(plain.folder, "photos");
    EXPECT_EQ(plain.group.mask, "*.*");
    EXPECT_EQ(plain.group.start, "1");
    EXPECT_EQ(plain.group.zeros, 0);
    EXPECT_EQ(plain.group.ext, std::nullopt);
    EXPECT_FALSE(plain.group.dryRun);

    EXPECT_EQ(cmdline::parse({"--group", "--zeros", "05"}).group.zeros, 5);
    const cmdline::Request only = cmdline::parse({"--group", "--only-ext", "--ext", "bak"});
    ASSERT_EQ(only.action, Action::Group) << only.error;
    EXPECT_TRUE(only.group.onlyExt);
    EXPECT_FALSE(cmdline::parse({"--group", "--no-stem"}).group.keepName);
}

TEST(GroupCommand, EveryWrongCommandLineGivesItsReasonTheUsageLineAndTwo)
{
    // A row that leaves usage out expects the group usage line. Faults in the values of the group
    // options get that one; an unknown option, a second folder or a second action get the general
    // line, also when --group was given.
    struct Row {
        const char* name;
        Args args;
        std::string reason; // the first line on standard error, after "quorvix: "
        std::string usage = groupUsage;
    };
    // The limits are tried from both sides: a length of 0 or 6 is out of range where 5 is taken
    // above, and "two" is no number and gets another message. The first number has one to five
    // digits, so "00042" is read above but "123456", "-1" and an empty value are refused.
    const Row rows[] = {
        {"only the extension, no new one",
         {"--group", "--only-ext"},
         "No Change Filename and/or File Extension!"},
        {"length 0", {"--group", "--zeros", "0"}, "Seq. Number Length out of Range!"},
        {"length 6", {"--group", "--zeros=6"}, "Seq. Number Length out of Range!"},
        {"length 12", {"--group", "--zeros", "12"}, "Seq. Number Length out of Range!"},
        {"length not a number",
         {"--group", "--zeros", "two"},
         "the length must be a number: 'two'"},
        {"start not a number",
         {"--group", "--start", "-1"},
         "the first number must be one to five digits: '-1'"},
        {"start too long",
         {"--group", "--start", "123456"},
         "the first number must be one to five digits: '123456'"},
        {"start empty",
         {"--group", "--start", ""},
         "the first number must be one to five digits: ''"},
        {"value missing at the end", {"--group", "--prefix"}, "option '--prefix' needs a value"},
        {"value on a flag", {"--group", "--dry-run=yes"}, "option '--dry-run' takes no value"},
        {"suffix without the old name",
         {"--group", "--no-stem", "--suffix", "x"},
         "--suffix goes after the old name, which --no-stem leaves out"},
        {"unknown option",
         {"--group", "--prefx", "a"},
         "unknown option '--prefx'",
         "Usage: quorvix [OPTION] [FOLDER]\n"},
        {"a group option without --group",
         {"--prefix", "a"},
         "unknown option '--prefix'",
         "Usage: quorvix [OPTION] [FOLDER]\n"},
        {"two folders",
         {"--group", "a", "b"},
         "only one folder can be given: 'b'",
         "Usage: quorvix [OPTION] [FOLDER]\n"},
        {"with another action",
         {"--group", "--undo"},
         "only one option can be given: '--undo'",
         "Usage: quorvix [OPTION] [FOLDER]\n"},
        {"a folder that cannot be entered",
         {"--group", "--dry-run", "missing"},
         "cannot open the folder 'missing': No such file or directory"},
    };
    TempFolder dir;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Answer a = carryOut(row.args);
        EXPECT_EQ(a.exitCode, 2);
        EXPECT_EQ(a.out, "");
        EXPECT_EQ(a.err, "quorvix: " + row.reason + "\n" + row.usage);
    }
}

TEST(GroupCommand, TheHelpNamesEveryOptionWithAnExample)
{
    const std::string help = cmdline::helpText();
    EXPECT_NE(help.find("quorvix --group [OPTION...] [FOLDER]"), std::string::npos) << help;
    // The list comes from the program itself, so an option added there without a mention in the
    // help fails here with its name.
    for (const cmdline::GroupOption& o : cmdline::groupOptions())
        EXPECT_NE(help.find(o.name), std::string::npos) << o.name;
    EXPECT_NE(help.find("quorvix --group --prefix"), std::string::npos) << help;
}

struct RunRow {
    const char* name;
    Names files; // each holds its own name
    Args args;   // after --group, before the folder
    int exitCode;
    std::string out, err;
    // These must be written in the order that dir.Names gives, where "10.txt" comes before
    // "9.txt", because the two lists are compared item by item.
    Names after; // the folder afterwards
};

// The lines and exit codes of real runs, in the folder given or the current one.
TEST(GroupCommand, RenamesAsThePageWouldAndTellsEachFileOnItsOwnLine)
{
    const std::string taken = "Cannot create a file when that file already exists.";
    // The new name is prefix, old name, suffix, number and extension: a.jpg with prefix "x" and
    // length 2 becomes "x" + "a" + "01" + ".jpg". Numbers follow the text order of the list, so
    // with --start 9 the file 10.txt gets 9, 9.txt gets 10 and a.txt gets 11, and the first two
    // trade names. A file that keeps its name still uses up its number: p1.txt stays and x.txt
    // gets 2. In the printed lines a tab is written \x09, a backslash is doubled, and the accented
    // letter stays as it is.
    const RunRow rows[] = {
        {"numbered, in list order",
         {"b.jpg", "a.jpg", "c.txt"},
         {"--prefix", "x", "--zeros", "2"},
         0,
         "a.jpg -> xa01.jpg\nb.jpg -> xb02.jpg\nc.txt -> xc03.txt\n",
         "",
         {"xa01.jpg", "xb02.jpg", "xc03.txt"}},
        {"masks leave the other files alone",
         {"a.jpg", "b.txt", "c.JPG"},
         {"--mask", "*.jpg", "--ext", "png", "--only-ext"},
         0,
         "a.jpg -> a.png\nc.JPG -> c.png\n",
         "",
         {"a.png", "b.txt", "c.png"}},
        {"a swap, as the plan orders it",
         {"10.txt", "9.txt", "a.txt"},
         {"--no-stem", "--start", "9"},
         0,
         "10.txt -> 9.txt\n9.txt -> 10.txt\na.txt -> 11.txt\n",
         "",
         {"10.txt", "11.txt", "9.txt"}},
        {"a name held by a file the masks leave out",
         {"a.txt", "p1.jpg"},
         {"--mask", "*.txt", "--prefix", "p", "--no-stem", "--ext", "jpg"},
         1,
         "",
         "a.txt -> p1.jpg: " + taken + "\n",
         {"a.txt", "p1.jpg"}},
        {"a name that stays gets no line",
         {"p1.txt", "x.txt"},
         {"--prefix", "p", "--no-stem"},
         0,
         "x.txt -> p2.txt\n",
         "",
         {"p1.txt", "p2.txt"}},
        {"a dry run moves nothing",
         {"a.txt", "b.txt"},
         {"--prefix", "p", "--no-stem", "--dry-run"},
         0,
         "a.txt -> p1.txt\nb.txt -> p2.txt\n",
         "",
         {"a.txt", "b.txt"}},
        {"a name refused as the page refuses it",
         {"a.txt"},
         {"--suffix", "\t"},
         1,
         "",
         "a.txt -> a\\x091.txt: The filename, directory name, or volume label syntax is "
         "incorrect.\n",
         {"a.txt"}},
        {"control characters are escaped",
         {"a\tb.txt", "c\nd.txt"},
         {"--no-stem"},
         0,
         "a\\x09b.txt -> 1.txt\nc\\x0ad.txt -> 2.txt\n",
         "",
         {"1.txt", "2.txt"}},
        {"bytes that are not UTF-8 and C1 controls are escaped, other characters not",
         {"c\xff.txt", "d\xc2\x9b.txt", "\xc3\xa9\\.txt"},
         {"--suffix", "-"},
         0,
         "c\\xff.txt -> c\\xff-1.txt\nd\\xc2\\x9b.txt -> d\\xc2\\x9b-2.txt\n"
         "\xc3\xa9\\\\.txt -> \xc3\xa9\\\\-3.txt\n",
         "",
         {"c\xff-1.txt", "d\xc2\x9b-2.txt", "\xc3\xa9\\-3.txt"}},
        {"an empty folder", {}, {}, 0, "", "", {}},
    };
    for (const RunRow& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder dir;
        dir.AddFolder("photos");
        for (const std::string& f : row.files)
            dir.AddFile("photos/" + f, f);
        Args args = {"--group"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        args.push_back("photos");
        const Answer a = carryOut(args);
        EXPECT_EQ(a.exitCode, row.exitCode);
        EXPECT_EQ(a.out, row.out);
        EXPECT_EQ(a.err, row.err);
        Names after = dir.Names("photos");
        EXPECT_EQ(after, row.after);
    }
}

// The installed program as a terminal runs it, without any display: the dry run prints what
// the real run then does, and --undo gives every file its name back.
struct ProgramRun {
    int exitCode;
    std::string out, err;
};

ProgramRun runProgram(const TempFolder& dir, const std::string& args)
{
    // No folder is passed, so the shell first goes into dir. The two output files get names built
    // from StateHome() and not from dir, because the shell creates them before the program starts
    // and they would appear among the files to be listed and renamed.
    const std::string command =
        "cd '" + dir.Path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb '" +
        std::string(QUORVIX_BINARY) + "' " + args + " >'" + dir.StateHome() + "-out' 2>'" +
        dir.StateHome() + "-err' </dev/null";
    const int status = std::system(command.c_str());
    ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", ""};
    std::ifstream out(dir.StateHome() + "-out"), err(dir.StateHome() + "-err");
    // Reading up to a zero byte takes in the whole file, line breaks included, since the texts
    // hold no such byte.
    std::getline(out, run.out, '\0');
    std::getline(err, run.err, '\0');
    std::remove((dir.StateHome() + "-out").c_str());
    std::remove((dir.StateHome() + "-err").c_str());
    return run;
}

TEST(GroupCommandProgram, ADryRunPrintsWhatTheRunThenDoesAndUndoTakesItBack)
{
    TempFolder dir;
    // A ring, a name held by a file the masks leave out, and names a terminal cannot show.
    const Names files = {"10.txt", "9.txt", "holiday.jpg", "p11.jpg", "w\x01\xff.txt"};
    // Each file holds its old name, which later tells where a renamed file came from. The list is
    // also written in the order dir.Names gives, since the two are compared directly.
    for (const std::string& f : files)
        dir.AddFile(f, f);
    // The quotes keep the shell from expanding the stars and from ending the command at the
    // semicolon. The masks take four of the five files, numbered from 9: 10.txt gets 9, 9.txt gets
    // 10, holiday.jpg gets 11 and the w file 12. p11.jpg matches neither mask and stays in the way
    // of holiday.jpg.
    const std::string args = "--group --mask '*.txt;h*' --prefix p --no-stem --start 9";
    const ProgramRun dry = runProgram(dir, args + " --dry-run");
    EXPECT_EQ(dry.exitCode, 1);
    // This one is an ASSERT because the lines at the end cut a piece out of dry.out by find;
    // without the "w" part, substr would get npos and throw.
    ASSERT_EQ(dry.out.rfind("10.txt -> p9.txt\n9.txt -> p10.txt\nw\\x01", 0), 0u) << dry.out;
    EXPECT_EQ(dry.out.find('\x01'), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find("w\\x01\\xff.txt -> p12.txt\n"), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find(".txt -> p12.txt\n"), std::string::npos) << dry.out;
    EXPECT_EQ(dry.err, "holiday.jpg -> p11.jpg: Cannot create a file when that file already "
                       "exists.\n");
    EXPECT_EQ(dir.Names(), files);

    const ProgramRun run = runProgram(dir, args);
    EXPECT_EQ(run.exitCode, dry.exitCode);
    EXPECT_EQ(run.out, dry.out);
    EXPECT_EQ(run.err, dry.err);
    EXPECT_EQ(dir.Names(), (Names{"holiday.jpg", "p10.txt", "p11.jpg", "p12.txt", "p9.txt"}));
    // The content proves the move: p10.txt holds "9.txt", so it is the old 9.txt and not 10.txt
    // under a wrong name.
    EXPECT_EQ(dir.Read("p10.txt"), "9.txt");
    EXPECT_EQ(dir.Read("p12.txt"), "w\x01\xff.txt");

    // --undo writes each name as the run did.
    const ProgramRun undo = runProgram(dir, "--undo");
    EXPECT_EQ(undo.exitCode, 0) << undo.err;
    EXPECT_EQ(dir.Names(), files);
    EXPECT_EQ(dir.Read("9.txt"), "9.txt");
    // From the dry run's line the part between "w\x01" and " -> " is cut out, which is the old
    // name as printed, w\x01\xff.txt. The undo must print the same form after its own arrow.
    const std::string weird = dry.out.substr(dry.out.find("w\\x01"));
    const std::string weirdOld = weird.substr(0, weird.find(" -> "));
    EXPECT_NE(undo.out.find("p12.txt -> " + weirdOld + "\n"), std::string::npos) << undo.out;
}

} // namespace
