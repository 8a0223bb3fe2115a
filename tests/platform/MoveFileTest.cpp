// Moving files: the window classes rename by bare names in the current folder, and a move
// must never replace a file that is already there.

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "TestSupport.h"
#include "platform/Files.h"

namespace {

using Names = std::vector<std::string>;
// Each file by its name and its content.
using Files = std::vector<std::pair<std::string, std::string>>;

struct MoveCase {
    const char* label;
    Names before;         // files made first, each holding its own name
    std::string from, to; // the move asked for, exact names
    DWORD error;          // 0 when the file has its new name
    Files after;          // the folder afterwards, sorted by name
};

// GoogleTest finds this through the argument's namespace and prints the label when a row fails. It
// has to stay in the same namespace as MoveCase, or a failure shows the row as raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.label;
}

// Pairs every entry of the folder with its content. It reads each entry as a file, which holds for
// the table because its rows make plain files only.
Files filesIn(const TempFolder& dir)
{
    Files files;
    for (const std::string& name : dir.Names())
        files.emplace_back(name, dir.Read(name));
    return files;
}

class MoveEntryCases : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveEntryCases, MovesOrRefusesAndNoFileIsLost)
{
    const MoveCase& c = GetParam();
    TempFolder dir;
    for (const std::string& name : c.before)
        dir.AddFile(name, name);
    const TMoveResult result = MoveEntry(c.from.c_str(), c.to.c_str());
    EXPECT_EQ(result.Error, c.error);
    // A successful move names the file as it stands on disk; a failed one leaves it at its
    // old name.
    EXPECT_EQ(result.NameOnDisk(), c.error == 0 ? c.to : c.from);
    EXPECT_EQ(filesIn(dir), c.after);
}

// 300 bytes, more than the 255 that a Linux file name may have.
const std::string longName(300, 'n');

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, MoveEntryCases, ::testing::Values(
    MoveCase{"plain rename", {"a.txt"}, "a.txt", "b.txt", 0, {{"b.txt", "a.txt"}}},
    MoveCase{"target exists: both stay", {"a.txt", "b.txt"}, "a.txt", "b.txt",
             ERROR_ALREADY_EXISTS, {{"a.txt", "a.txt"}, {"b.txt", "b.txt"}}},
    MoveCase{"same name", {"README"}, "README", "README", 0, {{"README", "README"}}},
    MoveCase{"case only is a real rename here", {"readme.txt"}, "readme.txt", "README.txt",
             0, {{"README.txt", "readme.txt"}}},
    // The names are the entries' own: "notes" and "notes." are two files here.
    MoveCase{"old name with a trailing dot is not the name without", {"notes"}, "notes.",
             "notes.txt", ERROR_FILE_NOT_FOUND, {{"notes", "notes"}}},
    MoveCase{"old name without the dot beside one with it", {"foo", "foo."}, "foo", "bar",
             0, {{"bar", "foo"}, {"foo.", "foo."}}},
    MoveCase{"old name with the dot beside one without", {"foo", "foo."}, "foo.", "x",
             0, {{"foo", "foo"}, {"x", "foo."}}},
    MoveCase{"old name with a trailing blank", {"solo "}, "solo ", "solo",
             0, {{"solo", "solo "}}},
    MoveCase{"new name with a trailing dot is given as it is", {"a"}, "a", "b.",
             0, {{"b.", "a"}}},
    MoveCase{"old name with a control character moves", {"a\tb"}, "a\tb", "ab",
             0, {{"ab", "a\tb"}}},
    MoveCase{"new name empty", {"a.txt"}, "a.txt", "", ERROR_INVALID_NAME, {{"a.txt", "a.txt"}}},
    MoveCase{"new name a dot alone", {"a.txt"}, "a.txt", ".",
             ERROR_INVALID_NAME, {{"a.txt", "a.txt"}}},
    MoveCase{"new name into the parent", {"a.txt"}, "a.txt", "../a.txt",
             ERROR_INVALID_NAME, {{"a.txt", "a.txt"}}},
    MoveCase{"old name dot dot", {"a.txt"}, "..", "b", ERROR_INVALID_NAME, {{"a.txt", "a.txt"}}},
    MoveCase{"old name missing", {"a.txt"}, "gone.txt", "b.txt",
             ERROR_FILE_NOT_FOUND, {{"a.txt", "a.txt"}}},
    MoveCase{"old name missing, same new name", {}, "gone", "gone", ERROR_FILE_NOT_FOUND, {}},
    MoveCase{"new name too long", {"a.txt"}, "a.txt", longName,
             ERROR_FILENAME_EXCED_RANGE, {{"a.txt", "a.txt"}}},
    MoveCase{"names that are not UTF-8", {"caf\xe9.txt"}, "caf\xe9.txt", "\xff\xfe.txt",
             0, {{"\xff\xfe.txt", "caf\xe9.txt"}}}),
    ByLabel());
// clang-format on

// A "/" would move the file into another folder, which a rename must never do.
TEST(MoveEntry, SlashInEitherNameIsRefused)
{
    TempFolder dir;
    dir.AddFile("a.txt", "a");
    dir.AddFile("sub/b.txt", "b");
    EXPECT_EQ(MoveEntry("a.txt", "sub/a.txt").Error, ERROR_INVALID_NAME);
    EXPECT_EQ(MoveEntry("sub/b.txt", "b.txt").Error, ERROR_INVALID_NAME);
    EXPECT_EQ(dir.Names(), (Names{"a.txt", "sub"}));
    EXPECT_EQ(dir.Names("sub"), Names{"b.txt"});
}

// A second hard link of the same file is a separate entry of the folder: moving one name
// onto the other must neither drop a name nor report success for a move that did not happen.
TEST(MoveEntry, OntoAnotherHardLinkOfTheSameFileKeepsBoth)
{
    TempFolder dir;
    dir.AddFile("readme", "content");
    ASSERT_EQ(link("readme", "README"), 0);
    ASSERT_EQ(link("readme", "other"), 0);
    for (const char* target : {"README", "other"})
        EXPECT_EQ(MoveEntry("readme", target).Error, ERROR_ALREADY_EXISTS) << target;
    EXPECT_EQ(dir.Names(), (Names{"README", "other", "readme"}));
    EXPECT_EQ(dir.Read("readme"), "content");
}

TEST(MoveEntry, MovesAFolderEntryLikeAFile)
{
    TempFolder dir;
    dir.AddFile("old/inside", "x");
    EXPECT_TRUE(MoveEntry("old", "new").Moved());
    EXPECT_EQ(dir.Read("new/inside"), "x");
}

TEST(MoveEntry, MovesALinkItselfNotItsTarget)
{
    TempFolder dir;
    dir.AddFile("target", "t");
    ASSERT_EQ(symlink("target", "link"), 0);
    EXPECT_TRUE(MoveEntry("link", "moved").Moved());
    EXPECT_EQ(dir.Names(), (Names{"moved", "target"}));
    char buffer[16] = {};
    EXPECT_EQ(readlink("moved", buffer, sizeof buffer - 1), 6);
    EXPECT_STREQ(buffer, "target");
}

TEST(MoveEntry, DanglingLinkAsTargetIsNotReplaced)
{
    TempFolder dir;
    dir.AddFile("a", "a");
    ASSERT_EQ(symlink("nowhere", "b"), 0);
    EXPECT_EQ(MoveEntry("a", "b").Error, ERROR_ALREADY_EXISTS);
    EXPECT_EQ(dir.Read("a"), "a");
}

} // namespace
