// The "Single" page: the current file's stem and extension, renamed from the keyboard.

#include "forms/quorv1.h"
#include "plan/Plan.h"
#include "platform/Text.h"
#include "ui/Dialogs.h"

namespace {

// The page's light cyan, behind the radio groups and check boxes.
constexpr TColor pageCyan = 16777172;

} // namespace

void TForm1::layoutSingle()
{
    rgAutoNext = new TRadioGroup(Single);
    rgAutoNext->Name = "rgAutoNext";
    rgAutoNext->SetAccessibleName(tr("Auto next"));
    rgAutoNext->SetBounds(24, 6, 185, 49);
    rgAutoNext->SetColumns(2);
    rgAutoNext->SetItems({tr("Manual"), tr("Auto Next"), tr("Dbl Check"), tr("Recycle")});
    rgAutoNext->SetItemIndex(anAutoNext);
    rgAutoNext->SetColor(pageCyan);
    TFont blue = rgAutoNext->Font();
    blue.Color = clBlue;
    rgAutoNext->SetFont(blue);
    rgAutoNext->SetTabOrder(10);

    FileNameEdit = new TEdit(Single);
    FileNameEdit->Name = "FileNameEdit";
    FileNameEdit->SetAccessibleName(tr("File name"));
    FileNameEdit->SetBounds(46, 68, 163, 21);
    FileNameEdit->SetText("FileNameEdit");
    FileNameEdit->SetTabOrder(1);
    FileNameEdit->OnEnter = handler(this, &TForm1::FileNameEditEnter);
    FileNameEdit->OnExit = handler(this, &TForm1::FileNameExtEditExit);
    FileNameEdit->OnKeyPress = handler(this, &TForm1::FileNameEditKeyPress);

    FileExtEdit = new TEdit(Single);
    FileExtEdit->Name = "FileExtEdit";
    FileExtEdit->SetAccessibleName(tr("Extension"));
    FileExtEdit->SetBounds(46, 94, 163, 21);
    FileExtEdit->SetText("FileExtEdit");
    FileExtEdit->SetTabOrder(2);
    FileExtEdit->OnEnter = handler(this, &TForm1::FileNameEditEnter);
    FileExtEdit->OnExit = handler(this, &TForm1::FileNameExtEditExit);
    FileExtEdit->OnKeyPress = handler(this, &TForm1::FileNameEditKeyPress);

    cbFileNameEdit = new TCheckBox(Single);
    cbFileNameEdit->Name = "cbFileNameEdit";
    cbFileNameEdit->SetAccessibleName(tr("File name editable"));
    cbFileNameEdit->SetBounds(211, 68, 10, 19);
    cbFileNameEdit->SetChecked(true);
    cbFileNameEdit->SetColor(pageCyan);
    cbFileNameEdit->SetTabOrder(8);
    cbFileNameEdit->OnClick = handler(this, &TForm1::cbFileNameEditClick);

    cbFileExtEdit = new TCheckBox(Single);
    cbFileExtEdit->Name = "cbFileExtEdit";
    cbFileExtEdit->SetAccessibleName(tr("Extension editable"));
    cbFileExtEdit->SetBounds(211, 94, 10, 19);
    cbFileExtEdit->SetChecked(true);
    cbFileExtEdit->SetColor(pageCyan);
    cbFileExtEdit->SetTabOrder(9);
    cbFileExtEdit->OnClick = handler(this, &TForm1::cbFileNameEditClick);

    btnPrev = new TBitBtn(Single);
    btnPrev->Name = "btnPrev";
    btnPrev->SetBounds(8, 69, 32, 19);
    btnPrev->SetCaption(tr("Prev"));
    btnPrev->SetTabOrder(4);
    btnPrev->OnClick = handler(this, &TForm1::btnPrevNextClick);

    btnNext = new TBitBtn(Single);
    btnNext->Name = "btnNext";
    btnNext->SetBounds(8, 97, 32, 18);
    btnNext->SetCaption(tr("Next"));
    btnNext->SetTabOrder(5);
    btnNext->OnClick = handler(this, &TForm1::btnPrevNextClick);

    FileNameCase = new TRadioGroup(Single);
    FileNameCase->Name = "FileNameCase";
    FileNameCase->SetBounds(66, 140, 75, 53);
    FileNameCase->SetCaption(tr("File Name"));
    FileNameCase->SetItems({tr("Normal"), tr("UPPER"), tr("lower")});
    FileNameCase->SetItemIndex(0);
    FileNameCase->SetColor(pageCyan);
    FileNameCase->SetTabOrder(3);
    FileNameCase->OnClick = handler(this, &TForm1::FileNameCaseClick);

    FileExtCase = new TRadioGroup(Single);
    FileExtCase->Name = "FileExtCase";
    FileExtCase->SetBounds(151, 140, 66, 53);
    FileExtCase->SetCaption(tr("File Ext"));
    FileExtCase->SetItems({tr("Normal"), tr("UPPER"), tr("lower")});
    FileExtCase->SetItemIndex(0);
    FileExtCase->SetColor(pageCyan);
    FileExtCase->SetTabOrder(6);
    FileExtCase->OnClick = handler(this, &TForm1::FileExtCaseClick);

    BitBtn3 = new TBitBtn(Single);
    BitBtn3->Name = "BitBtn3";
    BitBtn3->SetBounds(10, 151, 47, 34);
    BitBtn3->SetCaption(tr("Rename"));
    BitBtn3->SetTabOrder(7);
    BitBtn3->OnClick = handler(this, &TForm1::FileNameExtEditExit);
}

// The load: the current entry's stem and extension go into the fields and the stored parts,
// and its exact name on disk is kept beside them as the file the next rename moves.
void TForm1::FileListBox1Change(TObject* Sender)
{
    FileNameEdit->SetText("");
    FileExtEdit->SetText("");
    sOriFileName.clear();
    sOriFileExt.clear();
    sOriDiskName.clear();
    const std::string path = FileListBox1->FileName();
    if (!path.empty())
        sOriDiskName = FileListBox1->Item(FileListBox1->ItemIndex());
    const TNameSplit split = SplitFileName(path);
    if (!split.Stem.empty()) {
        FileNameEdit->SetText(split.Stem);
        sOriFileName = split.Stem;
    }
    if (split.HasDot) {
        FileExtEdit->SetText(split.Ext);
        sOriFileExt = split.Ext;
    }
    bDblCheckDone = 0;
    if (chkAutoFileTime->Checked())
        btnGetFileDTClick(Sender);
}

void TForm1::FileNameExtEditExit(TObject*)
{
    renameFile();
}

// Moves the loaded file to the fields' name. A move the file system refuses is reported and
// leaves the entry and the stored parts on the name that is still on disk, while the fields
// keep what the user typed so it can be corrected.
bool TForm1::renameFile()
{
    const int index = FileListBox1->ItemIndex();
    if (index == -1)
        return true;
    const std::string newName = FileNameEdit->Text() + "." + FileExtEdit->Text();
    // Unchanged fields are no move: nothing to refuse, even for a file the move could not
    // find (removed meanwhile), and a name like "solo " keeps its blank.
    if (newName == sOriFileName + "." + sOriFileExt)
        return true;
    const std::string source = sOriDiskName;
    TPlan plan = PlanSingleRename(FileListBox1->Directory(), index, source, newName,
                                  FileListBox1->IsLink(index) ? TShownAs::Link : TShownAs::File);
    const TRunOutcome outcome = CarryOut(plan, journalOpener());
    const TEntryOutcome& move = outcome.Rows.front();
    // The entry always names the file as it now stands on disk, also after a failure that
    // left it at a temporary name.
    sOriDiskName = std::string(move.NameOnDisk);
    if (move.Moved || sOriDiskName != source) {
        FileListBox1->SetItem(index, sOriDiskName);
        FileListBox1->SetItemIndex(index);
    }
    if (!move.Moved) {
        const TPlanRow& row = plan.Rows().front();
        const std::string_view to = row.DiskName.empty() ? row.BuiltName : row.DiskName;
        ShowMessage(move.Reason + "\r\n" + l10n::arg(tr("File: %1 -> %2"), {source, to}) +
                    move.Whereabouts);
        return false;
    }
    sOriFileName = FileNameEdit->Text();
    sOriFileExt = FileExtEdit->Text();
    return true;
}

namespace {

TEditCharCase caseOfItem(int itemIndex, TEditCharCase current)
{
    switch (itemIndex) {
    case 0:
        return TEditCharCase::ecNormal;
    case 1:
        return TEditCharCase::ecUpperCase;
    case 2:
        return TEditCharCase::ecLowerCase;
    default:
        return current;
    }
}

} // namespace

void TForm1::FileNameCaseClick(TObject*)
{
    FileNameEdit->SetCharCase(caseOfItem(FileNameCase->ItemIndex(), FileNameEdit->CharCase()));
}

void TForm1::FileExtCaseClick(TObject*)
{
    FileExtEdit->SetCharCase(caseOfItem(FileExtCase->ItemIndex(), FileExtEdit->CharCase()));
}

void TForm1::cbFileNameEditClick(TObject* Sender)
{
    if (Sender == cbFileNameEdit)
        FileNameEdit->SetEnabled(cbFileNameEdit->Checked());
    else
        FileExtEdit->SetEnabled(static_cast<TCheckBox*>(Sender)->Checked());
    if (FileNameEdit->Enabled())
        FileNameEdit->SetFocus();
    else if (FileExtEdit->Enabled())
        FileExtEdit->SetFocus();
}

void TForm1::FileNameEditEnter(TObject* Sender)
{
    iActiveEdit = Sender == FileNameEdit ? 0 : 1;
}

// Enter renames, then moves on by the auto-next mode.
void TForm1::FileNameEditKeyPress(TObject*, char& Key)
{
    if (FileListBox1->ItemIndex() == -1)
        return;
    if (Key != '\r')
        return;
    // After a failed rename the cursor stays where the user typed, to correct the name.
    if (!renameFile())
        return;
    const int mode = rgAutoNext->ItemIndex();
    if (mode == anManual)
        return;
    const bool nameEnabled = FileNameEdit->Enabled();
    const bool extEnabled = FileExtEdit->Enabled();
    if (iActiveEdit == 0) {
        if (extEnabled) {
            enterField(FileExtEdit);
            return;
        }
        btnPrevNextClick(btnNext);
        enterField(FileNameEdit);
        return;
    }
    if (!nameEnabled) {
        btnPrevNextClick(btnNext);
        enterField(FileExtEdit);
        return;
    }
    if (mode == anDblCheck && bDblCheckDone == 0) {
        bDblCheckDone = 1;
        enterField(FileNameEdit);
        return;
    }
    if (mode == anRecycle) {
        enterField(FileNameEdit);
        return;
    }
    btnPrevNextClick(btnNext);
    enterField(FileNameEdit);
}

// The field the flow goes on in has all of its text selected, ready to be typed over, also
// when it kept the focus while the next file was loaded into it (the other field locked):
// otherwise typing would put the new name in front of the next file's name.
void TForm1::enterField(TEdit* field)
{
    if (field->Focused())
        field->SelectAll();
    else
        field->SetFocus();
}

void TForm1::btnPrevNextClick(TObject* Sender)
{
    const int current = FileListBox1->ItemIndex();
    const int count = FileListBox1->Count();
    int target;
    if (Sender == btnNext) {
        target = current + 1;
        if (target == count)
            target = MessageDlg(tr("Bottom of file list reach, Select the first file in the list?"),
                                TMsgDlgType::mtInformation, mbYes | mbNo, 0) == mrYes
                         ? 0
                         : current;
    } else {
        target = current - 1;
        if (target < 0)
            target = MessageDlg(tr("Top of file list reach, Select the last file in the list?"),
                                TMsgDlgType::mtInformation, mbYes | mbNo, 0) == mrYes
                         ? count - 1
                         : current;
    }
    FileListBox1->SetItemIndex(target);
    FileListBox1Change(Sender);
}
