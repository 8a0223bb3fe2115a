/*
 * Reads and sets the time stamps of an open file, going by way of the signed tick count between
 * the kernel's seconds and nanoseconds and a FILETIME. Both calls look up the OpenFile behind the
 * handle first and work on its descriptor. Times that do not fit are refused with
 * ERROR_INVALID_PARAMETER.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/Failure.h"
#include "platform/FileHandle.h"
#include "platform/FileTimeValue.h"
#include "platform/Files.h"

namespace {

bool toFileTime(std::int64_t seconds, std::int64_t nanoseconds, FILETIME* out)
{
    // Anything finer than 100 ns is dropped: 1234567 ns become 12345 ticks.
    std::int64_t ticks = FileTicksOf(seconds, nanoseconds / 100);
    if (ticks < 0)
        return FailWith(ERROR_INVALID_PARAMETER);
    *out = FileTimeOfTicks(ticks);
    return true;
}

bool toFileTime(const statx_timestamp& t, FILETIME* out)
{
    // A null out is a time the caller did not ask for, and counts as success.
    return !out || toFileTime(t.tv_sec, t.tv_nsec, out);
}

// A null time, and the all-zero time as on the system the program came from, leave that
// time as it is.
timespec toTimespec(const FILETIME* ft)
{
    if (!ft || (ft->dwLowDateTime == 0 && ft->dwHighDateTime == 0))
        return timespec{0, UTIME_OMIT};
    UnixTicks t = UnixTicksOf(TicksOf(*ft));
    // At most 9999999 * 100 = 999999900 ns, which stays below the full second that futimens would
    // refuse.
    return timespec{time_t(t.seconds), long(t.ticks * 100)};
}

} // namespace

BOOL GetFileTime(HANDLE handle, FILETIME* creation, FILETIME* access, FILETIME* lastWrite)
{
    const OpenFile* file = OpenFileOf(handle);
    if (!file)
        return FALSE;
    struct statx st {};
    // The empty path with AT_EMPTY_PATH asks about the descriptor itself, so the file's name plays
    // no part.
    if (statx(file->fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &st) != 0)
        return FailWithErrno(errno);
    // Where the file system keeps no birth time, the last write is the oldest time we know.
    const statx_timestamp& born = (st.stx_mask & STATX_BTIME) ? st.stx_btime : st.stx_mtime;
    bool ok = toFileTime(born, creation) && toFileTime(st.stx_atime, access) &&
              toFileTime(st.stx_mtime, lastWrite);
    return ok ? TRUE : FALSE;
}

BOOL SetFileTime(HANDLE handle, const FILETIME*, const FILETIME* access, const FILETIME* lastWrite)
{
    const OpenFile* file = OpenFileOf(handle);
    if (!file)
        return FALSE;
    if (!(file->access & GENERIC_WRITE))
        return FailWith(ERROR_ACCESS_DENIED);
    // Both times are checked before the one futimens call, so a bad one leaves the other unset
    // too.
    if ((access && TicksOf(*access) < 0) || (lastWrite && TicksOf(*lastWrite) < 0))
        return FailWith(ERROR_INVALID_PARAMETER);
    const timespec times[2] = {toTimespec(access), toTimespec(lastWrite)};
    if (futimens(file->fd, times) != 0)
        return FailWithErrno(errno);
    return TRUE;
}
