#pragma once
// Modal message boxes: the plain message box, the message dialog and what the host is asked.

#include <string>
#include <vector>

enum class TBoxButton { None = 0, Ok = 1, Cancel = 2, Yes = 6, No = 7 };
enum class TBoxIcon { None, Information, Question, Warning, Error };
enum class TBoxKind {
    Plain,      // ShowMessage: text and OK under the application's title
    MessageDlg, // MessageDlg: icon, caption after its type, buttons
    AppBox,     // the application's message box
    Error,      // the standard error box for an exception
};

struct TBoxRequest {
    TBoxKind kind = TBoxKind::Plain;
    std::string text;
    std::string title;
    std::vector<TBoxButton> buttons;           // left to right
    TBoxButton defaultButton = TBoxButton::Ok; // Enter
    TBoxButton escapeButton = TBoxButton::Ok;  // Esc and the close button
    TBoxIcon icon = TBoxIcon::None;
};

// The plain message box: the text and an OK button under the application's title.
void ShowMessage(const std::string& text);

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// The message dialog: an icon and caption after its type ("Information" for mtInformation),
// the buttons given (a set of TMsgDlgBtn). With Yes and No, Yes is the default and Esc or
// closing the box answers No. Returns the modal result of the button (mrYes, mrNo, ...).
int MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons, int helpContext = 0);
