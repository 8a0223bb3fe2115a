/*
 * Builds the whole form in one constructor: window settings first, then images, menus and tool
 * bar, then the input controls, the decorations, the pages and the status bar. Objects that refer
 * to each other are linked once both exist, as with the drive, folder, filter and file lists. The
 * handlers append short pieces ending in ";" to one shared string, so a test can compare a whole
 * sequence of events with a single text. Two flags of the form, read when the event comes, decide
 * whether it may close and whether the edit swallows Enter.
 */
#include "DemoForm.h"

namespace {

// The switch has no default, so a compiler can warn when a state is added without a name; "?"
// covers a value outside the enumeration.
std::string stateName(TSectionTrackState s)
{
    switch (s) {
    case TSectionTrackState::tsTrackBegin:
        return "begin";
    case TSectionTrackState::tsTrackMove:
        return "move";
    case TSectionTrackState::tsTrackEnd:
        return "end";
    }
    return "?";
}

} // namespace

// The name is read from the sender when the event comes, so a control without a Name would log
// just "enter ;". Only the controls passed to this method log their focus; the drive, folder,
// filter and file lists are not among them.
void DemoForm::logEvents(TWinControl* c)
{
    c->OnEnter = [this](TObject* s) { log += "enter " + s->Name + ";"; };
    c->OnExit = [this](TObject* s) { log += "exit " + s->Name + ";"; };
}

DemoForm::DemoForm()
{
    Name = "DemoForm";
    SetCaption("Demo");
    SetClientSize(640, 420);
    Position = TPosition::poScreenCenter;
    IconResource = ":/images/quorvix.png";
    // The query is logged whatever the answer. As mayClose starts as false, the form refuses to
    // close until a test sets it.
    OnCloseQuery = [this](TObject*, bool& canClose) {
        log += "close query;";
        canClose = mayClose;
    };

    images = new TImageList(this);
    images->SetWidth(32);
    images->SetHeight(32);
    // The order of the two Add calls fixes the image numbers the tool buttons use below:
    // switch.png is 0, about.png is 1.
    images->Add(":/images/switch.png");
    images->Add(":/images/about.png");

    menu = new TMainMenu(this);
    fileMenu = new TMenuItem(this);
    fileMenu->SetCaption("&File");
    menu->Items().Add(fileMenu);
    exitItem = new TMenuItem(this);
    exitItem->SetCaption("E&xit");
    exitItem->OnClick = [this](TObject*) { log += "exit item;"; };
    fileMenu->Add(exitItem);
    optionItem = new TMenuItem(this);
    optionItem->SetCaption("Option");
    optionItem->SetEnabled(false);
    // The item is disabled yet has a handler, so "option item;" in the log would show that a click
    // got through to it.
    optionItem->OnClick = [this](TObject*) { log += "option item;"; };
    menu->Items().Add(optionItem);
    aboutItem = new TMenuItem(this);
    aboutItem->SetCaption("&About");
    aboutItem->OnClick = [this](TObject*) { log += "about item;"; };
    menu->Items().Add(aboutItem);
    SetMenu(menu);

    toolBar = new TToolBar(this);
    toolBar->Name = "toolBar";
    toolBar->SetBounds(0, 0, 640, 45);
    toolBar->SetButtonWidth(39);
    toolBar->SetButtonHeight(38);
    toolBar->SetImages(images);
    toolBar->SetHotImages(images);
    toolExit = new TToolButton(toolBar);
    toolExit->Name = "toolExit";
    toolExit->SetImageIndex(0);
    toolExit->OnClick = [this](TObject*) { log += "click toolExit;"; };
    toolGap = new TToolButton(toolBar);
    // The separator has no image and no handler; it is just a gap 16 wide between the two buttons.
    toolGap->SetStyle(TToolButtonStyle::tbsSeparator);
    toolGap->SetWidth(16);
    toolAbout = new TToolButton(toolBar);
    toolAbout->SetImageIndex(1);

    header = new THeaderControl(this);
    header->Name = "header";
    header->SetBounds(3, 52, 378, 231);
    THeaderSection* section = header->AddSection();
    section->SetWidth(170);
    // The section starts at 170 and may grow to 378, the width of the whole header. A drag to 200
    // logs, for example, "track move 200;".
    section->SetMaxWidth(378);
    header->OnSectionTrack = [this](TObject*, THeaderSection*, int width, TSectionTrackState s) {
        log += "track " + stateName(s) + " " + std::to_string(width) + ";";
    };

    drives = new TDriveComboBox(this);
    drives->Name = "drives";
    drives->SetBounds(9, 58, 159, 19);
    drives->SetTabOrder(1);
    folders = new TDirectoryListBox(this);
    folders->Name = "folders";
    folders->SetBounds(9, 80, 159, 169);
    folders->SetTabOrder(2);
    folders->OnChange = [this](TObject*) { log += "change folders;"; };
    filter = new TFilterComboBox(this);
    filter->Name = "filter";
    filter->SetBounds(9, 254, 159, 21);
    // The tab order differs from the order of creation on purpose of position: the filter is 0,
    // then come drives 1, folders 2 and files 3.
    filter->SetTabOrder(0);
    // The text holds pairs of a description and its mask, split by "|": "All files (*.*)" with
    // *.*, and "Text" with *.txt.
    filter->SetFilter("All files (*.*)|*.*|Text|*.txt");
    filter->OnChange = [this](TObject*) { log += "change filter;"; };
    files = new TFileListBox(this);
    files->Name = "files";
    files->SetBounds(177, 58, 200, 218);
    files->SetTabOrder(3);
    files->OnChange = [this](TObject*) { log += "change files;"; };
    files->OnDblClick = [this](TObject*) { log += "dblclick files;"; };
    // The links form a chain: the drive list drives the folder list, which drives the file list,
    // and the filter acts on the file list directly. They can only be made once all of these
    // controls exist.
    drives->SetDirList(folders);
    folders->SetFileList(files);
    filter->SetFileList(files);
    popup = new TPopupMenu(this);
    deleteItem = new TMenuItem(this);
    deleteItem->SetCaption("&Delete");
    deleteItem->SetEnabled(false);
    popup->Items().Add(deleteItem);
    files->PopupMenu = popup;

    nameLabel = new TLabel(this);
    nameLabel->SetBounds(390, 58, 0, 0);
    nameLabel->SetCaption("&Name");
    edit = new TEdit(this);
    edit->Name = "edit";
    edit->SetBounds(390, 74, 120, 21);
    edit->SetTabOrder(4);
    logEvents(edit);
    edit->OnChange = [this](TObject*) { log += "change edit " + edit->Text() + ";"; };
    // The key comes by reference, so setting it to 0 takes it away from whatever handles it next.
    // It is logged first, so a swallowed Enter still shows as "key edit 13;".
    edit->OnKeyPress = [this](TObject*, char& key) {
        log += "key edit " + std::to_string(int(key)) + ";";
        if (key == '\r' && swallowEnter)
            key = 0;
    };
    nameLabel->SetFocusControl(edit);

    number = new TMaskEdit(this);
    number->Name = "number";
    number->SetBounds(390, 100, 60, 21);
    number->SetTabOrder(5);
    // The mask allows up to five digits, each of which may be left out, and shows a blank for an
    // open position. It is set before the text, so the 7 is entered into a field that already has
    // its mask.
    number->SetEditMask("99999;1; ");
    number->SetText("7");
    logEvents(number);
    numberUpDown = new TUpDown(this);
    numberUpDown->SetBounds(450, 100, 16, 21);
    // 99999 is the largest number the five positions of the mask can hold.
    numberUpDown->SetMax(99999);
    numberUpDown->SetAssociate(number);

    check = new TCheckBox(this);
    check->Name = "check";
    check->SetBounds(390, 126, 120, 17);
    check->SetCaption("&Check");
    check->SetTabOrder(6);
    logEvents(check);
    check->OnClick = [this](TObject*) { log += "click check;"; };

    radio = new TRadioGroup(this);
    radio->Name = "radio";
    radio->SetBounds(390, 146, 185, 49);
    radio->SetColumns(2);
    radio->SetItems({"Manual", "Auto Next", "Dbl Check", "Recycle"});
    // Index 1 is "Auto Next", so the items must be there first. OnClick is attached further down,
    // so this first choice leaves nothing in the log.
    radio->SetItemIndex(1);
    radio->SetTabOrder(7);
    logEvents(radio);
    radio->OnClick = [this](TObject*) {
        log += "click radio " + std::to_string(radio->ItemIndex()) + ";";
    };

    button = new TButton(this);
    button->Name = "button";
    button->SetBounds(390, 200, 75, 25);
    button->SetCaption("&Press");
    button->SetTabOrder(8);
    button->SetDefault(true);
    logEvents(button);
    button->OnClick = [this](TObject*) { log += "click button;"; };

    link = new TLabel(this);
    link->SetBounds(480, 204, 0, 0);
    link->SetCaption("https://example.org");
    // The font is a copy: changing its colour and underline has no effect on the label until
    // SetFont hands it back.
    TFont linkFont = link->Font();
    linkFont.Color = clBlue;
    linkFont.Underline = true;
    link->SetFont(linkFont);
    link->SetCursor(TCursor::crHandPoint);
    link->OnClick = [this](TObject*) { log += "click link;"; };

    panel = new TPanel(this);
    panel->SetBounds(580, 60, 50, 40);
    panel->SetColor(clGreen);
    panel->SetBevelInner(TBevelCut::bvLowered);
    shape = new TShape(this);
    shape->SetBounds(580, 110, 50, 30);
    shape->SetBrushColor(RGB(212, 255, 255));
    shape->SetPenColor(RGB(196, 255, 255));
    bevel = new TBevel(this);
    bevel->SetBounds(580, 150, 50, 2);
    bevel->SetShape(TBevelShape::bsTopLine);
    bevel->SetStyle(TBevelStyle::bsRaised);
    image = new TImage(this);
    image->SetBounds(580, 160, 40, 40);
    image->SetPicture(":/images/about.png");

    pages = new TPageControl(this);
    pages->Name = "pages";
    pages->SetBounds(390, 240, 240, 110);
    pages->SetTabWidth(60);
    pages->SetTabOrder(9);
    // The handler is attached before the sheets are made, so a page change caused by adding them
    // would be logged as well.
    pages->OnChange = [this](TObject*) {
        log += "change pages " + std::to_string(pages->ActivePageIndex()) + ";";
    };
    pageOne = new TTabSheet(pages);
    pageOne->SetCaption("One");
    pageTwo = new TTabSheet(pages);
    pageTwo->SetCaption("Two");
    // The edit is created on the sheet, not on the form, so its tab order 0 does not compete with
    // the filter's.
    pageEdit = new TEdit(pageOne);
    pageEdit->Name = "pageEdit";
    pageEdit->SetBounds(10, 10, 100, 21);
    pageEdit->SetTabOrder(0);

    statusBar = new TStatusBar(this);
    statusBar->SetHeight(22);
    statusBar->Panels().Add(450);
    statusBar->Panels().Add(50);
}
