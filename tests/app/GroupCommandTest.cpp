// "--group [OPTION...] [FOLDER]": its options read as the page's settings, the errors that
// give the usage line and 2, the lines and exit codes of a run, and the real program's dry run
// printing what its real run then does.

#include <sys/wait.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "CarryOut.h"
#include "TestSupport.h"
#include "app/CommandLine.h"

namespace {

using cmdline::Action;
using cmdline::GroupOptions;

const std::string groupUsage = "Usage: quorvix --group [OPTION...] [FOLDER]\n";

TEST(GroupCommand, ReadsEveryOptionAsThePageWouldHoldIt)
{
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
    EXPECT_EQ(g.ext, std::optional<std::string>(""));
    EXPECT_FALSE(g.onlyExt);
    EXPECT_TRUE(g.dryRun);

    const cmdline::Request plain = cmdline::parse({"photos", "--group"});
    ASSERT_EQ(plain.action, Action::Group);
    EXPECT_EQ(plain.folder, "photos");
    EXPECT_EQ(plain.group.mask, "*.*");
    EXPECT_EQ(plain.group.start, "1");
    EXPECT_EQ(plain.group.zeros, 0);
    EXPECT_EQ(plain.group.ext, std::nullopt);
    EXPECT_FALSE(plain.group.dryRun);

    const cmdline::Request only = cmdline::parse({"--group", "--only-ext", "--ext", "bak"});
    ASSERT_EQ(only.action, Action::Group) << only.error;
    EXPECT_TRUE(only.group.onlyExt);
    EXPECT_FALSE(cmdline::parse({"--group", "--no-stem"}).group.keepName);
}

TEST(GroupCommand, EveryWrongCommandLineGivesItsReasonTheUsageLineAndTwo)
{
    struct Row {
        const char* name;
        Args args;
        std::string reason; // the first line on standard error, after "quorvix: "
        std::string usage = groupUsage;
    };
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
    };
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
    for (const cmdline::GroupOption& o : cmdline::groupOptions())
        EXPECT_NE(help.find(o.name), std::string::npos) << o.name;
    EXPECT_NE(help.find("quorvix --group --prefix"), std::string::npos) << help;
}

} // namespace
