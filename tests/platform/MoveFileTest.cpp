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

// One row of the table. Each file made first holds its own name as content, so the content tells
// which file ended up under which name: {"b.txt", "a.txt"} in the last field means the file made
// as a.txt is now called b.txt.
struct MoveCase {
    const char* label;
    Names before;         // files made first, each holding its own name
    std::string from, to; // the move asked for
    BOOL result;
    // Compared only when the result is FALSE; the 0 in the successful rows is never looked at.
    DWORD error; // GetLastError after a failure
    // Compared element by element with the folder's listing, so the order counts: plain byte
    // order, "bar" before "bar " and capitals before small letters.
    Files after; // the folder afterwards, sorted by name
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

// Holds no state: each row makes its own folder in the test body, so no row sees what another left
// behind.
class MoveFileCases : public ::testing::TestWithParam<MoveCase> {};

// The whole folder is compared after a refusal as well as after a success. A refusal that still
// dropped a file fails here, and so does a success that left the old name in place. The names
// passed are bare, so the test relies on the temporary folder being the current one while it
// lives.
TEST_P(MoveFileCases, MovesOrRefusesAndNoFileIsLost)
{
    const MoveCase& c = GetParam();
    TempFolder dir;
    for (const std::string& name : c.before)
        dir.AddFile(name, name);
    // Clears the code an earlier call may have left, so that a failure which sets none cannot pass
    // on a stale one.
    SetLastError(0);
    EXPECT_EQ(MoveFileA(c.from.c_str(), c.to.c_str()), c.result);
    if (!c.result) {
        EXPECT_EQ(GetLastError(), c.error);
    }
    EXPECT_EQ(filesIn(dir), c.after);
}

// 300 bytes, more than the 255 that a Linux file name may have.
const std::string longName(300, 'n');

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, MoveFileCases, ::testing::Values(
    MoveCase{"plain rename", {"a.txt"}, "a.txt", "b.txt", TRUE, 0, {{"b.txt", "a.txt"}}},
    MoveCase{"target exists: both stay", {"a.txt", "b.txt"}, "a.txt", "b.txt",
             FALSE, ERROR_ALREADY_EXISTS, {{"a.txt", "a.txt"}, {"b.txt", "b.txt"}}},
    MoveCase{"target exists under a trailing dot", {"a.txt", "b"}, "a.txt", "b.",
             FALSE, ERROR_ALREADY_EXISTS, {{"a.txt", "a.txt"}, {"b", "b"}}},
    MoveCase{"same name", {"README"}, "README", "README", TRUE, 0, {{"README", "README"}}},
    MoveCase{"same name through trailing dots", {"README"}, "README", "README.",
             TRUE, 0, {{"README", "README"}}},
    MoveCase{"case only is a real rename here", {"readme.txt"}, "readme.txt", "README.txt",
             TRUE, 0, {{"README.txt", "readme.txt"}}},
    // The old name is the entry's own: "notes" and "notes." are two files here.
    MoveCase{"old name with a trailing dot is not the name without", {"notes"}, "notes.",
             "notes.txt", FALSE, ERROR_FILE_NOT_FOUND, {{"notes", "notes"}}},
    MoveCase{"old name without the dot beside one with it", {"foo", "foo."}, "foo", "bar",
             TRUE, 0, {{"bar", "foo"}, {"foo.", "foo."}}},
    MoveCase{"old name with the dot beside one without", {"foo", "foo."}, "foo.", "x",
             TRUE, 0, {{"foo", "foo"}, {"x", "foo."}}},
    MoveCase{"old name with a trailing blank", {"solo "}, "solo ", "solo.txt",
             TRUE, 0, {{"solo.txt", "solo "}}},
    MoveCase{"old name with a trailing blank to the name without", {"solo "}, "solo ", "solo.",
             TRUE, 0, {{"solo", "solo "}}},
    MoveCase{"new name without its blank is the twin", {"bar", "bar "}, "bar ", "bar.",
             FALSE, ERROR_ALREADY_EXISTS, {{"bar", "bar"}, {"bar ", "bar "}}},
    MoveCase{"new name loses its trailing dot", {"a.txt"}, "a.txt", "a.", TRUE, 0, {{"a", "a.txt"}}},
    MoveCase{"new name loses trailing dots and spaces", {"a.txt"}, "a.txt", "b . .",
             TRUE, 0, {{"b", "a.txt"}}},
    MoveCase{"new name empty", {"a.txt"}, "a.txt", "",
             FALSE, ERROR_INVALID_NAME, {{"a.txt", "a.txt"}}},
    MoveCase{"new name a dot alone", {"a.txt"}, "a.txt", ".",
             FALSE, ERROR_INVALID_NAME, {{"a.txt", "a.txt"}}},
    MoveCase{"new name only dots and spaces", {"a.txt"}, "a.txt", ". ..",
             FALSE, ERROR_INVALID_NAME, {{"a.txt", "a.txt"}}},
    MoveCase{"new name with a newline", {"a.txt"}, "a.txt", "a\nb.txt",
             FALSE, ERROR_INVALID_NAME, {{"a.txt", "a.txt"}}},
    MoveCase{"new name with a tab", {"a.txt"}, "a.txt", "a\tb.txt",
             FALSE, ERROR_INVALID_NAME, {{"a.txt", "a.txt"}}},
    MoveCase{"new name with byte 31 in its trailing run", {"a.txt"}, "a.txt", "a.\x1f.",
             FALSE, ERROR_INVALID_NAME, {{"a.txt", "a.txt"}}},
    MoveCase{"old name with a control character moves", {"a\tb"}, "a\tb", "ab",
             TRUE, 0, {{"ab", "a\tb"}}},
    MoveCase{"new name into the parent", {"a.txt"}, "a.txt", "../a.txt",
             FALSE, ERROR_INVALID_NAME, {{"a.txt", "a.txt"}}},
    MoveCase{"old name dot dot", {"a.txt"}, "..", "b",
             FALSE, ERROR_INVALID_NAME, {{"a.txt", "a.txt"}}},
    MoveCase{"old name missing", {"a.txt"}, "gone.txt", "b.txt",
             FALSE, ERROR_FILE_NOT_FOUND, {{"a.txt", "a.txt"}}},
    MoveCase{"old name missing, same new name", {}, "gone", "gone",
             FALSE, ERROR_FILE_NOT_FOUND, {}},
    MoveCase{"new name too long", {"a.txt"}, "a.txt", longName,
             FALSE, ERROR_FILENAME_EXCED_RANGE, {{"a.txt", "a.txt"}}},
    MoveCase{"names that are not UTF-8", {"caf\xe9.txt"}, "caf\xe9.txt", "\xff\xfe.txt",
             TRUE, 0, {{"\xff\xfe.txt", "caf\xe9.txt"}}}),
    ByLabel());
// clang-format on

// A "/" would move the file into another folder, which a rename must never do.
TEST(MoveFile, SlashInEitherNameIsRefused)
{
    TempFolder dir;
    dir.AddFile("a.txt", "a");
    dir.AddFile("sub/b.txt", "b");
    // The folder "sub" exists and holds no a.txt, so a plain rename would succeed here; the slash
    // is the one reason to refuse. The second call tests the way out of the folder in the same
    // manner.
    EXPECT_FALSE(MoveFileA("a.txt", "sub/a.txt"));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
    EXPECT_FALSE(MoveFileA("sub/b.txt", "b.txt"));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments;
    // the one-name list below needs none.
    EXPECT_EQ(dir.Names(), (Names{"a.txt", "sub"}));
    EXPECT_EQ(dir.Names("sub"), Names{"b.txt"});
}

TEST(MoveFile, NulInsideTheNewNameIsRefused)
{
    TempFolder dir;
    dir.AddFile("a.txt", "a");
    // The explicit length keeps the NUL in the string; without it the name would end at "b", which
    // is valid and free, and the move would go through.
    EXPECT_FALSE(MoveFileA(std::string("a.txt"), std::string("b\0c", 3)));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
    // Six bytes: "a.t", the NUL, "xt". Cut at the NUL the name would be "a.t", which does not
    // exist, so the expected error also shows that the name was refused and not merely looked up.
    EXPECT_FALSE(MoveFileA(std::string("a.t\0xt", 6), std::string("b")));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_NAME);
    EXPECT_EQ(dir.Names(), Names{"a.txt"});
}

// A second hard link of the same file is a separate entry of the folder: moving one name
// onto the other must neither drop a name nor report success for a move that did not happen.
TEST(MoveFile, OntoAnotherHardLinkOfTheSameFileKeepsBoth)
{
    TempFolder dir;
    dir.AddFile("readme", "content");
    ASSERT_EQ(link("readme", "README"), 0);
    ASSERT_EQ(link("readme", "other"), 0);
    // POSIX rename() does nothing and still returns 0 when both names are links to the same file,
    // so its result alone cannot tell a move from no move. One target differs from the old name by
    // case only, the other altogether.
    for (const char* target : {"README", "other"}) {
        SetLastError(0);
        EXPECT_FALSE(MoveFileA("readme", target)) << target;
        EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS) << target;
    }
    EXPECT_EQ(dir.Names(), (Names{"README", "other", "readme"}));
    EXPECT_EQ(dir.Read("readme"), "content");
}

TEST(MoveFile, MovesAFolderEntryLikeAFile)
{
    TempFolder dir;
    // Makes the folder "old" along with the file in it; reading the file under "new" later shows
    // that the contents went with the folder.
    dir.AddFile("old/inside", "x");
    EXPECT_TRUE(MoveFileA("old", "new"));
    EXPECT_EQ(dir.Read("new/inside"), "x");
}

TEST(MoveFile, MovesALinkItselfNotItsTarget)
{
    TempFolder dir;
    dir.AddFile("target", "t");
    ASSERT_EQ(symlink("target", "link"), 0);
    EXPECT_TRUE(MoveFileA("link", "moved"));
    EXPECT_EQ(dir.Names(), (Names{"moved", "target"}));
    char buffer[16] = {};
    // readlink() writes no terminating NUL. The zeroed buffer and the byte held back keep it a C
    // string for the next check; 6 is the length of "target".
    EXPECT_EQ(readlink("moved", buffer, sizeof buffer - 1), 6);
    EXPECT_STREQ(buffer, "target");
}

TEST(MoveFile, DanglingLinkAsTargetIsNotReplaced)
{
    TempFolder dir;
    dir.AddFile("a", "a");
    // The link points at nothing, so a check that follows links would take "b" for a free name.
    // The entry itself is what must not be replaced.
    ASSERT_EQ(symlink("nowhere", "b"), 0);
    EXPECT_FALSE(MoveFileA("a", "b"));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(dir.Read("a"), "a");
}

TEST(MoveFile, NullNamesAreRefused)
{
    // A null name has an error of its own, unlike an empty new name, which the table expects to
    // fail with ERROR_INVALID_NAME.
    EXPECT_FALSE(MoveFileA(nullptr, "b"));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

} // namespace

TEST(MoveFile, AsPlannedNamesTheFileOnlyWhereItDiffersFromThePlan)
{
    TempFolder dir;
    dir.AddFile("a", "a");
    dir.AddFile("b", "b");
    // The trailing dot and blank are dropped, so the entry is now "c", and the second move below
    // starts from that name.
    const TMoveResult moved = MoveEntryAsPlanned("a", "c. ");
    EXPECT_TRUE(moved.Moved());
    EXPECT_EQ(moved.NameOnDisk, "");
    const TMoveResult taken = MoveEntryAsPlanned("c", "b");
    EXPECT_EQ(taken.Error, ERROR_ALREADY_EXISTS);
    // The refused move leaves the file under "c" and not under the planned "b", so the result has
    // to say where it is. After the move that went through, the field is empty.
    EXPECT_EQ(taken.NameOnDisk, "c");
    EXPECT_EQ(dir.Names(), (Names{"b", "c"}));
    EXPECT_EQ(dir.Read("c"), "a");
}
