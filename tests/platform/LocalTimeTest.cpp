// Shifting file times between UTC and local time by the offset in force at the date, and the
// local clock.

#include <ctime>

#include "CaseName.h"
#include "TimeTestSupport.h"
#include "platform/LastError.h"
#include "platform/Time.h"

namespace {

// Converts known instants between UTC and local time in several zones, then looks at clock
// changes, at values out of range and at the current local time. A TimeZone object is created
// before the conversions that depend on a zone. The last test replaces the clock behind
// GetLocalTime and restores it, which affects whatever reads that clock in the meantime.
struct ShiftCase {
    const char* label;
    const char* zone;
    DateTime utc;
    DateTime local;
};

void PrintTo(const ShiftCase& c, std::ostream* os)
{
    *os << c.label;
}

class LocalShift : public ::testing::TestWithParam<ShiftCase> {};

// Whatever the date of the run, each date is shown with its own offset.
TEST_P(LocalShift, UsesTheOffsetInForceAtTheDateBothWays)
{
    const ShiftCase& c = GetParam();
    TimeZone zone(c.zone);
    const std::int64_t fraction = 1234567; // 100 ns ticks within the second survive both ways
    FILETIME utc = FileTimeAt(c.utc, fraction), local{}, back{};
    ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &local));
    EXPECT_EQ(DateTimeOf(local), c.local);
    EXPECT_EQ(TicksOfFileTime(local) % TicksPerSecond, fraction);
    // The way back starts from the computed local time, so the offset has to be found from local
    // fields alone and lead to the very same tick.
    ASSERT_TRUE(LocalFileTimeToFileTime(&local, &back));
    EXPECT_EQ(TicksOfFileTime(back), TicksOfFileTime(utc));
}

// Berlin is at +1 in July 1975 but +2 in July 2024, so one summer rule for all years would fail.
// The 2107 case lies beyond what a 32-bit time_t can count.
INSTANTIATE_TEST_SUITE_P(
    Dates, LocalShift,
    ::testing::Values(
        ShiftCase{
            "Berlin winter", "Europe/Berlin", {2024, 1, 15, 12, 0, 0}, {2024, 1, 15, 13, 0, 0}},
        ShiftCase{
            "Berlin summer", "Europe/Berlin", {2024, 7, 15, 12, 0, 0}, {2024, 7, 15, 14, 0, 0}},
        ShiftCase{"Berlin summer 2001 across midnight",
                  "Europe/Berlin",
                  {2001, 6, 30, 22, 30, 0},
                  {2001, 7, 1, 0, 30, 0}},
        ShiftCase{"Berlin before daylight saving was kept",
                  "Europe/Berlin",
                  {1975, 7, 1, 12, 0, 0},
                  {1975, 7, 1, 13, 0, 0}},
        ShiftCase{
            "New York winter", "America/New_York", {2024, 1, 15, 3, 0, 0}, {2024, 1, 14, 22, 0, 0}},
        ShiftCase{"Sydney summer in January",
                  "Australia/Sydney",
                  {2024, 1, 15, 0, 0, 0},
                  {2024, 1, 15, 11, 0, 0}},
        ShiftCase{"Sydney winter in July",
                  "Australia/Sydney",
                  {2024, 7, 15, 0, 0, 0},
                  {2024, 7, 15, 10, 0, 0}},
        ShiftCase{"UTC", "UTC", {2107, 12, 31, 23, 59, 58}, {2107, 12, 31, 23, 59, 58}}),
    ByLabel());

// 02:30 does not exist on the day clocks go forward and exists twice on the day they go back;
// either way the local time names one of the instants an hour apart around it.
TEST(DaylightSavingChange, LocalTimesResolveToARealInstant)
{
    TimeZone zone("Europe/Berlin");
    struct Case {
        DateTime local;
        DateTime utcEarlier, utcLater;
    };
    // Read with the summer offset of +2, 02:30 is 00:30 UTC; with the winter offset of +1 it is
    // 01:30 UTC. Both are accepted on either day.
    const Case cases[] = {
        {{2024, 3, 31, 2, 30, 0}, {2024, 3, 31, 0, 30, 0}, {2024, 3, 31, 1, 30, 0}},
        {{2024, 10, 27, 2, 30, 0}, {2024, 10, 27, 0, 30, 0}, {2024, 10, 27, 1, 30, 0}},
    };
    for (const Case& c : cases) {
        FILETIME local = FileTimeAt(c.local), utc{};
        ASSERT_TRUE(LocalFileTimeToFileTime(&local, &utc)) << c.local;
        DateTime got = DateTimeOf(utc);
        EXPECT_TRUE(got == c.utcEarlier || got == c.utcLater) << c.local << " gave " << got;
    }
}

TEST(FileTimeRange, LocalShiftRefusesTimesPastIt)
{
    // The top bit of the high half is set, which makes 2^63 ticks, one more than a signed 64-bit
    // count can hold.
    FILETIME invalid{0, 0x80000000u}, out{};
    EXPECT_FALSE(FileTimeToLocalFileTime(&invalid, &out));
    EXPECT_FALSE(LocalFileTimeToFileTime(&invalid, &out));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(LocalClock, ReadsTheLocalDateAndTime)
{
    TimeZone zone("Australia/Sydney");
    // The system clock itself on both sides: time() reads a coarser clock that can still be in
    // the second before the one the local time was read in.
    const auto wholeSeconds = [] {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        return ts.tv_sec;
    };
    const time_t before = wholeSeconds();
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const time_t after = wholeSeconds();
    tm fields =
        LocalFields(DateTime{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond});
    time_t read = mktime(&fields);
    EXPECT_GE(read, before);
    EXPECT_LE(read, after);
    EXPECT_EQ(now.wDayOfWeek, fields.tm_wday);
    EXPECT_LT(now.wMilliseconds, 1000);
}

} // namespace

TEST(LocalClock, AStandInClockGivesItsTimeUntilTheSystemClockIsPutBack)
{
    // SYSTEMTIME has the weekday between month and day, so this is Tuesday, 5 March 2024,
    // 09:05:07.250.
    const SYSTEMTIME fixed{2024, 3, 2, 5, 9, 5, 7, 250};
    SetLocalClockForTesting([fixed] { return fixed; });
    SYSTEMTIME now{};
    GetLocalTime(&now);
    // An empty function brings the system clock back, before the expectations, so the fixed time
    // does not reach later tests.
    SetLocalClockForTesting({});
    EXPECT_EQ(now.wYear, 2024);
    EXPECT_EQ(now.wMonth, 3);
    EXPECT_EQ(now.wDay, 5);
    EXPECT_EQ(now.wSecond, 7);
    EXPECT_EQ(now.wMilliseconds, 250);

    GetLocalTime(&now);
    // The fixed clock would still say 2024, so a later year shows that the system clock answers
    // again.
    EXPECT_GE(now.wYear, 2025);
}
