/*
 * Converts between the two halves of a FILETIME, one signed tick count, and Unix seconds with the
 * leftover ticks.
 */
#include "platform/FileTimeValue.h"

namespace {

// Rounds toward minus infinity, where "/" truncates toward zero, so a time before 1970 keeps a
// remainder of zero or more: -1 tick becomes second -1 and tick 9999999.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

std::int64_t TicksOf(const FILETIME& ft)
{
    return std::int64_t((std::uint64_t(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
}

FILETIME FileTimeOfTicks(std::int64_t ticks)
{
    auto bits = std::uint64_t(ticks);
    return FILETIME{DWORD(bits & 0xFFFFFFFFu), DWORD(bits >> 32)};
}

UnixTicks UnixTicksOf(std::int64_t fileTicks)
{
    std::int64_t sinceEpoch = fileTicks - UnixEpochTicks;
    std::int64_t seconds = floorDiv(sinceEpoch, TicksPerSecond);
    return UnixTicks{seconds, sinceEpoch - seconds * TicksPerSecond};
}

std::int64_t FileTicksOf(std::int64_t unixSeconds, std::int64_t ticksInSecond)
{
    return UnixEpochTicks + unixSeconds * TicksPerSecond + ticksInSecond;
}
