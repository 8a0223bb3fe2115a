// The main window's frame: menu bar, toolbar, pages, status bar, page switching and closing.

#include "forms/quorv1.h"
#include "forms/Look.h"
#include "forms/about.h"
#include "forms/splash.h"

#include "ui/Application.h"

TForm1* Form1 = nullptr;

TForm1::TForm1()
{
    Name = "Form1";
    SetCaption("Quorvix");
    SetFont(WindowFont());
    SetBounds(0, 0, 642, 450);
    // The frame's controls are measured against this client area: the status bar at 382 with
    // height 22 ends at 404, and the page control at 386 with width 242 ends at 628.
    SetClientSize(634, 404);
    Position = TPosition::poScreenCenter;
    IconResource = ":/images/quorvix.png";
    OnCreate = handler(this, &TForm1::FormCreate);
    OnShow = handler(this, &TForm1::FormShow);
    OnCloseQuery = handler(this, &TForm1::FormCloseQuery);

    // layoutFrame creates the page control and its two sheets but not FileListBox1. FormCreate and
    // PageControl1Change both use that list, so neither may run until the remaining layout calls
    // are done.
    layoutFrame();
    layoutBrowser();
    layoutSingle();
    layoutTime();
    layoutFileTime();
    layoutGroup();
}

void TForm1::layoutFrame()
{
    MainMenuEng = new TMainMenu(this);
    MainMenuEng->Name = "MainMenuEng";
    MenuItem1 = new TMenuItem(this);
    MenuItem1->Name = "MenuItem1";
    MenuItem1->SetCaption(tr("&File"));
    MainMenuEng->Items().Add(MenuItem1);
    MenuItem3 = new TMenuItem(this);
    MenuItem3->Name = "MenuItem3";
    MenuItem3->SetCaption(tr("E&xit"));
    MenuItem3->SetShortCut("Ctrl+Q"); // the desktop's key for quitting; it asks as "Exit" does
    MenuItem3->OnClick = handler(this, &TForm1::mnuExitClickClick);
    MenuItem1->Add(MenuItem3);
    Option1 = new TMenuItem(this);
    Option1->Name = "Option1";
    Option1->SetCaption(tr("Option"));
    MainMenuEng->Items().Add(Option1);
    // Unticked at every start: nothing is kept between runs.
    PreviewGroupRename1 = new TMenuItem(this);
    PreviewGroupRename1->Name = "PreviewGroupRename1";
    PreviewGroupRename1->SetCaption(tr("&Preview Group Rename"));
    PreviewGroupRename1->SetAutoCheck(true);
    Option1->Add(PreviewGroupRename1);
    MenuItem4 = new TMenuItem(this);
    MenuItem4->Name = "MenuItem4";
    MenuItem4->SetCaption(tr("&About"));
    MenuItem4->OnClick = handler(this, &TForm1::mnuEngClickAbout);
    MainMenuEng->Items().Add(MenuItem4);
    SetMenu(MainMenuEng);

    ImageList1 = new TImageList(this);
    ImageList1->Name = "ImageList1";
    ImageList1->SetWidth(32);
    ImageList1->SetHeight(32);
    ImageList1->Add(":/images/switch.png");
    ImageList1->Add(":/images/single.png");
    ImageList1->Add(":/images/group.png");
    ImageList1->Add(":/images/about.png");

    ToolBar1 = new TToolBar(this);
    ToolBar1->Name = "ToolBar1";
    ToolBar1->SetBounds(0, 0, 634, 45);
    ToolBar1->SetAlign(TAlign::alTop);
    ToolBar1->SetButtonWidth(39);
    ToolBar1->SetButtonHeight(38);
    ToolBar1->SetImages(ImageList1);
    ToolBar1->SetHotImages(ImageList1);
    ToolBar1->SetShowCaptions(false);
    ToolBar1->SetEdgeBorders({false, true, false, true});
    ToolBar1->SetEdgeOuter(TEdgeStyle::esNone);

    struct ButtonRow {
        TToolButton** button;
        const char* name;
        const char* spoken; // what a screen reader calls the picture button
        const char* tip;    // the caption of the action or page it stands for, as its tooltip
        TToolButtonStyle style;
        int width;
        int image;
        void (TForm1::*onClick)(TObject*);
    };
    const ButtonRow buttons[] = {
        {&ToolButton1, "ToolButton1", QT_TRANSLATE_NOOP("TForm1", "Exit"),
         QT_TRANSLATE_NOOP("TForm1", "Exit"), TToolButtonStyle::tbsButton, 39, 0,
         &TForm1::mnuExitClickClick},
        {&ToolButton2, "ToolButton2", "", "", TToolButtonStyle::tbsSeparator, 16, -1, nullptr},
        {&cmdActiveSingle, "cmdActiveSingle", QT_TRANSLATE_NOOP("TForm1", "Single page"),
         QT_TRANSLATE_NOOP("TForm1", "Single"), TToolButtonStyle::tbsButton, 39, 1,
         &TForm1::cmdActiveSingleClick},
        {&cmdActiveGroup, "cmdActiveGroup", QT_TRANSLATE_NOOP("TForm1", "Group page"),
         QT_TRANSLATE_NOOP("TForm1", "Group"), TToolButtonStyle::tbsButton, 39, 2,
         &TForm1::cmdActiveGroupClick},
        {&ToolButton3, "ToolButton3", "", "", TToolButtonStyle::tbsSeparator, 36, -1, nullptr},
        {&ToolButton4, "ToolButton4", QT_TRANSLATE_NOOP("TForm1", "About"),
         QT_TRANSLATE_NOOP("TForm1", "About"), TToolButtonStyle::tbsButton, 39, 3,
         &TForm1::mnuEngClickAbout},
    };
    int left = 0;
    for (const ButtonRow& row : buttons) {
        auto* b = new TToolButton(ToolBar1);
        b->Name = row.name;
        b->SetAccessibleName(tr(row.spoken));
        b->SetHint(tr(row.tip));
        b->SetShowHint(*row.tip != 0);
        b->SetStyle(row.style);
        b->SetBounds(left, 2, row.width, 38);
        b->SetImageIndex(row.image);
        if (row.onClick)
            b->OnClick = handler(this, row.onClick);
        *row.button = b;
        left += row.width;
    }

    PageControl1 = new TPageControl(this);
    PageControl1->Name = "PageControl1";
    PageControl1->SetAccessibleName(tr("Pages"));
    PageControl1->SetBounds(386, 50, 242, 329);
    PageControl1->SetTabWidth(60);
    PageControl1->SetTabOrder(4);
    PageControl1->SetFont(WindowFont());
    PageControl1->OnChange = handler(this, &TForm1::PageControl1Change);
    Single = new TTabSheet(PageControl1);
    Single->Name = "Single";
    Single->SetCaption(tr("Single"));
    Group = new TTabSheet(PageControl1);
    Group->Name = "Group";
    Group->SetCaption(tr("Group"));
    PageControl1->SetActivePage(Single);

    Shape3 = new TShape(Single);
    Shape3->Name = "Shape3";
    Shape3->SetBounds(0, -7, 233, 321);
    Shape3->SetBrushColor(RGB(212, 255, 255));
    Shape3->SetPenColor(RGB(196, 255, 255));

    StatusBar1 = new TStatusBar(this);
    StatusBar1->Name = "StatusBar1";
    StatusBar1->SetBounds(0, 382, 634, 22);
    StatusBar1->SetAlign(TAlign::alBottom);
    StatusBar1->SetSizeGrip(true);
    StatusBar1->Panels().Add(450);
    StatusBar1->Panels().Add(50);
}

void TForm1::FormCreate(TObject*)
{
    TFont f = FileListBox1->Font();
    f.SetSize(11);
    FileListBox1->SetFont(f);
    SetCaption(tr("Quorvix - Beta Version"));
}

void TForm1::FormCloseQuery(TObject*, bool& CanClose)
{
    CanClose = Application->MessageBox(tr("Close Now?"), tr("Question"),
                                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1) == IDYES;
}

void TForm1::mnuExitClickClick(TObject*)
{
    Close();
}

void TForm1::cmdActiveSingleClick(TObject* Sender)
{
    // Making a page active from the program fires nothing, so the list is switched here.
    PageControl1->SetActivePage(Single);
    PageControl1Change(Sender);
}

void TForm1::cmdActiveGroupClick(TObject* Sender)
{
    PageControl1->SetActivePage(Group);
    // Must follow SetActivePage, because PageControl1Change ignores its argument and reads the
    // active page from the control.
    PageControl1Change(Sender);
}

void TForm1::PageControl1Change(TObject*)
{
    // The test is for Single, not for Group: a further sheet would get multiple selection too,
    // unless it is handled here.
    FileListBox1->SetMultiSelect(PageControl1->ActivePage() != Single);
}

void TForm1::FormShow(TObject* Sender)
{
    // The list has just been read: the file the program was started with becomes current.
    if (!StartEntry.empty()) {
        for (int i = 0; i < FileListBox1->Count(); ++i)
            if (FileListBox1->ItemView(i) == StartEntry) {
                FileListBox1->SetItemIndex(i);
                FileListBox1Change(Sender);
                break;
            }
        StartEntry.clear();
    }
    // Closing a window that is not the main one only hides it: the splash stays, hidden, until
    // the program ends. (The main window's own tests run it without a splash.)
    if (!SplashForm)
        return;
    SplashForm->Hide();
    SplashForm->Close();
}

void TForm1::mnuEngClickAbout(TObject*)
{
    // Shared by the menu item and the toolbar button; both do nothing while AboutBox is null.
    if (AboutBox)
        AboutBox->ShowModal();
}
