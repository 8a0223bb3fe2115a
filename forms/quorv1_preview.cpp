// The preview of a group run, shown while "Option", "&Preview Group Rename" is ticked: the
// plan as it stands before its first move, carried out only on "&Rename".

#include "forms/preview.h"
#include "forms/quorv1.h"
#include "plan/Plan.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

namespace {

std::string noteOf(const TPlanRow& row)
{
    switch (row.Status) {
    case TRowStatus::Move:
    case TRowStatus::ThroughTemporary:
        // Every file of a ring is noted, not only the one that goes by way of the temporary
        // name: the others take their names only because it does.
        return row.InRing ? l10n::translate("TPreviewForm", "through a temporary name")
                          : std::string();
    case TRowStatus::Unchanged:
        return l10n::translate("TPreviewForm", "unchanged");
    case TRowStatus::Refused:
        break;
    }
    return std::string(row.Reason());
}

} // namespace

void ShowPlan(TPreviewForm& preview, const TPlan& plan)
{
    const std::vector<TPlanRow>& rows = plan.Rows();
    std::size_t moving = 0;
    for (const TPlanRow& row : rows)
        if (row.Status == TRowStatus::Move || row.Status == TRowStatus::ThroughTemporary)
            ++moving;
    // The rows are read where the plan keeps them, only as far as the list shows them.
    preview.ShowRows(
        rows.size(),
        [&rows](std::size_t i) {
            const TPlanRow& row = rows[i];
            return TPreviewRow{row.OldName, row.DiskName.empty() ? row.BuiltName : row.DiskName,
                               noteOf(row), row.Status == TRowStatus::Refused};
        },
        moving, plan.Refused());
}

bool TForm1::previewGroupRun(const TPlan& plan)
{
    if (!previewForm_) {
        if (!Application)
            return true;
        Application->CreateOwnedForm(previewForm_);
    }
    ShowPlan(*previewForm_, plan);
    const int answer = previewForm_->ShowModal();
    previewForm_->DropRows();
    return answer == mrOk;
}
