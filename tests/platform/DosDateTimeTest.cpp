// The packed MS-DOS date and time: two-second steps, the years 1980 to 2107, and nothing
// that names no real date or time.

#include "CaseName.h"
#include "TimeTestSupport.h"
#include "platform/LastError.h"
#include "platform/Time.h"

namespace {

// Checks the packed words in both directions and then as a round trip. Cases for reading build
// their words with packDate and packTime, while cases for writing start from a file time and take
// the words apart again with shifts and masks. Both suites set the last error to 0, call, and
// compare the fields when success is expected or the error code when refusal is. The last test
// chains both conversions through UTC and a zone with an offset.
WORD packDate(int year, int month, int day)
{
    // Nothing is masked, so a field too large for its bits would spill into the next one; month 15
    // and day 31 still fit. For 2001-02-28 this is 21 << 9 | 2 << 5 | 28 = 0x2A5C.
    return WORD(((year - 1980) << 9) | (month << 5) | day);
}

WORD packTime(int hour, int minute, int halfSeconds)
{
    return WORD((hour << 11) | (minute << 5) | halfSeconds);
}

struct PackedCase {
    const char* label;
    int year, month, day, hour, minute, halfSeconds;
    bool valid;
};

// GoogleTest finds this overload through the parameter's namespace and prints the label instead of
// raw bytes when a case fails.
void PrintTo(const PackedCase& c, std::ostream* os)
{
    *os << c.label;
}

class FromPacked : public ::testing::TestWithParam<PackedCase> {};

TEST_P(FromPacked, ConvertsRealDatesAndRefusesTheRest)
{
    const PackedCase& c = GetParam();
    // A nonzero start value, so a call that reports success without writing the time fails the
    // comparison.
    FILETIME ft{7, 7};
    SetLastError(0);
    BOOL ok = DosDateTimeToFileTime(packDate(c.year, c.month, c.day),
                                    packTime(c.hour, c.minute, c.halfSeconds), &ft);
    EXPECT_EQ(ok != FALSE, c.valid);
    if (!c.valid) {
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
        return;
    }
    EXPECT_EQ(DateTimeOf(ft),
              (DateTime{c.year, c.month, c.day, c.hour, c.minute, c.halfSeconds * 2}));
    // DateTime goes no finer than seconds, so a stray fraction has to be looked for in the ticks.
    EXPECT_EQ(TicksOfFileTime(ft) % TicksPerSecond, 0);
}

// Month 15, hour 31, minute 63 and stored seconds 31 are the largest values their bit fields hold.
// 2100 divides by 4 but is no leap year, so its February 29 is refused.
INSTANTIATE_TEST_SUITE_P(
    Fields, FromPacked,
    ::testing::Values(PackedCase{"first packed instant", 1980, 1, 1, 0, 0, 0, true},
                      PackedCase{"last packed instant", 2107, 12, 31, 23, 59, 29, true},
                      PackedCase{"touch example", 2001, 2, 28, 23, 59, 29, true},
                      PackedCase{"month 0", 2001, 0, 1, 0, 0, 0, false},
                      PackedCase{"month 13", 2001, 13, 1, 0, 0, 0, false},
                      PackedCase{"month 15", 2001, 15, 1, 0, 0, 0, false},
                      PackedCase{"day 0", 2001, 1, 0, 0, 0, 0, false},
                      PackedCase{"April 31", 2001, 4, 31, 0, 0, 0, false},
                      PackedCase{"February 29 of a leap year", 2004, 2, 29, 0, 0, 0, true},
                      PackedCase{"February 29 of 2000", 2000, 2, 29, 0, 0, 0, true},
                      PackedCase{"February 29 of a common year", 2001, 2, 29, 0, 0, 0, false},
                      PackedCase{"February 29 of 2100", 2100, 2, 29, 0, 0, 0, false},
                      PackedCase{"February 30 of a leap year", 2004, 2, 30, 0, 0, 0, false},
                      PackedCase{"hour 24", 2001, 1, 1, 24, 0, 0, false},
                      PackedCase{"hour 31", 2001, 1, 1, 31, 0, 0, false},
                      PackedCase{"minute 60", 2001, 1, 1, 0, 60, 0, false},
                      PackedCase{"minute 63", 2001, 1, 1, 0, 63, 0, false},
                      PackedCase{"stored seconds 30", 2001, 1, 1, 0, 0, 30, false},
                      PackedCase{"stored seconds 31", 2001, 1, 1, 0, 0, 31, false}),
    ByLabel());

struct FileTimeCase {
    const char* label;
    DateTime local;
    std::int64_t extraTicks;
    bool valid;
    DateTime packed; // the fields read back from the packed words
};

void PrintTo(const FileTimeCase& c, std::ostream* os)
{
    *os << c.label;
}

class ToPacked : public ::testing::TestWithParam<FileTimeCase> {};

TEST_P(ToPacked, PacksTheYearsItHoldsToTheEvenSecondBelow)
{
    const FileTimeCase& c = GetParam();
    FILETIME ft = FileTimeAt(c.local, c.extraTicks);
    // Words left untouched would decode as 2107-15-31 31:63:62, which matches no expected result.
    WORD date = 0xFFFF, time = 0xFFFF;
    SetLastError(0);
    EXPECT_EQ(FileTimeToDosDateTime(&ft, &date, &time) != FALSE, c.valid);
    if (!c.valid) {
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
        return;
    }
    // Undoes the packing by hand, independent of DosDateTimeToFileTime. Second 59 is stored as 29
    // and comes back as 58.
    DateTime fields{1980 + (date >> 9), (date >> 5) & 0xF,  date & 0x1F,
                    time >> 11,         (time >> 5) & 0x3F, (time & 0x1F) * 2};
    EXPECT_EQ(fields, c.packed);
}

// The refused times lie one tick before 1980 and exactly at 2108, whose year offset of 128 no
// longer fits in seven bits.
INSTANTIATE_TEST_SUITE_P(
    Times, ToPacked,
    ::testing::Values(
        FileTimeCase{"last second before 1980", {1979, 12, 31, 23, 59, 59}, 9999999, false, {}},
        FileTimeCase{"start of 1980", {1980, 1, 1, 0, 0, 0}, 0, true, {1980, 1, 1, 0, 0, 0}},
        FileTimeCase{
            "end of 2107", {2107, 12, 31, 23, 59, 59}, 9999999, true, {2107, 12, 31, 23, 59, 58}},
        FileTimeCase{"start of 2108", {2108, 1, 1, 0, 0, 0}, 0, false, {}},
        FileTimeCase{
            "odd second cut", {2020, 5, 17, 14, 37, 59}, 0, true, {2020, 5, 17, 14, 37, 58}},
        FileTimeCase{
            "fraction cut", {2020, 5, 17, 14, 37, 58}, 9999999, true, {2020, 5, 17, 14, 37, 58}},
        FileTimeCase{"leap day", {2000, 2, 29, 12, 0, 2}, 0, true, {2000, 2, 29, 12, 0, 2}}),
    ByLabel());

// What the touch writes is what the read shows again, an odd second made even.
TEST(PackedRoundTrip, TouchThenReadGivesTheFieldsBack)
{
    TimeZone zone("Europe/Berlin");
    for (DateTime fields : {DateTime{2001, 2, 28, 23, 59, 58}, DateTime{2024, 7, 1, 9, 5, 6},
                            DateTime{1980, 1, 1, 0, 0, 0}}) {
        FILETIME local{}, utc{}, localAgain{};
        ASSERT_TRUE(DosDateTimeToFileTime(packDate(fields.year, fields.month, fields.day),
                                          packTime(fields.hour, fields.minute, fields.second / 2),
                                          &local));
        // The detour through UTC must end in local time before packing: midnight of 1980-01-01 in
        // Berlin is 23:00 UTC on 1979-12-31, a year the packed date cannot hold.
        ASSERT_TRUE(LocalFileTimeToFileTime(&local, &utc));
        ASSERT_TRUE(FileTimeToLocalFileTime(&utc, &localAgain));
        WORD date = 0, time = 0;
        ASSERT_TRUE(FileTimeToDosDateTime(&localAgain, &date, &time));
        EXPECT_EQ(date, packDate(fields.year, fields.month, fields.day)) << fields;
        EXPECT_EQ(time, packTime(fields.hour, fields.minute, fields.second / 2)) << fields;
    }
}

} // namespace
