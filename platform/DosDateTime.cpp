/*
 * Converts between 64-bit file times and a pair of packed 16-bit words, one for the date and one
 * for the time, with no time zone applied in either direction. Both ways go through the
 * std::chrono calendar types. A null pointer or a value the other form cannot hold fails with
 * ERROR_INVALID_PARAMETER before any output is written.
 */
#include <chrono>
#include <optional>

#include "platform/Failure.h"
#include "platform/FileTimeValue.h"
#include "platform/LastError.h"
#include "platform/Time.h"

namespace {

using namespace std::chrono;

// The moment the packed fields name, as if the local time were UTC; nothing when they name no
// real date and time.
std::optional<sys_seconds> unpack(WORD date, WORD time)
{
    // From the top bit down: 7 bits of years since 1980, 4 of month, 5 of day. 0x5862 gives 44, 3
    // and 2, so 2 March 2024.
    const year_month_day day{year(1980 + (date >> 9)), month(unsigned(date >> 5) & 0xF),
                             std::chrono::day(unsigned(date) & 0x1F)};
    const unsigned hour = unsigned(time >> 11), minute = unsigned(time >> 5) & 0x3F,
                   second = (unsigned(time) & 0x1F) * 2;
    if (!day.ok() || hour >= 24 || minute >= 60 || second >= 60)
        return std::nullopt;
    return sys_days(day) + hours(hour) + minutes(minute) + seconds(second);
}

} // namespace

BOOL FileTimeToDosDateTime(const FILETIME* localFileTime, WORD* date, WORD* time)
{
    if (!localFileTime || !date || !time || TicksOf(*localFileTime) < 0)
        return FailWith(ERROR_INVALID_PARAMETER);
    const sys_seconds moment{seconds(UnixTicksOf(TicksOf(*localFileTime)).seconds)};
    const sys_days day = floor<days>(moment);
    const year_month_day calendar(day);
    const int year = int(calendar.year());
    // The 7 year bits hold 0 to 127, hence 1980 to 2107.
    if (year < 1980 || year > 2107)
        return FailWith(ERROR_INVALID_PARAMETER);
    // Seconds are stored halved to fit 5 bits, so an odd second is lost: 31 is stored as 15 and
    // reads back as 30.
    const hh_mm_ss clock(moment - day);
    *date =
        WORD(((year - 1980) << 9) | (unsigned(calendar.month()) << 5) | unsigned(calendar.day()));
    *time = WORD((clock.hours().count() << 11) | (clock.minutes().count() << 5) |
                 (clock.seconds().count() / 2));
    return TRUE;
}

BOOL DosDateTimeToFileTime(WORD date, WORD time, FILETIME* localFileTime)
{
    const std::optional<sys_seconds> moment = unpack(date, time);
    if (!localFileTime || !moment)
        return FailWith(ERROR_INVALID_PARAMETER);
    *localFileTime = FileTimeOfTicks(FileTicksOf(moment->time_since_epoch().count(), 0));
    return TRUE;
}
