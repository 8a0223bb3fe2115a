// The "Single" page's date and time: six fields that hold a local date and time as their texts,
// the calendar rule that keeps the day within its month, and the local clock.

#include <optional>

#include "forms/quorv1.h"
#include "platform/Calendar.h"
#include "platform/Convert.h"
#include "platform/Exception.h"
#include "platform/Time.h"

namespace {

struct FieldRow {
    TEdit** field;
    const char* name;
    TUpDown** upDown;
    const char* upDownName;
    const char* hint;
    int left, top, width; // the field's; its arrows stand at its right edge, 15 wide
    int min, max;
    const char* text;
    int tabOrder;
    bool groupsThousands;
    void (TForm1::*onChange)(TObject*);
};

// The day field's number, when it holds one.
std::optional<int> wholeNumber(const std::string& text)
{
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

} // namespace

void TForm1::layoutTime()
{
    btnGetLocalDT = new TButton(Single);
    btnGetLocalDT->Name = "btnGetLocalDT";
    btnGetLocalDT->SetBounds(153, 230, 73, 20);
    btnGetLocalDT->SetCaption(tr("Current Time"));
    // The page's first stop: Tab from the page's tabs lands here.
    btnGetLocalDT->SetTabOrder(0);
    btnGetLocalDT->OnClick = handler(this, &TForm1::btnGetLocalDTClick);

    // The arrows write plain numbers; month and day never reach a thousand, so their grouping
    // stays as it comes.
    const FieldRow rows[] = {
        {&AdjYear, "AdjYear", &YearUpDown, "YearUpDown", QT_TRANSLATE_NOOP("TForm1", "Year"), 8,
         234, 33, 1980, 2100, "1990", 11, false, &TForm1::AdjYearChange},
        {&AdjMonth, "AdjMonth", &MonthUpDown, "MonthUpDown", QT_TRANSLATE_NOOP("TForm1", "Month"),
         61, 234, 25, 1, 12, "1", 12, true, &TForm1::AdjMonthChange},
        {&AdjDay, "AdjDay", &DayUpDown, "DayUpDown", QT_TRANSLATE_NOOP("TForm1", "Day"), 106, 234,
         25, 1, 31, "1", 13, true, nullptr},
        {&AdjHour, "AdjHour", &UpDown1, "UpDown1", QT_TRANSLATE_NOOP("TForm1", "Hour"), 8, 266, 25,
         0, 23, "12", 14, false, &TForm1::AdjMonthChange},
        {&AdjMin, "AdjMin", &UpDown2, "UpDown2", QT_TRANSLATE_NOOP("TForm1", "Minute"), 61, 266, 25,
         0, 59, "0", 15, false, &TForm1::AdjMonthChange},
        {&AdjSec, "AdjSec", &UpDown3, "UpDown3", QT_TRANSLATE_NOOP("TForm1", "Second"), 106, 266,
         25, 0, 59, "0", 16, false, &TForm1::AdjMonthChange},
    };
    for (const FieldRow& row : rows) {
        auto* field = new TEdit(Single);
        field->Name = row.name;
        field->SetBounds(row.left, row.top, row.width, 21);
        field->SetText(row.text);
        field->SetHint(tr(row.hint));
        field->SetShowHint(true);
        field->SetTabOrder(row.tabOrder);
        if (row.onChange)
            field->OnChange = handler(this, row.onChange);
        *row.field = field;

        auto* arrows = new TUpDown(Single);
        arrows->Name = row.upDownName;
        arrows->SetBounds(row.left + row.width, row.top, 15, 21);
        arrows->SetHint(tr(row.hint));
        arrows->SetShowHint(true);
        arrows->SetMin(row.min);
        arrows->SetMax(row.max);
        arrows->SetPosition(StrToInt(row.text));
        arrows->SetWrap(false);
        arrows->SetThousands(row.groupsThousands);
        arrows->SetAssociate(field);
        *row.upDown = arrows;
    }
}

int TForm1::DaysInMonth(int year, int month)
{
    return int(DaysInMonthOf(year, unsigned(month)));
}

// Keeps the day within the month that the month and year fields name. The hour, minute and
// second fields run this too, so any change of them checks the day again.
void TForm1::AdjMonthChange(TObject*)
{
    const int month = StrToInt(AdjMonth->Text());
    const int year = StrToInt(AdjYear->Text());
    // A month typed by hand outside the twelve has no day count: the day stays as it is.
    if (month < 1 || month > 12)
        return;
    const int lastDay = DaysInMonth(year, month);
    DayUpDown->SetMax(lastDay);
    // A day that is no number is left for the user to correct.
    const std::optional<int> day = wholeNumber(AdjDay->Text());
    if (day && *day > lastDay)
        AdjDay->SetText(IntToStr(lastDay));
}

void TForm1::AdjYearChange(TObject* Sender)
{
    // A 29th of February that the new year has not: the texts are compared as typed.
    if (AdjMonth->Text() == "2" && AdjDay->Text() == "29" && !IsLeapYear(VarToInt(AdjYear->Text())))
        AdjDay->SetText("28");
    AdjMonthChange(Sender);
}

// Each write runs its field's change handler at once, so the day maximum follows as the date
// arrives: the year meets the old month and day, the time fields already the clock's date.
void TForm1::btnGetLocalDTClick(TObject*)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    AdjYear->SetText(IntToStr(now.wYear));
    AdjMonth->SetText(IntToStr(now.wMonth));
    AdjDay->SetText(IntToStr(now.wDay));
    AdjHour->SetText(IntToStr(now.wHour));
    AdjMin->SetText(IntToStr(now.wMinute));
    AdjSec->SetText(IntToStr(now.wSecond));
}
