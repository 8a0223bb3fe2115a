// The file browser: drive, folder, filter and mask, the file list, its count and the divider.

#include <algorithm>

#include "forms/quorv1.h"
#include "platform/Shell.h"
#include "platform/Text.h"
#include "platform/Win32Types.h"

void TForm1::layoutBrowser()
{
    // Button10 lies behind the header control and the file list: only a thin strip of it shows
    // at the panel's right edge.
    Button10 = new TButton(this);
    Button10->Name = "Button10";
    Button10->SetAccessibleName(tr("File list edge"));
    Button10->SetBounds(350, 52, 33, 231);
    Button10->SetTabOrder(8);

    HeaderControl1 = new THeaderControl(this);
    HeaderControl1->Name = "HeaderControl1";
    HeaderControl1->SetBounds(3, 52, 378, 231);
    THeaderSection* section = HeaderControl1->AddSection();
    section->SetWidth(170);
    section->SetMinWidth(0);
    section->SetMaxWidth(378);
    section->SetAlignment(TAlignment::taCenter);
    HeaderControl1->OnSectionTrack = handler(this, &TForm1::HeaderControl1SectionTrack);

    FileListBox1 = new TFileListBox(this);
    FileListBox1->Name = "FileListBox1";
    FileListBox1->SetAccessibleName(tr("Files"));
    FileListBox1->SetBounds(177, 58, 200, 218);
    FileListBox1->SetMask("*.*");
    FileListBox1->SetTabOrder(3);
    FileListBox1->OnChange = handler(this, &TForm1::FileListBox1Change);
    FileListBox1->OnDblClick = handler(this, &TForm1::FileListBox1DblClick);

    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->Name = "PopupMenu1";
    Delete1 = new TMenuItem(this);
    Delete1->Name = "Delete1";
    Delete1->SetCaption(tr("&Delete"));
    Delete1->SetEnabled(false);
    PopupMenu1->Items().Add(Delete1);
    UndoLastRename1 = new TMenuItem(this);
    UndoLastRename1->Name = "UndoLastRename1";
    UndoLastRename1->SetCaption(tr("&Undo Last Rename"));
    UndoLastRename1->SetEnabled(false);
    UndoLastRename1->OnClick = handler(this, &TForm1::mnuUndoLastRenameClick);
    PopupMenu1->Items().Add(UndoLastRename1);
    PopupMenu1->OnPopup = handler(this, &TForm1::PopupMenu1Popup);
    FileListBox1->PopupMenu = PopupMenu1;

    DirectoryListBox1 = new TDirectoryListBox(this);
    DirectoryListBox1->Name = "DirectoryListBox1";
    DirectoryListBox1->SetAccessibleName(tr("Folders"));
    DirectoryListBox1->SetBounds(9, 80, 159, 169);
    DirectoryListBox1->SetFileList(FileListBox1);
    DirectoryListBox1->SetTabOrder(2);
    DirectoryListBox1->OnChange = handler(this, &TForm1::DirectoryListBox1Change);

    DriveComboBox1 = new TDriveComboBox(this);
    DriveComboBox1->Name = "DriveComboBox1";
    DriveComboBox1->SetAccessibleName(tr("Drive"));
    DriveComboBox1->SetBounds(9, 58, 159, 19);
    DriveComboBox1->SetDirList(DirectoryListBox1);
    DriveComboBox1->SetTabOrder(1);
    DriveComboBox1->OnChange = handler(this, &TForm1::DirectoryListBox1Change);

    FilterComboBox1 = new TFilterComboBox(this);
    FilterComboBox1->Name = "FilterComboBox1";
    FilterComboBox1->SetAccessibleName(tr("Filter"));
    FilterComboBox1->SetBounds(9, 254, 159, 21);
    //: Each name with its masks after it, all joined by "|": only the names are translated.
    FilterComboBox1->SetFilter(tr("All files (*.*)|*.*|Graph|*.jpg;*.gif;*.bmp|Sound|*.wav;*.voc"));
    FilterComboBox1->SetFileList(FileListBox1);
    FilterComboBox1->SetTabOrder(0);
    FilterComboBox1->OnChange = handler(this, &TForm1::DirectoryListBox1Change);

    Button9 = new TButton(this);
    Button9->Name = "Button9";
    Button9->SetBounds(61, 289, 49, 20);
    Button9->SetCaption(tr("Refresh"));
    Button9->SetTabOrder(6);
    Button9->OnClick = handler(this, &TForm1::ClickRefresh);

    Label22 = new TLabel(this);
    Label22->Name = "Label22";
    Label22->SetBounds(177, 291, 26, 13);
    Label22->SetCaption(tr("Mask"));

    Edit1 = new TEdit(this);
    Edit1->Name = "Edit1";
    Edit1->SetBounds(207, 288, 57, 21);
    Edit1->SetText("*.*");
    Edit1->SetTabOrder(10);
    Edit1->OnChange = handler(this, &TForm1::Edit1Change);
    Label22->SetFocusControl(Edit1);

    Label5 = new TLabel(this);
    Label5->Name = "Label5";
    Label5->SetBounds(279, 291, 51, 13);
    Label5->SetCaption(tr("Total Files"));

    Label3 = new TLabel(this);
    Label3->Name = "Label3";
    Label3->SetAutoSize(false);
    Label3->SetBounds(334, 290, 49, 13);
    Label3->SetCaption("");
}

void TForm1::DirectoryListBox1Change(TObject*)
{
    Label3->SetCaption(IntToStr(FileListBox1->Count()));
    // Each entry is measured with its indent, so the deepest one can be scrolled into full
    // view too; then room for the folder picture beside the text.
    int widest = 0;
    for (int i = 0; i < DirectoryListBox1->Count(); ++i)
        widest = std::max(widest, DirectoryListBox1->ItemIndent(i) +
                                      DirectoryListBox1->TextWidth(DirectoryListBox1->Item(i)));
    // The maximum is taken afresh at each change, so the extent also shrinks when long names go.
    // An indent of 20 with a text of 100 gives 158; an empty list gives 38.
    DirectoryListBox1->SetHorizontalExtent(widest + 38);
}

void TForm1::ClickRefresh(TObject* Sender)
{
    // The drive box keeps its list of drives; only the lists are read again.
    FileListBox1->Update();
    DirectoryListBox1->Update();
    // Comes last because it counts and measures what the two updates have just read.
    DirectoryListBox1Change(Sender);
}

void TForm1::Edit1Change(TObject*)
{
    // Takes effect at every edit, so a half-typed mask already filters the list.
    FileListBox1->SetMask(Edit1->Text());
}

void TForm1::ClickSelAll(TObject*)
{
    FileListBox1->SelectAll();
}

void TForm1::ClickSelNone(TObject*)
{
    // Reads the list again instead of deselecting entry by entry, so files added or removed on
    // disk show up too.
    FileListBox1->Update();
}

void TForm1::CheckBox1Click(TObject*)
{
    // With extended selection off, a plain click in a multiple-selection list toggles one entry
    // and leaves the others as they are.
    FileListBox1->SetExtendedSelect(!CheckBox1->Checked());
}

void TForm1::FileListBox1DblClick(TObject*)
{
    ShellExecuteA(nullptr, "open", FileListBox1->FileName().c_str(), nullptr, nullptr,
                  SW_SHOWNORMAL);
}

void TForm1::HeaderControl1SectionTrack(TObject*, THeaderSection* Section, int Width,
                                        TSectionTrackState)
{
    const int left = Section->Left();
    const int headerWidth = HeaderControl1->Width();
    Section->SetWidth(Width);
    // Below a divider width of 11 the left column has no visible width.
    const int columnWidth = std::max(0, Width - 11);
    DriveComboBox1->SetWidth(columnWidth);
    DirectoryListBox1->SetWidth(columnWidth);
    FilterComboBox1->SetWidth(columnWidth);
    // The list's right edge stays on the header's while the divider moves: with the section at 0,
    // a divider at 200 gives left 207 and width 378 - 207 = 171. At the full 378 the difference is
    // -7, which the clamp turns into 0.
    FileListBox1->SetLeft(left + Width + 7);
    FileListBox1->SetWidth(std::max(0, headerWidth - left - Width - 7));
}
