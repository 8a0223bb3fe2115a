// The reason of a failure and its text, as the open-failure message shows them.

#include <cerrno>
#include <string>
#include <thread>

#include "TestSupport.h"
#include "platform/Files.h"

namespace {

// Checks the path from errno value to error code to message text, together with the per-thread
// last error. Message texts are fetched through allocatedText, which also checks how the buffer is
// handed over and released, and through SystemErrorText, which must agree with it.
constexpr DWORD FromSystem =
    FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS;

// The way the touch handler asks: a buffer the system allocates and LocalFree gives back.
std::string allocatedText(DWORD code, DWORD* length = nullptr)
{
    // A non-null start value, so the null expected after a failure must have been written by the
    // call.
    char* buffer = reinterpret_cast<char*>(0x1);
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is really the address of a pointer
    // that receives the allocation, hence the cast.
    DWORD n = FormatMessageA(FromSystem, nullptr, code, LANG_USER_DEFAULT,
                             reinterpret_cast<char*>(&buffer), 0, nullptr);
    if (length)
        *length = n;
    if (n == 0) {
        EXPECT_EQ(buffer, nullptr);
        return {};
    }
    // The text is copied before LocalFree ends the buffer's life; LocalFree returns null on
    // success.
    std::string text(buffer);
    EXPECT_EQ(LocalFree(buffer), nullptr);
    return text;
}

TEST(ErrorText, SystemTextsOfTheCommonCodes)
{
    struct Case {
        DWORD code;
        const char* text;
    };
    const Case cases[] = {
        {2, "The system cannot find the file specified.\r\n"},
        {3, "The system cannot find the path specified.\r\n"},
        {5, "Access is denied.\r\n"},
        {32, "The process cannot access the file because it is being used by another "
             "process.\r\n"},
        {80, "The file exists.\r\n"},
        {123, "The filename, directory name, or volume label syntax is incorrect.\r\n"},
        {183, "Cannot create a file when that file already exists.\r\n"},
        {206, "The filename or extension is too long.\r\n"},
    };
    for (const Case& c : cases) {
        DWORD length = 0;
        EXPECT_EQ(allocatedText(c.code, &length), c.text) << c.code;
        // The length includes the line end but not the terminating zero: 19 for "Access is
        // denied." with its two extra characters.
        EXPECT_EQ(length, std::string(c.text).size()) << c.code;
        EXPECT_EQ(SystemErrorText(c.code), c.text) << c.code;
    }
}

// Other failures show the text of the system error they came from, in English.
TEST(ErrorText, OtherCodesShowTheirErrnoText)
{
    EXPECT_EQ(allocatedText(ErrorCodeFromErrno(ENOSPC)), "No space left on device\r\n");
    // EDOM has no system code of its own here; it travels with APPLICATION_ERROR_BIT set, and its
    // errno text is still found.
    EXPECT_EQ(allocatedText(ErrorCodeFromErrno(EDOM)), "Numerical argument out of domain\r\n");
    EXPECT_EQ(allocatedText(ErrorCodeFromErrno(EIO)), "Input/output error\r\n");
}

TEST(ErrorText, ACodeWithoutTextGivesNoBuffer)
{
    for (DWORD code : {DWORD(999), APPLICATION_ERROR_BIT | 9999}) {
        DWORD length = 1;
        EXPECT_EQ(allocatedText(code, &length), "");
        EXPECT_EQ(length, 0u);
        // Must be read before SystemErrorText runs, which could set the last error anew.
        EXPECT_EQ(GetLastError(), ERROR_MR_MID_NOT_FOUND);
        EXPECT_EQ(SystemErrorText(code), "");
    }
}

TEST(ErrorText, CopiesIntoACallersBufferWhenItIsLargeEnough)
{
    char buffer[32];
    EXPECT_EQ(
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 5, 0, buffer, sizeof buffer, nullptr),
        19u);
    EXPECT_STREQ(buffer, "Access is denied.\r\n");
    // The text needs 19 characters plus the terminator, so 19 bytes are one too few.
    EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 5, 0, buffer, 19, nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(LastError, ErrnoCodes)
{
    struct Case {
        int err;
        DWORD code;
    };
    const Case cases[] = {
        {ENOENT, ERROR_FILE_NOT_FOUND},       {ENOTDIR, ERROR_PATH_NOT_FOUND},
        {EACCES, ERROR_ACCESS_DENIED},        {EPERM, ERROR_ACCESS_DENIED},
        {EROFS, ERROR_ACCESS_DENIED},         {EINVAL, ERROR_INVALID_NAME},
        {EEXIST, ERROR_ALREADY_EXISTS},       {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
        {EDOM, APPLICATION_ERROR_BIT | EDOM},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorCodeFromErrno(c.err), c.code) << c.err;
}

TEST(LastError, IsKeptPerThread)
{
    SetLastError(ERROR_SHARING_VIOLATION);
    // Starts at 1 so that the expected 0 must come from the new thread, which begins with a clean
    // last error of its own. The join makes the value readable here without a race.
    DWORD seenThere = 1;
    std::thread([&] {
        seenThere = GetLastError();
        SetLastError(ERROR_ACCESS_DENIED);
    }).join();
    EXPECT_EQ(seenThere, ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
}

} // namespace
