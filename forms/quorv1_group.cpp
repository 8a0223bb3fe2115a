// The "Group" page: renames the selected entries to a numbered series.

#include <string>
#include <vector>

#include "forms/FailedMoves.h"
#include "forms/Look.h"
#include "forms/quorv1.h"
#include "plan/Plan.h"
#include "platform/Text.h"
#include "ui/Dialogs.h"

namespace {

constexpr TColor pageGreen = RGB(196, 255, 210);
constexpr TColor extensionViolet = RGB(244, 220, 248);
constexpr TColor blueText = RGB(0, 0, 255);
constexpr TColor greenText = RGB(0, 128, 0);

TFont pageFontIn(TColor color)
{
    TFont f = WindowFont();
    f.Color = color;
    return f;
}

} // namespace

void TForm1::layoutGroup()
{
    Group->SetFont(WindowFont());

    // The two shapes come first so that they lie behind every control of the page.
    Shape2 = new TShape(Group);
    Shape2->Name = "Shape2";
    Shape2->SetBounds(0, -4, 233, 325);
    Shape2->SetBrushColor(pageGreen);
    Shape2->SetPenColor(pageGreen);

    Shape1 = new TShape(Group);
    Shape1->Name = "Shape1";
    Shape1->SetBounds(8, 82, 120, 57);
    Shape1->SetBrushColor(extensionViolet);
    Shape1->SetPenColor(extensionViolet);

    cbChgGroupFn = new TCheckBox(Group);
    cbChgGroupFn->Name = "cbChgGroupFn";
    cbChgGroupFn->SetBounds(16, 6, 105, 17);
    cbChgGroupFn->SetCaption(tr("Change FileName"));
    cbChgGroupFn->SetChecked(true);
    cbChgGroupFn->SetColor(pageGreen);
    cbChgGroupFn->SetFont(pageFontIn(blueText));
    cbChgGroupFn->SetTabOrder(14);
    cbChgGroupFn->OnClick = handler(this, &TForm1::cbChgGroupFnClick);

    sAddinFront = new TEdit(Group);
    sAddinFront->Name = "sAddinFront";
    sAddinFront->SetBounds(6, 54, 49, 21);
    sAddinFront->SetTabOrder(2);

    cbKeepOriName = new TCheckBox(Group);
    cbKeepOriName->Name = "cbKeepOriName";
    cbKeepOriName->SetBounds(66, 54, 14, 16);
    cbKeepOriName->SetChecked(true);
    cbKeepOriName->SetColor(pageGreen);
    cbKeepOriName->SetTabOrder(3);
    cbKeepOriName->OnClick = handler(this, &TForm1::cbKeepOriNameClick);

    sAddinBack = new TEdit(Group);
    sAddinBack->Name = "sAddinBack";
    sAddinBack->SetBounds(91, 54, 57, 21);
    sAddinBack->SetTabOrder(4);
    sAddinBack->SetAccessibleName(tr("Suffix after name")); // both suffix labels read "Suffix"

    iStartSeqNumber = new TMaskEdit(Group);
    iStartSeqNumber->Name = "iStartSeqNumber";
    iStartSeqNumber->SetBounds(148, 54, 38, 21);
    iStartSeqNumber->SetEditMask("99999;1; ");
    iStartSeqNumber->SetMaxLength(5);
    iStartSeqNumber->SetText("1    ");
    iStartSeqNumber->SetTabOrder(5);

    sAddinSeqBack = new TEdit(Group);
    sAddinSeqBack->Name = "sAddinSeqBack";
    sAddinSeqBack->SetBounds(186, 54, 41, 21);
    sAddinSeqBack->SetTabOrder(10);
    sAddinSeqBack->SetAccessibleName(tr("Suffix after number"));

    cbLeading0 = new TCheckBox(Group);
    cbLeading0->Name = "cbLeading0";
    cbLeading0->SetBounds(139, 81, 71, 17);
    cbLeading0->SetCaption(tr("Leading 0"));
    cbLeading0->SetColor(pageGreen);
    cbLeading0->SetTabOrder(6);
    cbLeading0->OnClick = handler(this, &TForm1::cbLeading0Click);

    iSeqLen = new TMaskEdit(Group);
    iSeqLen->Name = "iSeqLen";
    iSeqLen->SetBounds(138, 101, 17, 21);
    iSeqLen->SetEditMask("9;1; ");
    iSeqLen->SetMaxLength(1);
    iSeqLen->SetText(" ");
    iSeqLen->SetEnabled(false);
    iSeqLen->SetTabOrder(7);

    cbChgGroupExt = new TCheckBox(Group);
    cbChgGroupExt->Name = "cbChgGroupExt";
    cbChgGroupExt->SetBounds(14, 89, 97, 17);
    cbChgGroupExt->SetCaption(tr("Change FileExt"));
    cbChgGroupExt->SetColor(extensionViolet);
    cbChgGroupExt->SetFont(pageFontIn(blueText));
    cbChgGroupExt->SetTabOrder(9);
    cbChgGroupExt->OnClick = handler(this, &TForm1::cbChgGroupExtClick);

    sChgGroupExt = new TEdit(Group);
    sChgGroupExt->Name = "sChgGroupExt";
    sChgGroupExt->SetAccessibleName(tr("New extension"));
    sChgGroupExt->SetBounds(14, 105, 73, 21);
    sChgGroupExt->SetEnabled(false);
    sChgGroupExt->SetTabOrder(8);

    btnGroupRename = new TButton(Group);
    btnGroupRename->Name = "btnGroupRename";
    btnGroupRename->SetBounds(8, 159, 65, 33);
    btnGroupRename->SetCaption(tr("&Rename"));
    btnGroupRename->SetFont(pageFontIn(greenText));
    btnGroupRename->SetTabOrder(1);
    btnGroupRename->OnClick = handler(this, &TForm1::btnGroupRenameClick);

    // Kept for a file picker the page never got: it stays disabled and does nothing.
    Button6 = new TButton(Group);
    Button6->Name = "Button6";
    Button6->SetBounds(8, 200, 65, 33);
    Button6->SetCaption(tr("&Select..."));
    Button6->SetEnabled(false);
    Button6->SetTabOrder(17);

    // The green panel frames "&All" and "&None", so it is made before them and lies behind.
    Panel1 = new TPanel(Group);
    Panel1->Name = "Panel1";
    Panel1->SetBounds(90, 153, 53, 82);
    Panel1->SetColor(greenText);
    Panel1->SetTabOrder(11);

    Button2 = new TButton(Group);
    Button2->Name = "Button2";
    Button2->SetBounds(99, 162, 35, 27);
    Button2->SetCaption(tr("&All"));
    Button2->SetTabOrder(13);
    Button2->OnClick = handler(this, &TForm1::ClickSelAll);

    Button3 = new TButton(Group);
    Button3->Name = "Button3";
    Button3->SetBounds(99, 196, 35, 27);
    Button3->SetCaption(tr("&None"));
    Button3->SetTabOrder(12);
    Button3->OnClick = handler(this, &TForm1::ClickSelNone);

    CheckBox1 = new TCheckBox(Group);
    CheckBox1->Name = "CheckBox1";
    CheckBox1->SetBounds(11, 253, 118, 18);
    CheckBox1->SetCaption(tr("One by One Select"));
    CheckBox1->SetColor(pageGreen);
    CheckBox1->SetTabOrder(0);
    CheckBox1->OnClick = handler(this, &TForm1::CheckBox1Click);

    // The titles stand above the name's fields from left to right in the order their texts
    // are joined; the length's two lines stand to the right of its field.
    struct TitleRow {
        TLabel** label;
        const char* name;
        const char* caption;
        int left, top, width;
        TWinControl* field;
    };
    const TitleRow titles[] = {
        {&Label12, "Label12", QT_TRANSLATE_NOOP("TForm1", "Prefix"), 6, 38, 26, sAddinFront},
        {&Label16, "Label16", QT_TRANSLATE_NOOP("TForm1", "Keep"), 56, 28, 24, cbKeepOriName},
        {&Label17, "Label17", QT_TRANSLATE_NOOP("TForm1", "Original"), 56, 39, 37, cbKeepOriName},
        {&Label13, "Label13", QT_TRANSLATE_NOOP("TForm1", "Suffix"), 102, 38, 26, sAddinBack},
        {&Label14, "Label14", QT_TRANSLATE_NOOP("TForm1", "Start Seq."), 147, 25, 48,
         iStartSeqNumber},
        {&Label19, "Label19", QT_TRANSLATE_NOOP("TForm1", "Number"), 147, 36, 37, iStartSeqNumber},
        {&Label18, "Label18", QT_TRANSLATE_NOOP("TForm1", "Suffix"), 198, 38, 26, sAddinSeqBack},
        {&Label15, "Label15", QT_TRANSLATE_NOOP("TForm1", "Seq. Number"), 158, 97, 61, iSeqLen},
        {&Label20, "Label20", QT_TRANSLATE_NOOP("TForm1", "Length"), 159, 110, 33, iSeqLen},
    };
    for (const TitleRow& row : titles) {
        auto* label = new TLabel(Group);
        label->Name = row.name;
        label->SetBounds(row.left, row.top, row.width, 13);
        label->SetCaption(tr(row.caption));
        label->SetColor(pageGreen);
        label->SetFocusControl(row.field);
        *row.label = label;
    }
}

// The box only chooses the shape of the names at the next run; the fields stay as they are.
void TForm1::cbChgGroupFnClick(TObject*) {}

void TForm1::cbKeepOriNameClick(TObject*)
{
    if (cbKeepOriName->Checked()) {
        sAddinBack->SetEnabled(true);
        return;
    }
    sAddinBack->SetText("");
    sAddinBack->SetEnabled(false);
}

void TForm1::cbLeading0Click(TObject*)
{
    if (cbLeading0->Checked()) {
        iSeqLen->SetText("2");
        iSeqLen->SetEnabled(true);
        return;
    }
    iSeqLen->SetText("");
    iSeqLen->SetEnabled(false);
}

// Every click starts the new extension afresh.
void TForm1::cbChgGroupExtClick(TObject*)
{
    sChgGroupExt->SetText("");
    sChgGroupExt->SetEnabled(cbChgGroupExt->Checked());
}

TPlan TForm1::PlanGroupPage(TDiskCheck check)
{
    const bool leadingZeros = cbLeading0->Checked();
    const TGroupSettings settings{
        .ChangeName = cbChgGroupFn->Checked(),
        .KeepName = cbKeepOriName->Checked(),
        .ChangeExt = cbChgGroupExt->Checked(),
        .Prefix = sAddinFront->Text(),
        .Suffix = sAddinBack->Text(),
        .NumberSuffix = sAddinSeqBack->Text(),
        .NewExt = sChgGroupExt->Text(),
        .Start = CStrToInt(iStartSeqNumber->Text()),
        .Width = leadingZeros ? CStrToInt(iSeqLen->Text()) : 0,
    };
    // The list's selected entries in list order, handed over one by one: a large list needs
    // no copy of them.
    const TFileListBox& list = *FileListBox1;
    return PlanGroupRun(
        list.Directory(), std::size_t(list.SelCount()),
        [&list](const TVisitEntry& visit) {
            list.ForEachItem([&](int i, std::string_view text) {
                if (list.Selected(i))
                    visit(i, {text, true, list.IsLink(i) ? TShownAs::Link : TShownAs::File});
            });
        },
        settings, check);
}

void TForm1::CarryOutGroupPlan(TPlan& plan)
{
    // While a large run's files are moved, the list's new names are made ahead, for the case
    // that every file moves: the list is not touched until the moves are over.
    TFileListBox::TItemsAfter namesAfter;
    const TFileListBox& list = *FileListBox1;
    const TRunOutcome outcome = CarryOut(
        plan, journalOpener(), [&](const auto& renamed) { namesAfter = list.ItemsAfter(renamed); });
    TFailedMoves failures(tr("Some files could not be renamed:"));
    for (const auto& [r, o] : outcome.Rows.NotMoved()) {
        const TPlanRow& row = plan.Rows()[r];
        // A failure that left the file at another name shows that name, still selected, so
        // the user can correct the settings and run again.
        if (o.NameOnDisk != row.OldName) {
            FileListBox1->SetItem(row.Entry, std::string(o.NameOnDisk));
            FileListBox1->SetSelected(row.Entry, true);
        }
        failures.Add(FailureLine(row, o));
    }
    if (outcome.AsForeseen)
        FileListBox1->SetItems(outcome.Renamed, std::move(namesAfter));
    else
        FileListBox1->SetItems(outcome.Renamed);
    if (!failures.Empty())
        ShowMessage(failures.Message());
}

void TForm1::btnGroupRenameClick(TObject*)
{
    if (!cbChgGroupExt->Checked() && !cbChgGroupFn->Checked()) {
        ShowMessage(tr("No Change Filename and/or File Extension!"));
        return;
    }
    // The masked field reads five blanks when no digit has been typed.
    if (iStartSeqNumber->Text() == "     ") {
        ShowMessage(tr("Please Input Start Seq. Number"));
        return;
    }
    if (cbLeading0->Checked()) {
        const int length = CStrToInt(iSeqLen->Text());
        if (length < 1 || length > 5) {
            ShowMessage(tr("Seq. Number Length out of Range!"));
            return;
        }
    }
    // A preview shows the run before anything moves; the disk is asked about every new name.
    const bool preview = PreviewGroupRename1->Checked();
    TPlan plan = PlanGroupPage(preview ? TDiskCheck::Whole : TDiskCheck::AsNeeded);
    if (preview && !previewGroupRun(plan))
        return;
    CarryOutGroupPlan(plan);
}
