#pragma once
// File times built from calendar fields with the C library's own arithmetic, so the tests do
// not check the services' calendar against itself; and a time zone set for one test.

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/Win32Types.h"

struct DateTime {
    int year, month, day, hour, minute, second;
    bool operator==(const DateTime&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const DateTime& t)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return os << text;
}

// The fields as a local time for mktime, which finds out itself whether summer time holds.
inline tm LocalFields(const DateTime& t)
{
    tm fields{};
    fields.tm_year = t.year - 1900;
    fields.tm_mon = t.month - 1;
    fields.tm_mday = t.day;
    fields.tm_hour = t.hour;
    fields.tm_min = t.minute;
    fields.tm_sec = t.second;
    fields.tm_isdst = -1;
    return fields;
}

inline DateTime DateTimeOfFields(const tm& f)
{
    return DateTime{f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, f.tm_hour, f.tm_min, f.tm_sec};
}

constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t EpochTicks = 116'444'736'000'000'000;

inline FILETIME FileTimeFromTicks(std::int64_t ticks)
{
    auto bits = std::uint64_t(ticks);
    return FILETIME{DWORD(bits), DWORD(bits >> 32)};
}

inline std::int64_t TicksOfFileTime(const FILETIME& ft)
{
    return std::int64_t((std::uint64_t(ft.dwHighDateTime) << 32) | ft.dwLowDateTime);
}

// The fields read as a time of the zone-less calendar (UTC, or a local file time).
inline FILETIME FileTimeAt(const DateTime& t, std::int64_t extraTicks = 0)
{
    tm fields = LocalFields(t);
    return FileTimeFromTicks(EpochTicks + std::int64_t(timegm(&fields)) * TicksPerSecond +
                             extraTicks);
}

inline DateTime DateTimeOf(const FILETIME& ft)
{
    std::int64_t ticks = TicksOfFileTime(ft) - EpochTicks;
    time_t seconds = time_t(ticks >= 0 ? ticks / TicksPerSecond
                                       : -((-ticks + TicksPerSecond - 1) / TicksPerSecond));
    struct tm f {};
    gmtime_r(&seconds, &f);
    return DateTimeOfFields(f);
}

// Sets TZ for the test and puts back what was there.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> old_;
};
