// Making a plan: the rows in list order with their names, then the refusals rule by rule, then
// the order of the moves.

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

// Adds a row whose new name is built: the name it takes on disk is a view of the built one,
// or a copy without the trailing dots and blanks, so that every name ends in a NUL.
void addRow(TPlan::TState& plan, int entry, std::string_view oldName, std::string_view built,
            TShownAs shownAs)
{
    TPlanRow row;
    row.Entry = entry;
    row.OldName = oldName;
    row.BuiltName = built;
    row.DiskName =
        EndsInDotOrBlank(built) ? plan.names.Add({WithoutTrailingDotsAndSpaces(built)}) : built;
    plan.rows.push_back(std::move(row));
    plan.shownAs.push_back(shownAs);
}

void makePlan(TPlan::TState& plan, TDiskCheck check)
{
    RefuseBadNames(plan);
    OrderMoves(plan, check);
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
    row.Reason = plan.ReasonOf(error);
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
    TPlan result;
    TPlan::TState& plan = result.State();
    plan.folder = folder;
    std::size_t selected = 0;
    for (const TListedEntry& e : entries)
        selected += e.Selected ? 1 : 0;
    plan.rows.reserve(selected);
    plan.shownAs.reserve(selected);
    // The folder's listing is read on a thread of its own while the names are built; the
    // journal takes the files' identities from it.
    // A small run is not read ahead, and its names are kept here.
    std::vector<std::string_view> oldNames;
    oldNames.reserve(selected);
    const auto keepOldNames = [&] {
        for (const TListedEntry& e : entries)
            if (e.Selected)
                oldNames.push_back(plan.names.Add({e.Name}));
        return oldNames;
    };
    plan.journal.ListFolderAhead(folder, selected, keepOldNames);
    if (oldNames.size() != selected)
        keepOldNames();
    const std::string newExt = settings.ChangeExt ? NewGroupExtension(settings.NewExt) : "";
    TSequenceNumber numbers(settings.Width);
    int counter = settings.Start;
    std::size_t k = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].Selected)
            continue;
        const std::string_view oldName = oldNames[k++];
        const std::string_view built =
            GroupName(settings, newExt, oldName, numbers.Of(counter), plan.names);
        addRow(plan, int(i), oldName, built, entries[i].ShownAs);
        counter = int(unsigned(counter) + 1u); // a 32-bit counter, which wraps round
    }
    makePlan(plan, check);
    return result;
}

TPlan PlanSingleRename(const std::string& folder, int entry, std::string_view oldName,
                       const std::string& newName, TShownAs shownAs)
{
    TPlan result;
    TPlan::TState& plan = result.State();
    plan.folder = folder;
    const std::string_view old = plan.names.Add({oldName});
    addRow(plan, entry, old, plan.names.Add({newName}), shownAs);
    makePlan(plan, TDiskCheck::AsNeeded);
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
