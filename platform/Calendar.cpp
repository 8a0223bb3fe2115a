#include "platform/Calendar.h"

#include <chrono>

namespace {

// The calendar repeats every 400 years, so each year has the rules of its place in the cycle,
// a year that std::chrono::year holds.
std::chrono::year inCycle(std::int64_t year)
{
    return std::chrono::year(int((year % 400 + 400) % 400));
}

} // namespace

bool IsLeapYear(std::int64_t year)
{
    return inCycle(year).is_leap();
}

unsigned DaysInMonthOf(std::int64_t year, unsigned month)
{
    if (month < 1 || month > 12)
        return 0;
    return unsigned((inCycle(year) / std::chrono::month(month) / std::chrono::last).day());
}
