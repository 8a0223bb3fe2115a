#include "platform/LastError.h"
#include "platform/Failure.h"

#include <cerrno>

namespace {

thread_local DWORD lastError = ERROR_SUCCESS;

struct ErrnoCode {
    int err;
    DWORD code;
};

// Several error numbers share a code where the code has a text of its own; every other code
// comes from exactly one error number, whose text it then shows. The first row of a code is
// the error number it stands for.
constexpr ErrnoCode errnoCodes[] = {
    {0, ERROR_SUCCESS},
    {ENOENT, ERROR_FILE_NOT_FOUND},
    {ENOTDIR, ERROR_PATH_NOT_FOUND},
    {EMFILE, ERROR_TOO_MANY_OPEN_FILES},
    {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_ACCESS_DENIED},
    {EROFS, ERROR_ACCESS_DENIED},
    {EISDIR, ERROR_ACCESS_DENIED},
    {EBADF, ERROR_INVALID_HANDLE},
    {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
    {EXDEV, ERROR_NOT_SAME_DEVICE},
    {ETXTBSY, ERROR_SHARING_VIOLATION},
    {EWOULDBLOCK, ERROR_SHARING_VIOLATION},
    {EOPNOTSUPP, ERROR_NOT_SUPPORTED},
    {ENOSPC, ERROR_DISK_FULL},
    {EINVAL, ERROR_INVALID_NAME},
    {ENOTEMPTY, ERROR_DIR_NOT_EMPTY},
    {EBUSY, ERROR_BUSY},
    {EEXIST, ERROR_ALREADY_EXISTS},
    {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
    {EIO, ERROR_IO_DEVICE},
    {ELOOP, ERROR_CANT_RESOLVE_FILENAME},
};

} // namespace

DWORD GetLastError()
{
    return lastError;
}

void SetLastError(DWORD code)
{
    lastError = code;
}

DWORD ErrorCodeFromErrno(int err)
{
    for (const ErrnoCode& row : errnoCodes)
        if (row.err == err)
            return row.code;
    return APPLICATION_ERROR_BIT | DWORD(err);
}

int ErrnoFromErrorCode(DWORD code)
{
    if (code & APPLICATION_ERROR_BIT)
        return int(code & ~APPLICATION_ERROR_BIT);
    for (const ErrnoCode& row : errnoCodes)
        if (row.code == code)
            return row.err;
    return -1;
}

BOOL FailWithErrno(int err)
{
    SetLastError(ErrorCodeFromErrno(err));
    return FALSE;
}

BOOL FailWith(DWORD code)
{
    SetLastError(code);
    return FALSE;
}
