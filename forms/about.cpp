// The About window's layout and handlers.

#include "forms/about.h"

#include "platform/Shell.h"
#include "ui/Dialogs.h"

// The constructor does not set this pointer; the main window's About handler tests it for null
// before showing the box.
TAboutBox* AboutBox = nullptr;

namespace {

TFont linkFont()
{
    TFont f;
    f.Color = clBlue;
    f.Underline = true;
    return f;
}

// Opens a link label's text in the browser or the mail program. Whether a program took it
// is not known and not asked: the window stays as it is either way.
void openLink(const TLabel& link)
{
    // The caption doubles as the target, so editing a link label's text changes what is opened.
    // That is why the mail label shows its "mailto:" prefix.
    ShellExecuteA(nullptr, "open", link.Caption().c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace

TAboutBox::TAboutBox()
{
    Name = "AboutBox";
    SetCaption(tr("About"));
    BorderStyle = TBorderStyle::bsDialog;
    Position = TPosition::poScreenCenter;
    SetClientSize(298, 206);
    SetFont(TFont{});
    OnCreate = handler(this, &TAboutBox::FormCreate);

    // The panel holds the picture; the labels stand on the window above it, their places
    // relative to the window.
    Panel1 = new TPanel(this);
    Panel1->Name = "Panel1";
    Panel1->SetBounds(8, 16, 281, 153);
    Panel1->SetBevelInner(TBevelCut::bvLowered);
    Panel1->SetBevelOuter(TBevelCut::bvLowered);

    Image1 = new TImage(Panel1);
    Image1->Name = "Image1";
    Image1->SetBounds(24, 20, 40, 40);
    Image1->SetAutoSize(true);
    Image1->SetPicture(":/images/aboutbox.png");

    struct LabelRow {
        TLabel** label;
        const char* name;
        int left, top, width, height;
        const char* caption;
    };
    const LabelRow labels[] = {
        {&Label1, "Label1", 108, 16, 72, 23, "Quorvix"},
        {&Label2, "Label2", 110, 46, 35, 13, QT_TRANSLATE_NOOP("TAboutBox", "Version")},
        {&lblVer, "lblVer", 150, 46, 29, 13, "lblVer"},
        {&Label3, "Label3", 24, 80, 150, 13, "Copyright \xC2\xA9 2026 Talvenor Soft"},
        {&Label4, "Label4", 24, 106, 35, 13, QT_TRANSLATE_NOOP("TAboutBox", "E-Mail:")},
        {&lblURLmail, "lblURLmail", 80, 106, 160, 13, "mailto:support@talvenor.example"},
        {&Label5, "Label5", 24, 122, 33, 13, QT_TRANSLATE_NOOP("TAboutBox", "WWW: ")},
        {&lblURLhttp, "lblURLhttp", 80, 122, 140, 13, "https://www.talvenor.example/"},
    };
    for (const LabelRow& row : labels) {
        auto* l = new TLabel(this);
        l->Name = row.name;
        l->SetBounds(row.left, row.top, row.width, row.height);
        // The name, the copyright line and the addresses are the same in every language.
        l->SetCaption(tr(row.caption));
        *row.label = l;
    }
    TFont title;
    title.Height = 19;
    title.Bold = true;
    Label1->SetFont(title);
    // The links are reached by Tab after "OK", which has the focus when the window opens, so
    // Enter still closes it at once.
    lblURLmail->SetFont(linkFont());
    lblURLmail->SetLink(true);
    lblURLmail->SetTabOrder(1);
    lblURLmail->OnClick = handler(this, &TAboutBox::lblURLmailClick);
    lblURLhttp->SetFont(linkFont());
    lblURLhttp->SetLink(true);
    lblURLhttp->SetTabOrder(2);
    lblURLhttp->OnClick = handler(this, &TAboutBox::lblURLhttpClick);

    OKButton = new TButton(this);
    OKButton->Name = "OKButton";
    OKButton->SetBounds(111, 176, 75, 25);
    OKButton->SetCaption(tr("OK"));
    OKButton->SetDefault(true);
    OKButton->SetModalResult(mrOk);
    OKButton->SetTabOrder(0);
    OKButton->OnClick = handler(this, &TAboutBox::OKButtonClick);
}

void TAboutBox::FormCreate(TObject*)
{
    lblURLmail->SetCursor(TCursor::crHandPoint);
    lblURLhttp->SetCursor(TCursor::crHandPoint);
    // The version shown is this literal; the caption "lblVer" from the table stands only until
    // this handler runs.
    lblVer->SetCaption("1.0.3");
}

void TAboutBox::OKButtonClick(TObject*)
{
    Close();
}

void TAboutBox::lblURLmailClick(TObject*)
{
    openLink(*lblURLmail);
}

void TAboutBox::lblURLhttpClick(TObject*)
{
    openLink(*lblURLhttp);
}
