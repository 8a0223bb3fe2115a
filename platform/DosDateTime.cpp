#include "platform/Failure.h"
#include "platform/FileTimeValue.h"
#include "platform/LastError.h"
#include "platform/Time.h"

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

struct DosFields
{
    std::int64_t year;
    unsigned month, day, hour, minute, second;
};

DosFields unpack(WORD date, WORD time)
{
    return DosFields{1980 + (date >> 9),   unsigned(date >> 5) & 0xF,  unsigned(date) & 0x1F,
                     unsigned(time >> 11), unsigned(time >> 5) & 0x3F, (unsigned(time) & 0x1F) * 2};
}

bool namesRealDateTime(const DosFields& f)
{
    return f.month >= 1 && f.month <= 12 && f.day >= 1 && f.day <= DaysInMonthOf(f.year, f.month) &&
           f.hour < 24 && f.minute < 60 && f.second < 60;
}

} // namespace

BOOL FileTimeToDosDateTime(const FILETIME* localFileTime, WORD* date, WORD* time)
{
    if (!localFileTime || !date || !time || TicksOf(*localFileTime) < 0)
        return FailWith(ERROR_INVALID_PARAMETER);
    std::int64_t seconds = UnixTicksOf(TicksOf(*localFileTime)).seconds;
    std::int64_t days = seconds / SecondsPerDay - (seconds % SecondsPerDay < 0 ? 1 : 0);
    std::int64_t secondOfDay = seconds - days * SecondsPerDay;
    CivilDate d = CivilFromDays(days);
    if (d.year < 1980 || d.year > 2107)
        return FailWith(ERROR_INVALID_PARAMETER);
    *date = WORD(((d.year - 1980) << 9) | (d.month << 5) | d.day);
    auto hour = unsigned(secondOfDay / 3600);
    auto minute = unsigned(secondOfDay / 60 % 60);
    auto second = unsigned(secondOfDay % 60);
    *time = WORD((hour << 11) | (minute << 5) | (second / 2));
    return TRUE;
}

BOOL DosDateTimeToFileTime(WORD date, WORD time, FILETIME* localFileTime)
{
    DosFields f = unpack(date, time);
    if (!localFileTime || !namesRealDateTime(f))
        return FailWith(ERROR_INVALID_PARAMETER);
    std::int64_t seconds = DaysFromCivil(f.year, f.month, f.day) * SecondsPerDay + f.hour * 3600 +
                           f.minute * 60 + f.second;
    *localFileTime = FileTimeOfTicks(FileTicksOf(seconds, 0));
    return TRUE;
}
