// The preview window's layout: the list fills the window above a line with the summary on
// the left and the two buttons on the right, so a larger window shows more of the list.

#include "forms/preview.h"

#include "forms/Look.h"
#include "ui/Dialogs.h"

namespace {

enum TPreviewColumn { pcName, pcNewName, pcNote };

} // namespace

TPreviewForm::TPreviewForm()
{
    Name = "PreviewForm";
    SetCaption(tr("Preview"));
    BorderStyle = TBorderStyle::bsSizeable;
    Position = TPosition::poMainFormCenter;
    SetBounds(0, 0, 568, 376);
    SetClientSize(560, 350);
    SetFont(WindowFont());

    // The line below the list is made first: the list takes what it leaves.
    Panel1 = new TPanel(this);
    Panel1->Name = "Panel1";
    Panel1->SetBounds(0, 309, 560, 41);
    Panel1->SetAlign(TAlign::alBottom);
    Panel1->SetBevelOuter(TBevelCut::bvNone);
    // Tab goes from the list to "&Rename" and "Cancel".
    Panel1->SetTabOrder(1);

    Panel2 = new TPanel(Panel1);
    Panel2->Name = "Panel2";
    Panel2->SetBounds(390, 0, 170, 41);
    Panel2->SetAlign(TAlign::alRight);
    Panel2->SetBevelOuter(TBevelCut::bvNone);
    Panel2->SetTabOrder(0);

    lblSummary = new TLabel(Panel1);
    lblSummary->Name = "lblSummary";
    lblSummary->SetBounds(8, 14, 300, 13);

    btnRename = new TButton(Panel2);
    btnRename->Name = "btnRename";
    btnRename->SetBounds(6, 8, 75, 25);
    btnRename->SetCaption(tr("&Rename"));
    btnRename->SetDefault(true);
    btnRename->SetModalResult(mrOk);
    btnRename->SetTabOrder(0);

    btnCancel = new TButton(Panel2);
    btnCancel->Name = "btnCancel";
    btnCancel->SetBounds(87, 8, 75, 25);
    btnCancel->SetCaption(tr("Cancel"));
    btnCancel->SetCancel(true);
    btnCancel->SetModalResult(mrCancel);
    btnCancel->SetTabOrder(1);

    ListView1 = new TListView(this);
    ListView1->Name = "ListView1";
    ListView1->SetAccessibleName(tr("Files and their new names"));
    ListView1->SetBounds(0, 0, 560, 309);
    ListView1->SetAlign(TAlign::alClient);
    ListView1->SetColumns({{tr("Name"), 170}, {tr("New Name"), 170}, {tr("Note"), 0}});
    ListView1->SetTabOrder(0);
    // A refused row's note is bold with a warning sign, and a screen reader hears it so.
    ListView1->SetMarkColumn(pcNote);
    ListView1->SetMarkSpoken(tr("cannot be renamed"));
    ListView1->OnCellText = [this](int row, int column) { return cell(row, column); };
    ListView1->OnRowMarked = [this](int row) { return row_ && row_(std::size_t(row)).Refused; };
}

std::string TPreviewForm::cell(int row, int column) const
{
    if (!row_)
        return {};
    const TPreviewRow r = row_(std::size_t(row));
    switch (column) {
    case pcName:
        return std::string(r.Name);
    case pcNewName:
        return std::string(r.NewName);
    default:
        return r.Note;
    }
}

std::string TPreviewForm::SummaryText(std::size_t renamed, std::size_t refused)
{
    if (refused == 0)
        return tr("%n files will be renamed.", nullptr, int(renamed));
    return l10n::arg(tr("%1, %n cannot be.", nullptr, int(refused)),
                     {tr("%n files will be renamed", nullptr, int(renamed))});
}

void TPreviewForm::ShowRows(std::size_t count, std::function<TPreviewRow(std::size_t)> row,
                            std::size_t renamed, std::size_t refused)
{
    row_ = std::move(row);
    ListView1->SetCount(int(count));
    lblSummary->SetCaption(SummaryText(renamed, refused));
    // Each showing starts on the list's first row, as a new window does.
    FocusControl(ListView1);
}

void TPreviewForm::DropRows()
{
    ListView1->SetCount(0);
    row_ = nullptr;
}
