#pragma once
// A FILETIME as one signed count of 100 ns intervals since 1601-01-01. Counts at or past 2^63
// are not valid file times.

#include <cstdint>
#include <ctime>

#include "platform/Win32Types.h"

constexpr std::int64_t TicksPerSecond = 10'000'000;
// 1970-01-01 as a file time.
constexpr std::int64_t UnixEpochTicks = 116'444'736'000'000'000;

std::int64_t TicksOf(const FILETIME& ft);
FILETIME FileTimeOfTicks(std::int64_t ticks);

// Seconds since 1970 and the 100 ns ticks within the second (0 to 9999999).
struct UnixTicks {
    std::int64_t seconds;
    std::int64_t ticks;
};
UnixTicks UnixTicksOf(std::int64_t fileTicks);
std::int64_t FileTicksOf(std::int64_t unixSeconds, std::int64_t ticksInSecond);
