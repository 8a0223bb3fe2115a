// "File Time" and "Touch File": the current file's last-write time read into the date and time
// fields, the fields written into the file, and the automatic read at every load; checked on
// the file's own times.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <utility>

#include "MainWindowFixture.h"
#include "TimeTestSupport.h"
#include "platform/Files.h"

namespace {

const std::string sharingText =
    "The process cannot access the file because it is being used by another process.\r\n";
const std::string accessDeniedText = "Access is denied.\r\n";

// A date and time as the fields show it (the fixture's DateTime() reads the fields' texts).
using Stamp = DateTime;

// The field texts a stamp reads as.
Names textsOf(const Stamp& s)
{
    return {std::to_string(s.year), std::to_string(s.month),  std::to_string(s.day),
            std::to_string(s.hour), std::to_string(s.minute), std::to_string(s.second)};
}

// A time as seconds and nanoseconds, so that it compares and prints.
using Instant = std::pair<time_t, long>;

// The file's last-access and last-write times, as the C library sees them.
struct Times {
    Instant access, lastWrite;
};

Times timesOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return Times{{st.st_atim.tv_sec, st.st_atim.tv_nsec}, {st.st_mtim.tv_sec, st.st_mtim.tv_nsec}};
}

// Both times at a local date and time, with a fraction of a second that a touch must not keep.
void setLocalTimes(const std::string& path, const Stamp& s)
{
    tm t = LocalFields(s);
    const timespec at{mktime(&t), 123'456'789};
    const timespec both[2] = {at, at};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), both, 0), 0) << path;
}

Stamp localStamp(const Instant& at)
{
    tm t{};
    localtime_r(&at.first, &t);
    return DateTimeOfFields(t);
}

using Zone = TimeZone;

class FileTimeTest : public MainWindowFixture {
protected:
    Names DateTime() const
    {
        return {form->AdjYear->Text(), form->AdjMonth->Text(), form->AdjDay->Text(),
                form->AdjHour->Text(), form->AdjMin->Text(),   form->AdjSec->Text()};
    }
    // Year, month, day, hour, minute, second, as the user would type them. The day goes in
    // last, since every other field's change keeps it within its month.
    void SetFields(const Names& texts)
    {
        TEdit* fields[] = {form->AdjYear, form->AdjMonth, form->AdjDay,
                           form->AdjHour, form->AdjMin,   form->AdjSec};
        for (std::size_t i : {0, 1, 3, 4, 5, 2})
            Paste(fields[i], texts[i]);
    }
    void ReadFileTime() { form->btnGetFileDT->userClick(); }
    void Touch() { form->btnTouchFile->userClick(); }
    Stamp LastWrite(const std::string& name) const
    {
        return localStamp(timesOf(dir / name).lastWrite);
    }
    // Whether nothing holds the file open any more: an exclusive open of it succeeds.
    bool Closed(const std::string& name) const
    {
        HANDLE h = CreateFileA((dir / name).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return false;
        CloseHandle(h);
        return true;
    }
};

TEST_F(FileTimeTest, ButtonsStartWithTheAutomaticReadTicked)
{
    Open({"a.txt"});
    EXPECT_EQ(form->btnGetFileDT->Caption(), "      File Time");
    EXPECT_EQ(form->btnTouchFile->Caption(), "Touch File");
    EXPECT_TRUE(form->chkAutoFileTime->Checked());
    // In front of the button's left end.
    const auto& z = form->Single->Controls();
    EXPECT_GT(std::find(z.begin(), z.end(), form->chkAutoFileTime),
              std::find(z.begin(), z.end(), form->btnGetFileDT));
}

TEST_F(FileTimeTest, WithNoCurrentEntryBothButtonsDoNothing)
{
    Open({"a.txt"});
    setLocalTimes(dir / "a.txt", {2010, 5, 6, 7, 8, 10});
    const Times before = timesOf(dir / "a.txt");
    ASSERT_EQ(List().ItemIndex(), -1);
    ReadFileTime();
    Touch();
    EXPECT_EQ(DateTime(), (Names{"1990", "1", "1", "12", "0", "0"}));
    EXPECT_EQ(timesOf(dir / "a.txt").lastWrite, before.lastWrite);
    EXPECT_EQ(timesOf(dir / "a.txt").access, before.access);
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(FileTimeTest, ReadShowsTheLastWriteTimeAtEvenSeconds)
{
    Open({"a.txt", "b.txt"});
    setLocalTimes(dir / "a.txt", {2019, 7, 14, 14, 37, 59});
    setLocalTimes(dir / "b.txt", {2004, 2, 29, 3, 4, 6});
    Click("a.txt");
    EXPECT_EQ(DateTime(), (Names{"2019", "7", "14", "14", "37", "58"}));
    form->chkAutoFileTime->userClick();
    Click("b.txt");
    EXPECT_EQ(DateTime()[0], "2019");
    ReadFileTime();
    EXPECT_EQ(DateTime(), (Names{"2004", "2", "29", "3", "4", "6"}));
    EXPECT_EQ(form->DayUpDown->Max(), 29);
    EXPECT_TRUE(Closed("b.txt"));
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(FileTimeTest, TouchSetsBothTimesToTheFieldsAndReadsBackTheSame)
{
    Open({"a.txt"});
    Click("a.txt");
    SetFields({"2001", "2", "28", "23", "59", "59"});
    Touch();
    EXPECT_TRUE(host.Boxes().empty());
    const Times t = timesOf(dir / "a.txt");
    EXPECT_EQ(localStamp(t.lastWrite), (Stamp{2001, 2, 28, 23, 59, 58}));
    EXPECT_EQ(localStamp(t.access), (Stamp{2001, 2, 28, 23, 59, 58}));
    EXPECT_EQ(t.lastWrite.second, 0);
    EXPECT_EQ(t.access.second, 0);
    EXPECT_TRUE(Closed("a.txt"));

    SetFields({"1990", "1", "1", "12", "0", "0"});
    ReadFileTime();
    EXPECT_EQ(DateTime(), (Names{"2001", "2", "28", "23", "59", "58"}));

    // The ends of what a packed date holds.
    for (const Stamp& s : {Stamp{1980, 1, 1, 0, 0, 0}, Stamp{2107, 12, 31, 23, 59, 58}}) {
        SetFields(textsOf(s));
        Touch();
        EXPECT_EQ(LastWrite("a.txt"), s);
    }
    EXPECT_TRUE(host.Boxes().empty());
}

struct ZoneCase {
    const char* name;
    const char* zone;
    Stamp local;
    Stamp utc;
};

class SeasonTest : public FileTimeTest, public ::testing::WithParamInterface<ZoneCase> {};

// The shift is the one in force at the date touched, whatever the season is now, so the same
// six fields come back.
TEST_P(SeasonTest, TouchedDateOfTheOtherSeasonReadsBackTheSame)
{
    const ZoneCase& c = GetParam();
    Zone zone(c.zone);
    Open({"a.txt"});
    Click("a.txt");
    SetFields(textsOf(c.local));
    Touch();
    tm utc{};
    const Instant written = timesOf(dir / "a.txt").lastWrite;
    gmtime_r(&written.first, &utc);
    EXPECT_EQ(DateTimeOfFields(utc), c.utc);
    SetFields({"1990", "1", "1", "12", "0", "0"});
    ReadFileTime();
    EXPECT_EQ(DateTime(), textsOf(c.local));
    EXPECT_TRUE(host.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Zones, SeasonTest,
    ::testing::Values(
        ZoneCase{"BerlinSummer", "Europe/Berlin", {2023, 7, 15, 12, 0, 0}, {2023, 7, 15, 10, 0, 0}},
        ZoneCase{"BerlinWinter", "Europe/Berlin", {2023, 1, 15, 12, 0, 0}, {2023, 1, 15, 11, 0, 0}},
        ZoneCase{
            "SydneyWinter", "Australia/Sydney", {2023, 7, 15, 12, 0, 0}, {2023, 7, 15, 2, 0, 0}},
        ZoneCase{
            "SydneySummer", "Australia/Sydney", {2023, 1, 15, 12, 0, 0}, {2023, 1, 15, 1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
    const char* name;
    Names fields; // year, month, day, hour, minute, second
    const char* message;
};

class RangeTest : public FileTimeTest, public ::testing::WithParamInterface<RangeCase> {};

// A value a packed date cannot hold is refused by its name, never cut into another date; the
// first one outside in the order of the fields is the one named.
TEST_P(RangeTest, ValueOutsideIsRefusedAndTheFileKeepsItsTimes)
{
    const RangeCase& c = GetParam();
    Open({"a.txt"});
    setLocalTimes(dir / "a.txt", {2010, 5, 6, 7, 8, 10});
    const Times before = timesOf(dir / "a.txt");
    form->chkAutoFileTime->userClick();
    Click("a.txt");
    SetFields(c.fields);
    host.Expect(c.message);
    Touch();
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].kind, TBoxKind::Plain);
    EXPECT_EQ(timesOf(dir / "a.txt").lastWrite, before.lastWrite);
    EXPECT_EQ(timesOf(dir / "a.txt").access, before.access);
    EXPECT_TRUE(Closed("a.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RangeTest,
    ::testing::Values(
        RangeCase{"YearBefore1980",
                  {"1979", "6", "1", "12", "0", "0"},
                  "Year out of Range! (1980 to 2107)"},
        RangeCase{"YearAfter2107",
                  {"2108", "6", "1", "12", "0", "0"},
                  "Year out of Range! (1980 to 2107)"},
        RangeCase{"MonthZero", {"2001", "0", "1", "12", "0", "0"}, "Month out of Range! (1 to 12)"},
        RangeCase{"Month13", {"2001", "13", "1", "12", "0", "0"}, "Month out of Range! (1 to 12)"},
        RangeCase{"DayZero", {"2001", "2", "0", "12", "0", "0"}, "Day out of Range! (1 to 28)"},
        RangeCase{"Day29InFebruary2001",
                  {"2001", "2", "29", "12", "0", "0"},
                  "Day out of Range! (1 to 28)"},
        RangeCase{
            "Day31InApril", {"2001", "4", "31", "12", "0", "0"}, "Day out of Range! (1 to 30)"},
        RangeCase{"Hour24", {"2001", "6", "1", "24", "0", "0"}, "Hour out of Range! (0 to 23)"},
        RangeCase{
            "HourNegative", {"2001", "6", "1", "-1", "0", "0"}, "Hour out of Range! (0 to 23)"},
        RangeCase{
            "Minute60", {"2001", "6", "1", "12", "60", "0"}, "Minute out of Range! (0 to 59)"},
        RangeCase{
            "Second60", {"2001", "6", "1", "12", "0", "60"}, "Second out of Range! (0 to 59)"},
        RangeCase{"SecondNegative",
                  {"2001", "6", "1", "12", "0", "-1"},
                  "Second out of Range! (0 to 59)"},
        RangeCase{"FirstInOrderIsNamed",
                  {"2001", "6", "1", "99", "99", "99"},
                  "Hour out of Range! (0 to 23)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileTimeTest, FieldThatIsNoNumberStopsTheTouchAndTheFileIsClosed)
{
    Open({"a.txt"});
    setLocalTimes(dir / "a.txt", {2010, 5, 6, 7, 8, 10});
    const Times before = timesOf(dir / "a.txt");
    Click("a.txt");
    Paste(form->AdjHour, "x");
    host.Expect("'x' is not a valid integer value.");
    Touch();
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].kind, TBoxKind::Error);
    EXPECT_EQ(timesOf(dir / "a.txt").lastWrite, before.lastWrite);

    Paste(form->AdjHour, "9");
    Touch();
    EXPECT_EQ(LastWrite("a.txt"), (Stamp{2010, 5, 6, 9, 8, 10}));
    EXPECT_EQ(host.Boxes().size(), 1u);
}

// What keeps a file open elsewhere: a handle of ours, or a plain descriptor as another program
// holds one.
struct HolderCase {
    const char* name;
    bool ours;
};

class HeldOpenTest : public FileTimeTest, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(HeldOpenTest, ButtonsReportTheSharingViolationAndTheLoadFromTheListIsSilent)
{
    Open({"a.txt", "held.txt"});
    setLocalTimes(dir / "a.txt", {2010, 5, 6, 7, 8, 10});
    setLocalTimes(dir / "held.txt", {2012, 1, 2, 3, 4, 6});
    const Times before = timesOf(dir / "held.txt");
    Click("a.txt");
    const Names fields = DateTime();

    HANDLE handle = INVALID_HANDLE_VALUE;
    int fd = -1;
    if (GetParam().ours)
        handle = CreateFileA("held.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    else
        fd = open("held.txt", O_RDONLY);
    ASSERT_TRUE(handle != INVALID_HANDLE_VALUE || fd >= 0);

    Click("held.txt");
    EXPECT_EQ(DateTime(), fields);
    EXPECT_TRUE(host.Boxes().empty());

    host.Expect(sharingText + "File: held.txt");
    ReadFileTime();
    host.Expect(sharingText + "File: held.txt");
    Touch();
    // "Prev" and "Next" are no load from the list: their read reports it too.
    Click("a.txt");
    host.Expect(sharingText + "File: held.txt");
    form->btnNext->userClick();
    EXPECT_EQ(List().ItemIndex(), 1);
    EXPECT_EQ(DateTime(), fields);
    ASSERT_EQ(host.Boxes().size(), 3u);
    EXPECT_EQ(host.Boxes()[0].kind, TBoxKind::Plain);
    EXPECT_EQ(timesOf(dir / "held.txt").lastWrite, before.lastWrite);

    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    if (fd >= 0)
        close(fd);
    ReadFileTime();
    EXPECT_EQ(DateTime(), (Names{"2012", "1", "2", "3", "4", "6"}));
}

INSTANTIATE_TEST_SUITE_P(Holders, HeldOpenTest,
                         ::testing::Values(HolderCase{"OurHandle", true},
                                           HolderCase{"PlainDescriptor", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Read-only is a file nobody may write; the program runs as root here too, and still may not.
TEST_F(FileTimeTest, ReadOnlyFileIsReadButNotTouched)
{
    Open({"ro.txt"});
    setLocalTimes(dir / "ro.txt", {2015, 10, 11, 12, 13, 14});
    ASSERT_EQ(chmod((dir / "ro.txt").c_str(), 0444), 0);
    const Times before = timesOf(dir / "ro.txt");
    Click("ro.txt");
    EXPECT_EQ(DateTime(), (Names{"2015", "10", "11", "12", "13", "14"}));
    Paste(form->AdjYear, "2020");
    host.Expect(accessDeniedText + "File: ro.txt");
    Touch();
    EXPECT_EQ(timesOf(dir / "ro.txt").lastWrite, before.lastWrite);
    EXPECT_EQ(timesOf(dir / "ro.txt").access, before.access);
}

// A time before 1980 or after 2107 has no six fields: they keep what they hold, and only a
// read the user asked for says why.
TEST_F(FileTimeTest, LastWriteOutsideThePackedYearsLeavesTheFields)
{
    Open({"new.txt", "old.txt"});
    setLocalTimes(dir / "new.txt", {2008, 8, 8, 8, 8, 8});
    Click("new.txt");
    const Names fields = DateTime();
    for (const Stamp& s : {Stamp{1970, 1, 1, 12, 0, 0}, Stamp{2200, 3, 4, 5, 6, 8}}) {
        setLocalTimes(dir / "old.txt", s);
        const std::size_t boxes = host.Boxes().size();
        Click("old.txt");
        EXPECT_EQ(DateTime(), fields) << s;
        EXPECT_EQ(host.Boxes().size(), boxes) << s;

        host.Expect("File Time out of Range! (1980 to 2107)\r\nFile: old.txt");
        ReadFileTime();
        EXPECT_EQ(DateTime(), fields) << s;
        EXPECT_TRUE(Closed("old.txt"));
        Click("new.txt");
    }
    EXPECT_EQ(host.Boxes().size(), 2u);
}

TEST_F(FileTimeTest, EveryLoadReadsTheTimeWhileTheBoxIsTicked)
{
    const Stamp a{2001, 1, 1, 1, 1, 2}, b{2002, 2, 2, 2, 2, 2}, c{2003, 3, 3, 3, 3, 4};
    Create({"a.txt", "b.txt", "c.txt"});
    setLocalTimes(dir / "a.txt", a);
    setLocalTimes(dir / "b.txt", b);
    setLocalTimes(dir / "c.txt", c);
    Show();
    Click("a.txt");
    EXPECT_EQ(DateTime(), textsOf(a));
    form->btnNext->userClick();
    EXPECT_EQ(DateTime(), textsOf(b));
    form->btnPrev->userClick();
    EXPECT_EQ(DateTime(), textsOf(a));
    // "Auto Next": Enter in the name field, then in the extension field, loads the next file.
    Focus(form->FileNameEdit);
    PressEnter();
    PressEnter();
    ASSERT_EQ(List().ItemIndex(), 1);
    EXPECT_EQ(DateTime(), textsOf(b));

    form->chkAutoFileTime->userClick();
    ASSERT_FALSE(form->chkAutoFileTime->Checked());
    Click("c.txt");
    host.Expect("Bottom of file list reach, Select the first file in the list?", TBoxButton::Yes);
    form->btnNext->userClick();
    EXPECT_EQ(List().ItemIndex(), 0);
    EXPECT_EQ(DateTime(), textsOf(b));
    ReadFileTime();
    EXPECT_EQ(DateTime(), textsOf(a));
    EXPECT_EQ(OnDisk(), (Names{"a.txt", "b.txt", "c.txt"}));
}

} // namespace
