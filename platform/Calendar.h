#pragma once
// The Gregorian calendar's rules for any year a signed 64-bit count can hold.

#include <cstdint>

// A year divisible by 4 and either not by 100 or by 400; year 0 and the years before it
// follow the same rule.
bool IsLeapYear(std::int64_t year);
// The days of a month (1 = January) of a year: 28 to 31; 0 for a month outside 1 to 12.
unsigned DaysInMonthOf(std::int64_t year, unsigned month);
