// The ways a move gets round what a file system lacks, and what it reports when they fail:
// link and unlink where there is no no-replace rename, and a temporary name for a case-only
// rename where the file system ignores case. The failures come from the move's own calls,
// made to fail one at a time; the files are real.

#include <unistd.h>

#include <string>
#include <vector>

#include "MoveSeams.h"
#include "TestSupport.h"
#include "platform/Files.h"

namespace {

using Names = std::vector<std::string>;

// A file system without RENAME_NOREPLACE answers EINVAL; a kernel without renameat2 at all,
// ENOSYS.
TMoveCalls withoutNoReplace(const std::function<void(TMoveCalls&)>& change = {}, int err = EINVAL)
{
    return ChangedMoveCalls([&](TMoveCalls& calls) {
        calls.RenameNoReplace = AlwaysFailing(err);
        if (change)
            change(calls);
    });
}

TEST(MoveFallback, LinkThenUnlinkMovesAndStillRefusesATakenName)
{
    for (int err : {EINVAL, ENOSYS}) {
        SCOPED_TRACE(err);
        TempFolder dir;
        dir.AddFile("a", "a");
        dir.AddFile("b", "b");
        TMoveCallsScope scope(withoutNoReplace({}, err));

        const TMoveResult moved = MoveEntry("a", "c");
        EXPECT_TRUE(moved.Moved());
        EXPECT_EQ(moved.NameOnDisk(), "c");
        EXPECT_EQ(dir.Names(), (Names{"b", "c"}));

        const TMoveResult taken = MoveEntry("c", "b");
        EXPECT_EQ(taken.Error, ERROR_ALREADY_EXISTS);
        EXPECT_EQ(taken.NameOnDisk(), "c");
        EXPECT_EQ(dir.Read("b"), "b");
        EXPECT_EQ(dir.Read("c"), "a");

        const TMoveResult gone = MoveEntry("gone", "d");
        EXPECT_EQ(gone.Error, ERROR_FILE_NOT_FOUND);
    }
}

// Without hard links there is no safe way to move the file at all.
TEST(MoveFallback, NoHardLinksEitherIsNotSupported)
{
    for (int err : {EPERM, EOPNOTSUPP}) {
        SCOPED_TRACE(err);
        TempFolder dir;
        dir.AddFile("a", "a");
        TMoveCallsScope scope(
            withoutNoReplace([&](TMoveCalls& c) { c.Link = AlwaysFailing(err); }));
        const TMoveResult result = MoveEntry("a", "b");
        EXPECT_EQ(result.Error, ERROR_NOT_SUPPORTED);
        EXPECT_EQ(SystemErrorLine(result.Error), "The request is not supported.");
        EXPECT_EQ(dir.Names(), Names{"a"});
    }
}

TEST(MoveFallback, OldNameThatCannotBeRemovedTakesTheNewOneBack)
{
    TempFolder dir;
    dir.AddFile("a", "a");
    TMoveCallsScope scope(withoutNoReplace([](TMoveCalls& c) {
        c.Unlink = [](const char* name) {
            if (std::string(name) == "a") {
                errno = EACCES;
                return -1;
            }
            return ::unlink(name);
        };
    }));
    const TMoveResult result = MoveEntry("a", "b");
    EXPECT_EQ(result.Error, ERROR_ACCESS_DENIED);
    EXPECT_FALSE(result.BothNames);
    EXPECT_EQ(result.NameOnDisk(), "a");
    EXPECT_EQ(dir.Names(), Names{"a"});
}

TEST(MoveFallback, NeitherNameRemovableLeavesBothAndSaysSo)
{
    TempFolder dir;
    dir.AddFile("a", "a");
    TMoveCallsScope scope(withoutNoReplace([](TMoveCalls& c) {
        c.Unlink = [](const char*) {
            errno = EACCES;
            return -1;
        };
    }));
    const TMoveResult result = MoveEntry("a", "b");
    EXPECT_EQ(result.Error, ERROR_ACCESS_DENIED);
    EXPECT_TRUE(result.BothNames);
    EXPECT_EQ(result.NameOnDisk(), "a");
    EXPECT_EQ(dir.Names(), (Names{"a", "b"}));
}

// ---- A case-only rename where the file system ignores case

TMoveCalls ignoringCase(const std::function<void(TMoveCalls&)>& change = {})
{
    return ChangedMoveCalls([&](TMoveCalls& calls) {
        calls.Lstat = CaseFoldingLstat;
        calls.RenameNoReplace = CaseFoldingRenameNoReplace;
        if (change)
            change(calls);
    });
}

// Fails every move from a temporary name onto `target`.
std::function<int(const char*, const char*)> refusingMovesOnto(const std::string& target, int err)
{
    return FailingWhen(
        err,
        [target](const std::string& from, const std::string& to) {
            return IsTemporaryName(from) && to == target;
        },
        CaseFoldingRenameNoReplace);
}

TEST(MoveCaseOnly, GoesByATemporaryNameAndLeavesNoneBehind)
{
    TempFolder dir;
    dir.AddFile("readme.txt", "content");
    std::vector<std::string> steps;
    TMoveCallsScope scope(ignoringCase([&](TMoveCalls& c) {
        c.RenameNoReplace = [&steps](const char* from, const char* to) {
            steps.push_back(std::string(from) + " -> " + to);
            return CaseFoldingRenameNoReplace(from, to);
        };
    }));
    const TMoveResult result = MoveEntry("readme.txt", "README.txt");
    EXPECT_TRUE(result.Moved());
    EXPECT_EQ(result.NameOnDisk(), "README.txt");
    EXPECT_EQ(dir.Names(), Names{"README.txt"});
    EXPECT_EQ(dir.Read("README.txt"), "content");
    // The kernel takes the new spelling for the file's own name and refuses it first.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0], "readme.txt -> README.txt");
    const std::string temporary = steps[1].substr(std::string("readme.txt -> ").size());
    EXPECT_TRUE(IsTemporaryName(temporary)) << temporary;
    EXPECT_EQ(steps[2], temporary + " -> README.txt");
}

TEST(MoveCaseOnly, SecondMoveFailingMovesTheFileBack)
{
    TempFolder dir;
    dir.AddFile("readme.txt", "content");
    TMoveCallsScope scope(ignoringCase(
        [](TMoveCalls& c) { c.RenameNoReplace = refusingMovesOnto("README.txt", EACCES); }));
    const TMoveResult result = MoveEntry("readme.txt", "README.txt");
    EXPECT_EQ(result.Error, ERROR_ACCESS_DENIED);
    EXPECT_TRUE(result.Temporary.empty());
    EXPECT_EQ(result.NameOnDisk(), "readme.txt");
    EXPECT_EQ(dir.Names(), Names{"readme.txt"});
}

// The file cannot get its old name back either: the report names where it is, a name the file
// list shows, which keeps as much of the old name as fits in 255 bytes.
TEST(MoveCaseOnly, FileThatCannotBeMovedBackIsReportedAtItsTemporaryName)
{
    const std::string longStem = std::string(240, 'x') + "\xc3\xa9\xc3\xa9";
    for (const std::string& name : {std::string("readme.txt"), longStem + ".txt"}) {
        SCOPED_TRACE(name.size());
        TempFolder dir;
        dir.AddFile(name, "content");
        std::string upper = name;
        upper.back() = 'T';
        TMoveCallsScope scope(ignoringCase([&](TMoveCalls& c) {
            c.RenameNoReplace = FailingWhen(
                EIO,
                [&](const std::string& from, const std::string& to) {
                    return IsTemporaryName(from) && (to == upper || to == name);
                },
                CaseFoldingRenameNoReplace);
        }));
        const TMoveResult result = MoveEntry(name.c_str(), upper.c_str());
        EXPECT_EQ(result.Error, ERROR_IO_DEVICE);
        const std::string temporary = result.Temporary;
        EXPECT_EQ(result.NameOnDisk(), temporary);
        EXPECT_TRUE(IsTemporaryName(temporary)) << temporary;
        EXPECT_LE(temporary.size(), 255u);
        EXPECT_EQ(dir.Names(), Names{temporary});
        EXPECT_EQ(dir.Read(temporary), "content");
    }
}

} // namespace
