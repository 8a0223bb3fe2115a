// Reading and setting a file's time stamps through an open handle.

#include <fcntl.h>
#include <sys/stat.h>

#include "TestSupport.h"
#include "TimeTestSupport.h"
#include "platform/Files.h"

namespace {

// Sets and reads file times through handles and cross-checks them with stat and utimensat, so that
// SetFileTime and GetFileTime are not judged by each other alone. Each test starts with a new
// f.txt, and ticksOf brings the system's times to the same tick scale as FILETIME values.
HANDLE openFile(const char* name, DWORD access)
{
    return CreateFileA(name, access, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::int64_t ticksOf(const timespec& t)
{
    // Counts on from EpochTicks in 100 ns steps and drops the rest: 700 ns become 7 ticks.
    return EpochTicks + std::int64_t(t.tv_sec) * TicksPerSecond + t.tv_nsec / 100;
}

class FileTimes : public ::testing::Test {
protected:
    // The tests open and stat f.txt by its bare name, so they rely on the temporary folder being
    // the current directory.
    void SetUp() override { dir.AddFile("f.txt", "x"); }
    struct stat statOf() const
    {
        struct stat st {};
        stat("f.txt", &st);
        return st;
    }
    TempFolder dir;
};

// The touch writes one value into all three times: access and last write take it to the
// 100 ns tick; a birth time cannot be set on Linux.
TEST_F(FileTimes, SetsAccessAndLastWriteToTheTick)
{
    FILETIME when = FileTimeAt({2001, 2, 28, 22, 59, 58}, 1234567);
    HANDLE h = openFile("f.txt", GENERIC_READ | GENERIC_WRITE);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // The creation time is passed too, and the call must still succeed although that value cannot
    // be stored.
    EXPECT_TRUE(SetFileTime(h, &when, &when, &when));
    FILETIME lastWrite{}, access{};
    EXPECT_TRUE(GetFileTime(h, nullptr, &access, &lastWrite));
    EXPECT_TRUE(CloseHandle(h));
    EXPECT_EQ(TicksOfFileTime(lastWrite), TicksOfFileTime(when));
    EXPECT_EQ(TicksOfFileTime(access), TicksOfFileTime(when));
    struct stat st = statOf();
    EXPECT_EQ(ticksOf(st.st_mtim), TicksOfFileTime(when));
    EXPECT_EQ(ticksOf(st.st_atim), TicksOfFileTime(when));
}

TEST_F(FileTimes, ATimeLeftOutStaysAsItWas)
{
    FILETIME first = FileTimeAt({2010, 1, 1, 0, 0, 0}), second = FileTimeAt({2020, 1, 1, 0, 0, 0});
    FILETIME zero{0, 0};
    HANDLE h = openFile("f.txt", GENERIC_READ | GENERIC_WRITE);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(SetFileTime(h, nullptr, &first, &first));
    EXPECT_TRUE(SetFileTime(h, nullptr, nullptr, &second));
    // A time of zero means "leave alone", just like a null pointer, so the access time keeps the
    // first value.
    EXPECT_TRUE(SetFileTime(h, nullptr, &zero, nullptr));
    CloseHandle(h);
    struct stat st = statOf();
    EXPECT_EQ(ticksOf(st.st_atim), TicksOfFileTime(first));
    EXPECT_EQ(ticksOf(st.st_mtim), TicksOfFileTime(second));
}

TEST_F(FileTimes, ReadsTheLastWriteTimeAndAnyOfTheOthers)
{
    // utimensat takes the access time first and the last write second; different values reveal a
    // swap.
    timespec times[2] = {{1'000'000'000, 5'000'000}, {1'100'000'000, 700}};
    ASSERT_EQ(utimensat(AT_FDCWD, "f.txt", times, 0), 0);
    HANDLE h = openFile("f.txt", GENERIC_READ);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FILETIME creation{}, access{}, lastWrite{};
    EXPECT_TRUE(GetFileTime(h, &creation, &access, &lastWrite));
    EXPECT_TRUE(GetFileTime(h, nullptr, nullptr, nullptr));
    CloseHandle(h);
    EXPECT_EQ(TicksOfFileTime(access), ticksOf(times[0]));
    EXPECT_EQ(TicksOfFileTime(lastWrite), ticksOf(times[1]));
    // The test cannot choose the birth time, so it asks just for some value.
    EXPECT_NE(TicksOfFileTime(creation), 0);
}

TEST_F(FileTimes, AHandleOpenForReadingCannotSetTimes)
{
    struct stat before = statOf();
    FILETIME when = FileTimeAt({2001, 1, 1, 0, 0, 0});
    HANDLE h = openFile("f.txt", GENERIC_READ);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(SetFileTime(h, &when, &when, &when));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    CloseHandle(h);
    // The refused call must also leave the file as it was, not merely report an error.
    EXPECT_EQ(ticksOf(statOf().st_mtim), ticksOf(before.st_mtim));
}

TEST_F(FileTimes, AClosedHandleIsRefused)
{
    HANDLE h = openFile("f.txt", GENERIC_READ | GENERIC_WRITE);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    FILETIME when = FileTimeAt({2001, 1, 1, 0, 0, 0});
    // No file is opened after the close, so the old handle value cannot have been given out again.
    EXPECT_FALSE(SetFileTime(h, nullptr, &when, &when));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(GetFileTime(h, nullptr, nullptr, &when));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

} // namespace
