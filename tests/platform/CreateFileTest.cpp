// Opening files as the time stamp handlers do: share mode 0, so that nobody else has the file
// while a handler works on it, and the reasons a file cannot be opened.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "TestSupport.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"

namespace {

// Checks CreateFileA and CloseHandle against real files in a temporary folder. The tests open by
// relative names through openExclusive, then look at the handle and at the code GetLastError
// gives. The file's other holder is a second handle, a plain descriptor in this process, or a
// child process run by HeldByAnotherProcess. Further tests cover refused names, exact names on
// disk, pipes, inheritance and closing.
constexpr DWORD ReadOnly = GENERIC_READ;
constexpr DWORD ReadWrite = GENERIC_READ | GENERIC_WRITE;

// The 0 after the access is the share mode. OPEN_EXISTING makes a missing file an error instead of
// creating it. The caller closes the handle, or later opens of the same file fail.
HANDLE openExclusive(const std::string& name, DWORD access)
{
    return CreateFileA(name.c_str(), access, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

// Every pairing of the two accesses the handlers use: the second open fails while the first
// handle is open, and succeeds once it is closed.
TEST(CreateFile, ShareModeZeroExcludesASecondOpenUntilClosed)
{
    TempFolder dir;
    dir.AddFile("f.txt", "x");
    // Two readers exclude each other as well: share mode 0 grants nothing to a second open,
    // whatever its access.
    for (DWORD first : {ReadOnly, ReadWrite})
        for (DWORD second : {ReadOnly, ReadWrite}) {
            HANDLE held = openExclusive("f.txt", first);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
            // Clears the code so that the one read below must come from the refused open.
            SetLastError(0);
            EXPECT_EQ(openExclusive("f.txt", second), INVALID_HANDLE_VALUE);
            EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
            EXPECT_TRUE(CloseHandle(held));
            HANDLE again = openExclusive("f.txt", second);
            EXPECT_NE(again, INVALID_HANDLE_VALUE);
            CloseHandle(again);
        }
}

// A child process stands in for a second running instance (it holds our own kind of handle)
// and for another program (it holds a plain descriptor). It keeps the file open until the
// test closes the pipe.
class HeldByAnotherProcess {
public:
    // Two pipes keep the processes in step. The child reports over the first whether hold
    // succeeded, and the constructor returns only after that, so the test never races the child's
    // open. The second carries no data: its closing tells the child to end.
    template <typename Hold> explicit HeldByAnotherProcess(Hold hold)
    {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0)
            throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            // The child must drop its own copy of the writing end, or its read below would never
            // see the end of the pipe and Release would wait forever.
            close(release[1]);
            char ok = hold() ? '1' : '0';
            (void)!write(ready[1], &ok, 1);
            char c;
            (void)!read(release[0], &c, 1);
            // Ends the child without the exit handlers it inherited from the test program.
            // Whatever hold opened is closed by the system.
            _exit(0);
        }
        // With this copy closed, a child that dies before reporting ends the read below, and ok
        // keeps its '0'.
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
        char ok = '0';
        (void)!read(ready[0], &ok, 1);
        close(ready[0]);
        holding_ = ok == '1';
    }
    ~HeldByAnotherProcess() { Release(); }
    bool Holding() const { return holding_; }
    // Closing the pipe has to come before the wait, since the child ends only then. Once waitpid
    // returns, the child's descriptors and locks are gone and the file can be opened again.
    // Clearing pid_ makes a second call, such as the destructor's, do nothing.
    void Release()
    {
        if (pid_ <= 0)
            return;
        close(release_);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    int release_ = -1;
    bool holding_ = false;
};

TEST(CreateFile, FileHeldInAnotherProcessIsASharingViolation)
{
    TempFolder dir;
    dir.AddFile("f.txt", "x");
    struct Holder {
        const char* label;
        // Runs in the child, and leaves its handle or descriptor open on purpose: that is the
        // hold.
        bool (*hold)();
    };
    const Holder holders[] = {
        {"another instance",
         [] { return openExclusive("f.txt", ReadOnly) != INVALID_HANDLE_VALUE; }},
        {"a program reading", [] { return open("f.txt", O_RDONLY) >= 0; }},
        {"a program writing", [] { return open("f.txt", O_WRONLY) >= 0; }},
    };
    for (const Holder& holder : holders) {
        HeldByAnotherProcess other(holder.hold);
        ASSERT_TRUE(other.Holding()) << holder.label;
        for (DWORD access : {ReadOnly, ReadWrite}) {
            SetLastError(0);
            EXPECT_EQ(openExclusive("f.txt", access), INVALID_HANDLE_VALUE) << holder.label;
            EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION) << holder.label;
        }
        other.Release();
        HANDLE h = openExclusive("f.txt", ReadWrite);
        EXPECT_NE(h, INVALID_HANDLE_VALUE) << holder.label;
        CloseHandle(h);
    }
}

TEST(CreateFile, DescriptorOpenElsewhereInThisProcessIsASharingViolation)
{
    TempFolder dir;
    dir.AddFile("f.txt", "x");
    // Opened without CreateFileA, so a record of the handles alone would not reveal this holder.
    int fd = open("f.txt", O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(openExclusive("f.txt", ReadOnly), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
    close(fd);
    HANDLE h = openExclusive("f.txt", ReadOnly);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
}

TEST(CreateFile, RecordLockOfAnotherProgramIsASharingViolation)
{
    TempFolder dir;
    dir.AddFile("f.txt", "x");
    HeldByAnotherProcess other([] {
        int fd = open("f.txt", O_RDWR);
        // The zeroed start and length cover the whole file, however long it grows. A write lock
        // needs a descriptor open for writing, hence O_RDWR.
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        return fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0;
    });
    ASSERT_TRUE(other.Holding());
    EXPECT_EQ(openExclusive("f.txt", ReadOnly), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
}

// A read-only file refuses writing even to root, as the read-only attribute does.
TEST(CreateFile, ReadOnlyFileOpensForReadingButNotForWriting)
{
    TempFolder dir;
    dir.AddFile("ro.txt", "x");
    ASSERT_EQ(chmod("ro.txt", 0444), 0);
    HANDLE h = openExclusive("ro.txt", ReadOnly);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    SetLastError(0);
    EXPECT_EQ(openExclusive("ro.txt", ReadWrite), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST(CreateFile, ReasonsANameCannotBeOpened)
{
    TempFolder dir;
    dir.AddFile("file", "x");
    dir.AddFolder("folder");
    struct Case {
        const char* name;
        DWORD access;
        DWORD error;
    };
    // A missing last part and a missing folder give different codes, and a plain file used as a
    // folder counts as the latter.
    const Case cases[] = {
        {"missing", ReadOnly, ERROR_FILE_NOT_FOUND},
        {"nofolder/missing", ReadOnly, ERROR_PATH_NOT_FOUND},
        {"file/inside", ReadOnly, ERROR_PATH_NOT_FOUND},
        {"folder", ReadOnly, ERROR_ACCESS_DENIED},
        {"folder", ReadWrite, ERROR_ACCESS_DENIED},
        {"", ReadOnly, ERROR_INVALID_NAME},
    };
    for (const Case& c : cases) {
        // Two neighbouring rows expect ERROR_PATH_NOT_FOUND; without the reset the second could
        // pass on the first one's code.
        SetLastError(0);
        EXPECT_EQ(openExclusive(c.name, c.access), INVALID_HANDLE_VALUE) << c.name;
        EXPECT_EQ(GetLastError(), c.error) << c.name;
    }
}

TEST(CreateFile, OpensTheExactNameOnDisk)
{
    TempFolder dir;
    dir.AddFile("notes", "plain");
    dir.AddFile("\xff\xfe.bin", "bytes");
    for (const char* name : {"notes", "\xff\xfe.bin"}) {
        HANDLE h = openExclusive(name, ReadWrite);
        EXPECT_NE(h, INVALID_HANDLE_VALUE) << name;
        CloseHandle(h);
    }
    // A listed "notes." that vanished is not "notes": the open never reaches another file.
    for (const char* name : {"notes.", "notes . "}) {
        EXPECT_EQ(openExclusive(name, ReadWrite), INVALID_HANDLE_VALUE) << name;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND)) << name;
    }
    // Now both names exist, and the contents tell which was opened: six bytes of "dotted" against
    // five of "plain".
    dir.AddFile("notes.", "dotted");
    HANDLE h = openExclusive("notes.", ReadOnly);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    char buffer[8] = {};
    EXPECT_EQ(read(OpenFileOf(h)->fd, buffer, sizeof buffer), 6);
    EXPECT_STREQ(buffer, "dotted");
    CloseHandle(h);
}

TEST(CreateFile, AFifoNeverBlocksTheOpen)
{
    TempFolder dir;
    ASSERT_EQ(mkfifo("pipe", 0644), 0);
    // A plain blocking open for reading would wait here for a writer that never comes.
    HANDLE h = openExclusive("pipe", ReadOnly);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // The descriptor blocks again for whoever reads it afterwards.
    EXPECT_EQ(fcntl(OpenFileOf(h)->fd, F_GETFL) & O_NONBLOCK, 0);
    // The reading end must be closed first, or the open for writing below would find a reader.
    CloseHandle(h);
    // Nobody reads the pipe: an open for writing fails at once instead of waiting.
    EXPECT_EQ(openExclusive("pipe", ReadWrite & ~GENERIC_READ), INVALID_HANDLE_VALUE);
}

TEST(CreateFile, HandleIsNotInheritedByStartedPrograms)
{
    TempFolder dir;
    dir.AddFile("f", "x");
    HANDLE h = openExclusive("f", ReadOnly);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // The flag closes the descriptor when a started program replaces the process image.
    EXPECT_TRUE(fcntl(OpenFileOf(h)->fd, F_GETFD) & FD_CLOEXEC);
    CloseHandle(h);
}

TEST(CreateFile, OnlyLiveHandlesClose)
{
    TempFolder dir;
    dir.AddFile("f", "x");
    HANDLE h = openExclusive("f", ReadOnly);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(CloseHandle(h));
    // The first value is the handle just closed: closing it twice must fail like the two that were
    // never open.
    for (HANDLE bad : {h, INVALID_HANDLE_VALUE, HANDLE(nullptr)}) {
        SetLastError(0);
        EXPECT_FALSE(CloseHandle(bad));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    }
}

} // namespace
