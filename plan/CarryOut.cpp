// Carrying out a plan: the journal first, then the moves in the plan's order.

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

#include "plan/PlanState.h"
#include "platform/ErrorText.h"
#include "platform/Files.h"
#include "platform/LastError.h"
#include "platform/MoveCalls.h"
#include "platform/Translate.h"

namespace {

// Every row's outcome before the first move: refused rows as planned, unchanged ones in place.
std::vector<TEntryOutcome> plannedOutcomes(const TPlan::TState& plan)
{
    std::vector<TEntryOutcome> outcomes(plan.rows.size());
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        const TPlanRow& row = plan.rows[r];
        TEntryOutcome& o = outcomes[r];
        o.NameOnDisk = row.OldName;
        o.Moved = row.Status == TRowStatus::Unchanged;
        if (row.Status == TRowStatus::Refused) {
            o.Error = row.Error;
            o.Reason = row.Reason;
        }
    }
    return outcomes;
}

// A move renames only what the list showed: a plain file, or a link to one. A folder, a
// dangling link, or a link where the list showed a plain file is not the entry, which is
// then gone. The folder's listing read for the journal tells most files' type at no cost.
bool isTheEntry(const TPlan::TState& plan, std::size_t move, std::size_t r)
{
    const unsigned char listed = plan.journal.ListedType(move);
    if (listed == DT_REG)
        return true;
    if (listed != DT_LNK && listed != DT_UNKNOWN)
        return false;
    const std::string name(plan.rows[r].OldName);
    struct stat st;
    if (listed == DT_UNKNOWN) {
        if (MoveCalls().Lstat(name.c_str(), &st) != 0)
            return true; // gone: the move tells so
        if (S_ISREG(st.st_mode))
            return true;
        if (!S_ISLNK(st.st_mode))
            return false;
    }
    if (plan.shownAs[r] == TShownAs::File)
        return false;
    return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A temporary name the move itself chose is kept in the plan's store, which the outcome's
// names are views of.
// Where a failure left the file: at its temporary name.
std::string nowNamed(std::string_view temporary)
{
    return l10n::arg(l10n::translate("plan", " (the file is now named %1)"), {temporary});
}

void fail(TEntryOutcome& o, DWORD error, const TMoveResult* result, TNameStore* names = nullptr)
{
    o.Moved = false;
    o.Error = error;
    o.Reason = SystemErrorLine(error);
    if (!result)
        return;
    o.NameOnDisk = result->NameOnDisk();
    if (!result->Temporary.empty() && names)
        o.NameOnDisk = names->Add({result->Temporary});
    if (!result->Temporary.empty())
        o.Whereabouts = nowNamed(result->Temporary);
    else if (result->BothNames)
        o.Whereabouts = l10n::translate("plan", " (the file now has both names)");
}

// One move of the plan, told to the journal. A ring's first row moves twice: its second move
// starts from the temporary name and happens only when the first did.
void makeMove(TPlan::TState& plan, std::size_t k, std::vector<TEntryOutcome>& outcomes)
{
    const std::size_t r = plan.moveRows[k];
    const TPlanRow& row = plan.rows[r];
    const TPlannedMoveView& m = plan.moves[k];
    TEntryOutcome& o = outcomes[r];
    const bool fromTemporary = !row.Temporary.empty() && m.OldName.data() == row.Temporary.data();
    if (fromTemporary && o.NameOnDisk.data() != row.Temporary.data()) {
        plan.journal.Moved(k, o.Error != 0 ? o.Error : ERROR_FILE_NOT_FOUND);
        return;
    }
    if (!fromTemporary && !isTheEntry(plan, k, r)) {
        plan.journal.Moved(k, ERROR_FILE_NOT_FOUND);
        fail(o, ERROR_FILE_NOT_FOUND, nullptr);
        return;
    }
    // The plan's names end in a NUL.
    TMoveResult result = MoveEntry(m.OldName.data(), m.NewName.data());
    plan.journal.Moved(k, result.Error);
    if (result.Moved()) {
        o.NameOnDisk = m.NewName;
        o.Moved = m.NewName.data() == row.DiskName.data();
        return;
    }
    fail(o, result.Error, &result, &plan.names);
    if (fromTemporary && result.Temporary.empty()) {
        o.NameOnDisk = row.Temporary;
        o.Whereabouts = nowNamed(row.Temporary);
    }
}

// A row whose new name is its name on disk moves nothing, but its file must still be there as
// the list showed it.
void checkUnchanged(const TPlan::TState& plan, std::vector<TEntryOutcome>& outcomes)
{
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        if (plan.rows[r].Status != TRowStatus::Unchanged)
            continue;
        struct stat st;
        const std::string name(plan.rows[r].OldName);
        if (MoveCalls().Lstat(name.c_str(), &st) != 0)
            fail(outcomes[r], ErrorCodeFromErrno(errno), nullptr);
        else if (!isTheEntry(plan, plan.moves.size(), r))
            fail(outcomes[r], ERROR_FILE_NOT_FOUND, nullptr);
    }
}

} // namespace

TRunOutcome CarryOut(TPlan& p, const TJournalOpen& open)
{
    TPlan::TState& plan = p.State();
    TRunOutcome out;
    out.Rows = plannedOutcomes(plan);
    if (plan.carriedOut)
        return out;
    plan.carriedOut = true;
    // What the folder's listing told of the files' identities and types is of the time the
    // plan was made: a plan that was shown first goes by the folder as it is now.
    if (std::chrono::steady_clock::now() - plan.madeAt > std::chrono::milliseconds(500))
        plan.journal.ListFolderAhead(plan.folder, 0, {});
    // A run without moves has nothing to undo.
    if (!plan.moves.empty()) {
        out.Journaled = open ? open(plan.journal, plan.folder, plan.moves)
                             : plan.journal.OpenHeld(TJournal(), plan.folder, plan.moves);
        out.JournalError = out.Journaled ? 0 : plan.journal.Error();
    }
    for (std::size_t k = 0; k < plan.moves.size(); ++k)
        makeMove(plan, k, out.Rows);
    checkUnchanged(plan, out.Rows);
    plan.journal.Close();
    out.Renamed.reserve(plan.rows.size());
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        if (out.Rows[r].Moved)
            out.Renamed.emplace_back(plan.rows[r].Entry, out.Rows[r].NameOnDisk);
        else
            ++out.Failed;
    }
    return out;
}
