// Making a plan: the rows in list order with their names, each refused where it cannot be given,
// then the other refusals rule by rule and the order of the moves.

#include "plan/Plan.h"

#include <algorithm>

#include "plan/PlanState.h"
#include "platform/ErrorText.h"
#include "platform/NameResolve.h"

TPlan::TPlan() : state_(std::make_unique<TState>()) {}
TPlan::~TPlan() = default;
TPlan::TPlan(TPlan&&) noexcept = default;
TPlan& TPlan::operator=(TPlan&&) noexcept = default;

const std::string& TPlan::Folder() const
{
    return state_->folder;
}
const std::vector<TPlanRow>& TPlan::Rows() const
{
    return state_->rows;
}
const std::vector<TPlannedMoveView>& TPlan::Moves() const
{
    return state_->moves;
}
const std::vector<std::size_t>& TPlan::MoveRows() const
{
    return state_->moveRows;
}
std::size_t TPlan::Refused() const
{
    return state_->refused;
}

namespace {

// Gives a row its new name as built: the name it takes on disk is a view of the built one,
// or a copy without the trailing dots and blanks, so that every name ends in a NUL. A name
// that cannot be given is refused here.
void setNewName(TPlan::TState& plan, TPlanRow& row, std::string_view built)
{
    row.BuiltName = built;
    row.DiskName =
        EndsInDotOrBlank(built) ? plan.names.Add({WithoutTrailingDotsAndSpaces(built)}) : built;
    RefuseBadName(plan, row);
}

} // namespace

std::string_view TPlan::TState::ReasonOf(DWORD error)
{
    for (const auto& [code, text] : reasons)
        if (code == error)
            return text;
    return reasons.emplace_back(error, names.Add({SystemErrorLine(error)})).second;
}

void Refuse(TPlan::TState& plan, TPlanRow& row, DWORD error)
{
    if (row.Status == TRowStatus::Refused)
        return;
    row.Status = TRowStatus::Refused;
    row.Error = error;
    row.Aside = plan.ReasonOf(error);
    ++plan.refused;
}

TEntryOutcome TRowOutcomes::operator[](std::size_t row) const
{
    const auto it =
        std::lower_bound(notMoved_.begin(), notMoved_.end(), row,
                         [](const auto& entry, std::size_t r) { return entry.first < r; });
    if (it != notMoved_.end() && it->first == row)
        return it->second;
    TEntryOutcome moved;
    moved.Moved = true;
    moved.NameOnDisk = (*rows_)[row].DiskName;
    return moved;
}

TEntryOutcome& TRowOutcomes::AddNotMoved(std::size_t row)
{
    TEntryOutcome& o = notMoved_.emplace_back(row, TEntryOutcome{}).second;
    o.NameOnDisk = (*rows_)[row].OldName;
    return o;
}

void TRowOutcomes::Sort()
{
    std::stable_sort(notMoved_.begin(), notMoved_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

TPlan PlanGroupRun(const std::string& folder, const std::vector<TListedEntry>& entries,
                   const TGroupSettings& settings, TDiskCheck check)
{
    std::size_t selected = 0;
    for (const TListedEntry& e : entries)
        selected += e.Selected ? 1 : 0;
    return PlanGroupRun(
        folder, selected,
        [&](const TVisitEntry& visit) {
            for (std::size_t i = 0; i < entries.size(); ++i)
                visit(int(i), entries[i]);
        },
        settings, check);
}

TPlan PlanGroupRun(const std::string& folder, std::size_t selected,
                   const std::function<void(const TVisitEntry&)>& eachEntry,
                   const TGroupSettings& settings, TDiskCheck check)
{
    TPlan result;
    TPlan::TState& plan = result.State();
    plan.folder = folder;
    plan.rows.reserve(selected);
    plan.shownAs.reserve(selected);
    // The rows with their old names first, which the plan keeps (the list's may change
    // meanwhile). The folder's listing is read on a thread of its own while the new names are
    // built; the journal takes the files' identities from it, and gets the old names handed
    // over when the thread is under way. A small run is not read ahead.
    bool kept = false;
    const auto keepOldNames = [&] {
        kept = true;
        eachEntry([&](int i, const TListedEntry& e) {
            if (!e.Selected)
                return;
            TPlanRow& row = plan.rows.emplace_back();
            row.Entry = i;
            row.OldName = plan.names.Add({e.Name});
            plan.shownAs.push_back(e.ShownAs);
        });
    };
    plan.journal.ListFolderAhead(folder, selected, [&] {
        keepOldNames();
        // Read in the rows themselves, which stay where they are from here on.
        return TLentNames(plan.rows, &TPlanRow::OldName);
    });
    if (!kept)
        keepOldNames();
    const std::string newExt = settings.ChangeExt ? NewGroupExtension(settings.NewExt) : "";
    TSequenceNumber numbers(settings.Width);
    int counter = settings.Start;
    for (TPlanRow& row : plan.rows) {
        setNewName(plan, row,
                   GroupName(settings, newExt, row.OldName, numbers.Of(counter), plan.names));
        counter = int(unsigned(counter) + 1u); // a 32-bit counter, which wraps round
    }
    OrderMoves(plan, check);
    return result;
}

TPlan PlanSingleRename(const std::string& folder, int entry, std::string_view oldName,
                       const std::string& newName, TShownAs shownAs)
{
    TPlan result;
    TPlan::TState& plan = result.State();
    plan.folder = folder;
    TPlanRow& row = plan.rows.emplace_back();
    row.Entry = entry;
    row.OldName = plan.names.Add({oldName});
    plan.shownAs.push_back(shownAs);
    setNewName(plan, row, plan.names.Add({newName}));
    OrderMoves(plan, TDiskCheck::AsNeeded);
    return result;
}

std::string FailureLine(const TPlanRow& row, const TEntryOutcome& outcome)
{
    // A name that cannot stand on disk at all is shown as it was built.
    const std::string_view to = row.DiskName.empty() ? row.BuiltName : row.DiskName;
    std::string line(row.OldName);
    line += " -> ";
    line += to;
    line += ": ";
    line += outcome.Reason;
    line += outcome.Whereabouts;
    return line;
}
