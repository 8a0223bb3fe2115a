// The date and time fields of the "Single" page: the day kept within its month and year, the
// arrows, "Current Time", and the conversion errors of the texts.

#include "MainWindowFixture.h"
#include "platform/Time.h"

namespace {

const std::string notAnInteger(const std::string& text)
{
    return "'" + text + "' is not a valid integer value.";
}

class DateTimeFieldsTest : public MainWindowFixture {
protected:
    ~DateTimeFieldsTest() override { SetLocalClockForTesting({}); }

    std::vector<std::string> DateTime() const
    {
        return {form->AdjYear->Text(), form->AdjMonth->Text(), form->AdjDay->Text(),
                form->AdjHour->Text(), form->AdjMin->Text(),   form->AdjSec->Text()};
    }
    // Each field's text in one change, as a paste over the whole field gives it.
    void SetDate(const std::string& year, const std::string& month, const std::string& day)
    {
        Paste(form->AdjMonth, month);
        Paste(form->AdjDay, day);
        Paste(form->AdjYear, year);
    }
    int DayMax() const { return form->DayUpDown->Max(); }
    void ClockAt(SYSTEMTIME t)
    {
        SetLocalClockForTesting([t] { return t; });
    }
    // Records, in order, each field whose text changes, with its new text.
    void LogChanges()
    {
        for (TEdit* field : {form->AdjYear, form->AdjMonth, form->AdjDay, form->AdjHour,
                             form->AdjMin, form->AdjSec}) {
            TNotifyEvent handler = field->OnChange;
            field->OnChange = [this, field, handler](TObject* sender) {
                log.push_back(field->Name + "=" + field->Text());
                if (handler)
                    handler(sender);
            };
        }
    }
    Names log;
};

TEST_F(DateTimeFieldsTest, StartValuesAgreeAndCurrentTimeIsThePagesFirstStop)
{
    Open({"a.txt"});
    EXPECT_EQ(DateTime(), (Names{"1990", "1", "1", "12", "0", "0"}));
    EXPECT_EQ(DayMax(), 31);
    for (TUpDown* arrows : {form->YearUpDown, form->MonthUpDown, form->DayUpDown, form->UpDown1,
                            form->UpDown2, form->UpDown3}) {
        ASSERT_NE(arrows->Associate(), nullptr) << arrows->Name;
        EXPECT_EQ(arrows->Position(), std::stoi(arrows->Associate()->Text())) << arrows->Name;
        EXPECT_EQ(arrows->Hint(), arrows->Associate()->Hint()) << arrows->Name;
        EXPECT_FALSE(arrows->Wrap()) << arrows->Name;
    }
    for (const TControl* c : form->Single->Controls()) {
        auto* w = dynamic_cast<const TWinControl*>(c);
        if (w && w != form->btnGetLocalDT && w->Focusable()) {
            EXPECT_GT(w->TabOrder(), form->btnGetLocalDT->TabOrder()) << w->Name;
        }
    }
    EXPECT_TRUE(host.Boxes().empty());
}

struct DayMaxCase {
    const char* name;
    const char* year;
    const char* month;
    int max;
};

class DayMaxTest : public DateTimeFieldsTest, public ::testing::WithParamInterface<DayMaxCase> {};

TEST_P(DayMaxTest, FollowsTheMonthAndTheGregorianLeapYears)
{
    const DayMaxCase& c = GetParam();
    Open({"a.txt"});
    Paste(form->AdjMonth, c.month);
    Paste(form->AdjYear, c.year);
    EXPECT_EQ(DayMax(), c.max);
    // Only the range follows: a day within it stays as it is.
    EXPECT_EQ(form->AdjDay->Text(), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, DayMaxTest,
    ::testing::Values(
        DayMaxCase{"February2000", "2000", "2", 29}, DayMaxCase{"February1900", "1900", "2", 28},
        DayMaxCase{"February2100", "2100", "2", 28}, DayMaxCase{"February2004", "2004", "2", 29},
        DayMaxCase{"February2001", "2001", "2", 28}, DayMaxCase{"April", "1990", "4", 30},
        DayMaxCase{"December", "1990", "12", 31},
        // The rule holds for every year the field can hold, year 0 and those before it too.
        DayMaxCase{"February40000", "40000", "2", 29},
        DayMaxCase{"February40100", "40100", "2", 28}, DayMaxCase{"FebruaryOfYear0", "0", "2", 29},
        DayMaxCase{"FebruaryMinus4", "-4", "2", 29},
        DayMaxCase{"FebruaryMinus100", "-100", "2", 28},
        DayMaxCase{"FebruaryLargestYear", "2147483647", "2", 28},
        DayMaxCase{"FebruarySmallestYear", "-2147483648", "2", 29},
        // A month past the twelve has no day count: the last one stays.
        DayMaxCase{"MonthThirteen", "2001", "13", 31}, DayMaxCase{"MonthZero", "2001", "0", 31}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DateTimeFieldsTest, DayIsClampedWhenTheMonthOrTheYearChanges)
{
    Open({"a.txt"});
    SetDate("1990", "3", "31");
    form->MonthUpDown->userStep(true);
    EXPECT_EQ(DateTime()[1], "4");
    EXPECT_EQ(DateTime()[2], "30");
    EXPECT_EQ(DayMax(), 30);

    // November's 30 days become December's 31 as the month steps on; the day stays.
    SetDate("1990", "11", "30");
    EXPECT_EQ(DayMax(), 30);
    form->MonthUpDown->userStep(true);
    EXPECT_EQ(DateTime()[1], "12");
    EXPECT_EQ(DateTime()[2], "30");
    EXPECT_EQ(DayMax(), 31);

    SetDate("2000", "2", "29");
    EXPECT_EQ(DateTime()[2], "29");
    Paste(form->AdjYear, "2001");
    EXPECT_EQ(DateTime()[2], "28");
    EXPECT_EQ(DayMax(), 28);

    // One change straight to another leap year keeps the 29th.
    SetDate("2000", "2", "29");
    Paste(form->AdjYear, "2004");
    EXPECT_EQ(DateTime()[2], "29");

    // Day 5 in January is left alone by a change of the hour.
    SetDate("1990", "1", "5");
    form->UpDown1->userStep(true);
    EXPECT_EQ(DateTime(), (Names{"1990", "1", "5", "13", "0", "0"}));
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(DateTimeFieldsTest, TypedDayPastTheMonthStaysUntilTheNextChange)
{
    Open({"a.txt"});
    Retype(form->AdjDay, "45");
    EXPECT_EQ(DateTime()[2], "45");
    Retype(form->AdjSec, "75"); // a typed value past the arrows' range stays as typed
    EXPECT_EQ(DateTime()[5], "75");
    EXPECT_EQ(DateTime()[2], "31");

    // A day that is no number is left for the user; so is a day below 1.
    for (const char* day : {"x", "0", "-3"}) {
        Paste(form->AdjDay, day);
        form->UpDown2->userStep(true);
        EXPECT_EQ(DateTime()[2], day);
    }
    // Under a month past the twelve the day is not clamped.
    Paste(form->AdjDay, "40");
    Paste(form->AdjMonth, "13");
    EXPECT_EQ(DateTime()[2], "40");
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(DateTimeFieldsTest, ArrowsStepWithinTheirRangeAndStopAtTheEnds)
{
    Open({"a.txt"});
    struct Step {
        TUpDown* arrows;
        const char* from;
        bool up;
        const char* to;
    };
    const Step steps[] = {
        {form->YearUpDown, "1999", true, "2000"}, // no thousands separator
        {form->YearUpDown, "2100", true, "2100"}, {form->YearUpDown, "1980", false, "1980"},
        {form->MonthUpDown, "12", true, "12"},    {form->MonthUpDown, "1", false, "1"},
        {form->DayUpDown, "31", true, "31"},      {form->UpDown1, "23", true, "23"},
        {form->UpDown2, "0", false, "0"},         {form->UpDown3, "59", true, "59"},
        {form->UpDown3, "8", false, "7"},
    };
    for (const Step& s : steps) {
        Paste(static_cast<TEdit*>(s.arrows->Associate()), s.from);
        s.arrows->userStep(s.up);
        EXPECT_EQ(s.arrows->Associate()->Text(), s.to) << s.arrows->Name << " from " << s.from;
    }
    // The Up and Down keys in a field step it as its arrows do.
    Paste(form->AdjYear, "1998");
    form->AdjYear->userArrow(true);
    form->AdjYear->userArrow(true);
    EXPECT_EQ(DateTime()[0], "2000");
    form->AdjMonth->userArrow(false);
    EXPECT_EQ(DateTime()[1], "1");
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(DateTimeFieldsTest, CurrentTimeWritesTheClockFieldByFieldInOrder)
{
    Open({"a.txt"});
    SetDate("2000", "2", "29");
    LogChanges();
    ClockAt(SYSTEMTIME{2001, 3, 1, 5, 9, 0, 7, 640});
    form->btnGetLocalDT->userClick();
    // The year comes first and meets the old 29th of February; the time fields then see the
    // clock's own date. Texts that stay the same run nothing.
    EXPECT_EQ(log, (Names{"AdjYear=2001", "AdjDay=28", "AdjMonth=3", "AdjDay=5", "AdjHour=9",
                          "AdjSec=7"}));
    EXPECT_EQ(DateTime(), (Names{"2001", "3", "5", "9", "0", "7"}));
    EXPECT_EQ(DayMax(), 31);

    log.clear();
    form->btnGetLocalDT->userClick();
    EXPECT_TRUE(log.empty());

    ClockAt(SYSTEMTIME{2024, 3, 2, 5, 9, 5, 7, 0});
    form->btnGetLocalDT->userClick();
    EXPECT_EQ(DateTime(), (Names{"2024", "3", "5", "9", "5", "7"}));
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(DateTimeFieldsTest, MonthThatIsNoNumberIsReportedAtEachChangeThatReadsIt)
{
    Open({"a.txt"});
    Paste(form->AdjMonth, "4");
    ASSERT_EQ(DayMax(), 30);
    host.Expect(notAnInteger("x"));
    Paste(form->AdjMonth, "x");
    for (TUpDown* arrows : {form->UpDown1, form->UpDown2, form->UpDown3}) {
        host.Expect(notAnInteger("x"));
        arrows->userStep(true);
        EXPECT_EQ(host.PendingExpectations(), 0u) << arrows->Name;
    }
    EXPECT_EQ(DayMax(), 30);
    EXPECT_EQ(DateTime(), (Names{"1990", "x", "1", "13", "1", "1"}));
    ASSERT_EQ(host.Boxes().size(), 4u);
    EXPECT_EQ(host.Boxes()[0].kind, TBoxKind::Error);
    EXPECT_EQ(host.Boxes()[0].title, app.Title);

    // "Current Time" goes on past the failing year write and ends on the clock's values.
    ClockAt(SYSTEMTIME{2024, 2, 4, 29, 18, 30, 0, 0});
    host.Expect(notAnInteger("x"));
    form->btnGetLocalDT->userClick();
    EXPECT_EQ(DateTime(), (Names{"2024", "2", "29", "18", "30", "0"}));
    EXPECT_EQ(DayMax(), 29);
}

TEST_F(DateTimeFieldsTest, YearThatIsNoNumberIsReportedByTheConversionThatReadsIt)
{
    Open({"a.txt"});
    SetDate("2000", "2", "29");
    // On a 29th of February the leap-year test reads the year first, by the general
    // conversion, and the month handler does not run after it fails.
    host.Expect("Invalid variant type conversion.");
    Paste(form->AdjYear, "2o01");
    EXPECT_EQ(DateTime()[2], "29");
    EXPECT_EQ(DayMax(), 29);
    EXPECT_EQ(host.PendingExpectations(), 0u);

    // Any other day: the month handler's own conversion.
    Paste(form->AdjDay, "28");
    host.Expect(notAnInteger(""));
    Paste(form->AdjYear, "");
    EXPECT_EQ(host.Boxes().size(), 2u);
}

} // namespace
