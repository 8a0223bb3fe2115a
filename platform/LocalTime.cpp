/*
 * Converts file times between UTC and local time and tells the local time of day. The conversions
 * take the zone rules from the C library in whole Unix seconds and carry the ticks below a second
 * over unchanged. A clock set through SetLocalClockForTesting replaces the system clock in
 * GetLocalTime only.
 */
#include <cerrno>
#include <ctime>
#include <utility>

#include "platform/Failure.h"
#include "platform/FileTimeValue.h"
#include "platform/LastError.h"
#include "platform/Time.h"

namespace {

// A static inside the function is built on first use, so it is ready even for a call made during
// static initialization.
std::function<SYSTEMTIME()>& standInClock()
{
    static std::function<SYSTEMTIME()> clock;
    return clock;
}

bool validTicks(const FILETIME* ft)
{
    return ft && TicksOf(*ft) >= 0;
}

BOOL store(std::int64_t ticks, FILETIME* out)
{
    // A zone shift can push a time from the first hours of 1601 below zero.
    if (ticks < 0)
        return FailWith(ERROR_INVALID_PARAMETER);
    *out = FileTimeOfTicks(ticks);
    return TRUE;
}

} // namespace

BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, FILETIME* localFileTime)
{
    if (!validTicks(fileTime) || !localFileTime)
        return FailWith(ERROR_INVALID_PARAMETER);
    std::int64_t ticks = TicksOf(*fileTime);
    auto seconds = time_t(UnixTicksOf(ticks).seconds);
    struct tm local {};
    if (!localtime_r(&seconds, &local))
        return FailWith(ERROR_INVALID_PARAMETER);
    // tm_gmtoff is the offset in seconds east of UTC at that very moment, summer time included:
    // two hours east adds 7200 * 10000000 ticks.
    return store(ticks + std::int64_t(local.tm_gmtoff) * TicksPerSecond, localFileTime);
}

BOOL LocalFileTimeToFileTime(const FILETIME* localFileTime, FILETIME* fileTime)
{
    if (!validTicks(localFileTime) || !fileTime)
        return FailWith(ERROR_INVALID_PARAMETER);
    // The local count read as if it were UTC gives the local calendar fields.
    UnixTicks local = UnixTicksOf(TicksOf(*localFileTime));
    auto asUtc = time_t(local.seconds);
    struct tm fields {};
    if (!gmtime_r(&asUtc, &fields))
        return FailWith(ERROR_INVALID_PARAMETER);
    // gmtime_r leaves 0 here, which would declare standard time and put summer times an hour off;
    // -1 lets mktime decide from the zone rules.
    fields.tm_isdst = -1;
    // -1 is also a real result, the last second before 1970, so it counts as a failure only when
    // mktime has set errno as well.
    errno = 0;
    time_t utc = mktime(&fields);
    if (utc == time_t(-1) && errno != 0)
        return FailWith(ERROR_INVALID_PARAMETER);
    return store(FileTicksOf(utc, local.ticks), fileTime);
}

void GetLocalTime(SYSTEMTIME* now)
{
    if (!now)
        return;
    // An empty function tests false, so setting one brings the system clock back.
    if (const auto& clock = standInClock()) {
        *now = clock();
        return;
    }
    timespec clock{};
    clock_gettime(CLOCK_REALTIME, &clock);
    struct tm local {};
    localtime_r(&clock.tv_sec, &local);
    *now = SYSTEMTIME{WORD(local.tm_year + 1900), WORD(local.tm_mon + 1),
                      WORD(local.tm_wday),        WORD(local.tm_mday),
                      WORD(local.tm_hour),        WORD(local.tm_min),
                      WORD(local.tm_sec),         WORD(clock.tv_nsec / 1'000'000)};
}

void SetLocalClockForTesting(std::function<SYSTEMTIME()> clock)
{
    standInClock() = std::move(clock);
}
