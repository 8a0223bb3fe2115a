// Folders of any depth: opened, entered and read by a path longer than the system takes in one
// call, as the shell reaches them; and what a folder that cannot be opened says.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <set>

#include "DeepFolder.h"
#include "TestSupport.h"
#include "platform/Exception.h"
#include "platform/Folder.h"

namespace {

// Whether a handle and a folder of the chain are the same folder.
bool SameFolder(int fd, int otherFd)
{
    struct stat a {
    }, b{};
    return fstat(fd, &a) == 0 && fstat(otherFd, &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

TEST(Folder, OpensAndEntersAFolderDeeperThanPathMax)
{
    TempFolder dir;
    const DeepFolder deep(dir.Path(), 4500);
    ASSERT_GE(deep.Path().size(), std::size_t(PATH_MAX));
    deep.AddFile("a.txt");
    deep.AddFolder("inner");
    std::string many(PATH_MAX + 10, '/');

    struct Row {
        const char* name;
        std::string path;
        bool inner;
    };
    const std::string relative = deep.Path().substr(dir.Path().size() + 1);
    for (const Row& row : {
             Row{"absolute", deep.Path(), false},
             Row{"trailing slashes", deep.Path() + "///", false},
             Row{"doubled slashes", dir.Path() + "//" + relative, false},
             Row{"relative to the current directory", relative, false},
             Row{"a folder in it", deep / "inner", true},
             Row{"slashes past the last piece", deep.Path() + many, false},
         }) {
        SCOPED_TRACE(row.name);
        for (int access : {O_RDONLY, O_PATH}) {
            const int fd = OpenFolder(row.path, access);
            ASSERT_GE(fd, 0) << errno;
            const int want = openat(deep.Fd(), row.inner ? "inner" : ".", O_PATH | O_DIRECTORY);
            EXPECT_TRUE(SameFolder(fd, want));
            close(want);
            close(fd);
        }
    }

    // Entering it makes the bare names of its files reachable: a rename there needs no path.
    ASSERT_EQ(EnterFolder(deep.Path()), 0);
    EXPECT_TRUE(deep.IsCurrentDirectory());
    EXPECT_EQ(access("a.txt", F_OK), 0);
    EXPECT_EQ(WorkingDirectory(), deep.Path());
    EXPECT_EQ(AbsoluteFolder("inner/../inner"), deep / "inner");

    // Reading it lists its names, and leaves it the current directory.
    ASSERT_EQ(EnterFolder(dir.Path()), 0);
    std::set<std::string> names;
    {
        EnteredFolder entered(deep.Path());
        entered.ForEach([&](const char* name, EnteredFolder::Kind) { names.insert(name); });
    }
    EXPECT_EQ(names, (std::set<std::string>{"a.txt", "inner"}));
    EXPECT_TRUE(deep.IsCurrentDirectory());
}

TEST(Folder, WhatCannotBeOpenedSaysWhyAndStaysWhereItWas)
{
    TempFolder dir;
    const DeepFolder deep(dir.Path(), 4500);
    deep.AddFile("file.txt");
    const std::string tooLongName(NAME_MAX + 1, 'n');
    struct Row {
        const char* name;
        std::string path;
        int err;
    };
    for (const Row& row : {
             Row{"missing, short", dir / "missing", ENOENT},
             Row{"missing, deep", deep / "missing", ENOENT},
             Row{"a file, deep", deep / "file.txt", ENOTDIR},
             Row{"a file on the way, deep", deep / "file.txt/below", ENOTDIR},
             Row{"a name longer than a name can be, deep", deep / tooLongName, ENAMETOOLONG},
             Row{"a piece with no slash to break it at", "/" + std::string(PATH_MAX + 1, 'n'),
                 ENAMETOOLONG},
         }) {
        SCOPED_TRACE(row.name);
        errno = 0;
        EXPECT_EQ(OpenFolder(row.path), -1);
        EXPECT_EQ(errno, row.err);
        EXPECT_EQ(EnterFolder(row.path), row.err);
        EXPECT_TRUE(std::string(WorkingDirectory()) == dir.Path());
        try {
            EnteredFolder entered(row.path);
            ADD_FAILURE() << "entered";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Message(), "I/O error " + std::to_string(row.err));
        }
        EXPECT_EQ(WorkingDirectory(), dir.Path());
    }
}

} // namespace
