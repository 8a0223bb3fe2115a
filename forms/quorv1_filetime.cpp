// The current file's time stamps and the six date and time fields: "File Time" reads the
// last-write time into the fields, "Touch File" writes the fields into the file.

#include "forms/quorv1.h"
#include "platform/Convert.h"
#include "platform/Files.h"
#include "platform/Time.h"
#include "ui/Dialogs.h"

namespace {

// A file opened by a handler is closed when the handler ends, whichever way it ends.
class OpenedFile {
public:
    explicit OpenedFile(HANDLE h) : handle_(h) {}
    ~OpenedFile() { CloseHandle(handle_); }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// The system's reason for the last failure, then the file's name on a line of its own.
void ShowFileFailure(DWORD error, const std::string& name)
{
    std::string reason = SystemErrorText(error);
    if (reason.empty())
        reason = "System error " + IntToStr(int(error)) + ".\r\n";
    ShowMessage(reason + l10n::arg(TForm1::tr("File: %1"), {name}));
}

} // namespace

void TForm1::layoutFileTime()
{
    btnGetFileDT = new TButton(Single);
    btnGetFileDT->Name = "btnGetFileDT";
    btnGetFileDT->SetBounds(153, 250, 73, 20);
    // The blanks keep the caption clear of the check box on the button's left end.
    //: The six blanks at the start keep the caption clear of the check box.
    btnGetFileDT->SetCaption(tr("      File Time"));
    btnGetFileDT->SetTabOrder(17);
    btnGetFileDT->OnClick = handler(this, &TForm1::btnGetFileDTClick);

    // Made after the button, so it lies in front of it; in the button's face colour, so that
    // only the box shows on the button.
    chkAutoFileTime = new TCheckBox(Single);
    chkAutoFileTime->Name = "chkAutoFileTime";
    chkAutoFileTime->SetAccessibleName(tr("File time at every load"));
    chkAutoFileTime->SetBounds(156, 254, 13, 12);
    chkAutoFileTime->SetState(TCheckBoxState::cbChecked);
    chkAutoFileTime->SetColor(clBtnFace);
    chkAutoFileTime->SetTabOrder(18);

    btnTouchFile = new TButton(Single);
    btnTouchFile->Name = "btnTouchFile";
    btnTouchFile->SetBounds(153, 270, 73, 20);
    btnTouchFile->SetCaption(tr("Touch File"));
    btnTouchFile->SetTabOrder(19);
    btnTouchFile->OnClick = handler(this, &TForm1::btnTouchFileClick);
}

// The current file's last-write time, in local time at two seconds' resolution, into the six
// fields. From a load out of the list (sender FileListBox1) a file that cannot be read is
// passed over in silence, so that walking the list with the mouse shows no boxes.
void TForm1::btnGetFileDTClick(TObject* Sender)
{
    const int index = FileListBox1->ItemIndex();
    if (index == -1)
        return;
    const std::string name = FileListBox1->Item(index);
    const bool quiet = Sender == FileListBox1;
    HANDLE h = CreateFileA(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        if (!quiet)
            ShowFileFailure(GetLastError(), name);
        return;
    }
    OpenedFile file(h);

    FILETIME lastWrite{}, local{};
    if (!GetFileTime(file.get(), nullptr, nullptr, &lastWrite)) {
        if (!quiet)
            ShowFileFailure(GetLastError(), name);
        return;
    }
    WORD date = 0, time = 0;
    // A time outside the packed years (the 1970 stamps archives carry, say) has no six fields:
    // the fields keep what they hold rather than take a made-up date.
    if (!FileTimeToLocalFileTime(&lastWrite, &local) ||
        !FileTimeToDosDateTime(&local, &date, &time)) {
        if (!quiet)
            ShowMessage(
                l10n::arg(tr("File Time out of Range! (1980 to 2107)\r\nFile: %1"), {name}));
        return;
    }
    AdjYear->SetText(IntToStr((date >> 9) + 1980));
    AdjMonth->SetText(IntToStr((date >> 5) & 0xF));
    AdjDay->SetText(IntToStr(date & 0x1F));
    AdjHour->SetText(IntToStr(time >> 11));
    AdjMin->SetText(IntToStr((time >> 5) & 0x3F));
    AdjSec->SetText(IntToStr((time & 0x1F) * 2));
}

// The six fields into the current file's last-access and last-write times. A value that a
// packed date and time cannot hold is refused by name rather than cut into another date, and
// the file keeps its times.
void TForm1::btnTouchFileClick(TObject*)
{
    const int index = FileListBox1->ItemIndex();
    if (index == -1)
        return;
    const std::string name = FileListBox1->Item(index);
    HANDLE h = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        ShowFileFailure(GetLastError(), name);
        return;
    }
    OpenedFile file(h);

    const int year = StrToInt(AdjYear->Text());
    const int month = StrToInt(AdjMonth->Text());
    const int day = StrToInt(AdjDay->Text());
    const int hour = StrToInt(AdjHour->Text());
    const int minute = StrToInt(AdjMin->Text());
    const int second = StrToInt(AdjSec->Text());

    struct Range {
        const TEdit* field;
        int value, low, high;
    };
    const bool monthValid = month >= 1 && month <= 12;
    const Range ranges[] = {
        {AdjYear, year, 1980, 2107},
        {AdjMonth, month, 1, 12},
        // A month outside the twelve has no day count; its own row refuses it first.
        {AdjDay, day, 1, monthValid ? DaysInMonth(year, month) : 31},
        {AdjHour, hour, 0, 23},
        {AdjMin, minute, 0, 59},
        {AdjSec, second, 0, 59},
    };
    for (const Range& r : ranges)
        if (r.value < r.low || r.value > r.high) {
            ShowMessage(l10n::arg(tr("%1 out of Range! (%2 to %3)"),
                                  {r.field->Hint(), IntToStr(r.low), IntToStr(r.high)}));
            return;
        }

    // The packed form keeps even seconds: an odd one is stored as the one below it.
    const auto date = WORD(((year - 1980) << 9) | (month << 5) | day);
    const auto time = WORD((hour << 11) | (minute << 5) | (second / 2));
    FILETIME local{}, utc{};
    if (!DosDateTimeToFileTime(date, time, &local) || !LocalFileTimeToFileTime(&local, &utc) ||
        !SetFileTime(file.get(), &utc, &utc, &utc)) {
        ShowFileFailure(GetLastError(), name);
        return;
    }
}
