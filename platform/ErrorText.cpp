/*
 * Turns a system error code into English text, looking first in a fixed table and then in the C
 * library's errno descriptions. Both string functions and the FormatMessageA call draw on that one
 * lookup, so their wording agrees. A text handed out in an allocated buffer comes from malloc and
 * goes back through LocalFree.
 */
#include "platform/ErrorText.h"

#include <cstdlib>
#include <cstring>

#include "platform/Failure.h"
#include "platform/LastError.h"

namespace {

struct CodeText {
    DWORD code;
    const char* text;
};

// The codes the open-failure message meets in practice read as on the system the program
// came from; the rest fall back to the text of the error number they were made from.
constexpr CodeText fixedTexts[] = {
    {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
    {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
    {ERROR_ACCESS_DENIED, "Access is denied."},
    {ERROR_SHARING_VIOLATION,
     "The process cannot access the file because it is being used by another process."},
    {ERROR_NOT_SUPPORTED, "The request is not supported."},
    {ERROR_FILE_EXISTS, "The file exists."},
    {ERROR_INVALID_NAME, "The filename, directory name, or volume label syntax is incorrect."},
    {ERROR_ALREADY_EXISTS, "Cannot create a file when that file already exists."},
    {ERROR_FILENAME_EXCED_RANGE, "The filename or extension is too long."},
};

// Null when neither source knows the code; the text is static, so callers copy it and do not free
// it.
const char* textOf(DWORD code)
{
    for (const CodeText& row : fixedTexts)
        if (row.code == code)
            return row.text;
    int err = ErrnoFromErrorCode(code);
    if (err < 0)
        return nullptr;
    // Not translated, unlike strerror: the texts above are English too.
    return strerrordesc_np(err);
}

} // namespace

std::string SystemErrorText(DWORD code)
{
    // Null has to be caught before the concatenation, which needs a real C string.
    const char* text = textOf(code);
    if (!text)
        return {};
    return std::string(text) + "\r\n";
}

std::string SystemErrorLine(DWORD code)
{
    const char* text = textOf(code);
    return text ? std::string(text) : std::string();
}

DWORD FormatMessageA(DWORD flags, const void*, DWORD messageId, DWORD, char* buffer, DWORD size,
                     void*)
{
    bool allocate = (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) != 0;
    // Cleared before the checks, so each later failure leaves the caller a null pointer.
    if (allocate && buffer)
        *reinterpret_cast<char**>(buffer) = nullptr;
    if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || (flags & FORMAT_MESSAGE_FROM_STRING) || !buffer)
        return FailWith(ERROR_INVALID_PARAMETER);
    std::string text = SystemErrorText(messageId);
    if (text.empty())
        return FailWith(ERROR_MR_MID_NOT_FOUND);
    if (!allocate) {
        // The terminator needs room too: "Access is denied." with its line break is 19 chars, so
        // size 19 fails and 20 succeeds, returning 19.
        if (size <= text.size())
            return FailWith(ERROR_INSUFFICIENT_BUFFER);
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        return DWORD(text.size());
    }
    // Here size is not consulted; the block is made to fit the text.
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (!copy)
        return FailWith(ERROR_NOT_ENOUGH_MEMORY);
    std::memcpy(copy, text.c_str(), text.size() + 1);
    *reinterpret_cast<char**>(buffer) = copy;
    return DWORD(text.size());
}

void* LocalFree(void* memory)
{
    // Matches the malloc in FormatMessageA; null is accepted and does nothing.
    std::free(memory);
    return nullptr;
}
