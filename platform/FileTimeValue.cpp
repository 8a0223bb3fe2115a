#include "platform/FileTimeValue.h"

namespace {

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

// The usual era-based day count (400-year cycles of 146097 days, years starting in March).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day)
{
    year -= month <= 2;
    std::int64_t era = floorDiv(year, 400);
    auto yearOfEra = unsigned(year - era * 400);
    unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + std::int64_t(dayOfEra) - 719468;
}

CivilDate CivilFromDays(std::int64_t days)
{
    days += 719468;
    std::int64_t era = floorDiv(days, 146097);
    auto dayOfEra = unsigned(days - era * 146097);
    unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    std::int64_t year = std::int64_t(yearOfEra) + era * 400 + (month <= 2);
    return CivilDate{year, month, day};
}

bool IsLeapYear(std::int64_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

unsigned DaysInMonthOf(std::int64_t year, unsigned month)
{
    static constexpr unsigned days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return days[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}
