// Carrying out a plan: the journal first, then the moves in the plan's order.

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "plan/PlanState.h"
#include "platform/ErrorText.h"
#include "platform/Files.h"
#include "platform/LastError.h"
#include "platform/MoveCalls.h"
#include "platform/Threads.h"
#include "platform/Translate.h"

namespace {

// The rows refused when the plan was made, as planned. A plan carried out again moves
// nothing: every row that would move is then not moved either.
void plannedOutcomes(const TPlan::TState& plan, TRowOutcomes& outcomes)
{
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        const TPlanRow& row = plan.rows[r];
        if (row.Status == TRowStatus::Refused) {
            TEntryOutcome& o = outcomes.AddNotMoved(r);
            o.Error = row.Error;
            o.Reason = row.Reason();
        } else if (plan.carriedOut && row.Status != TRowStatus::Unchanged) {
            outcomes.AddNotMoved(r);
        }
    }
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

// Where a failure left the file: at its temporary name.
std::string nowNamed(std::string_view temporary)
{
    return l10n::arg(l10n::translate("plan", " (the file is now named %1)"), {temporary});
}

// A temporary name the move itself chose is kept in the plan's store, which the outcome's
// names are views of.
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

// A move not made because an earlier move of the same row failed: that failure stands.
constexpr DWORD notTried = ~DWORD(0);

// What the moves left: each move not made with its reason, and the whole result of each move
// the disk refused, both in the order of the moves. A run that succeeds keeps nothing per move.
struct TMoveResults {
    std::vector<std::pair<std::size_t, DWORD>> failed;
    std::vector<std::pair<std::size_t, TMoveResult>> refused;
};

bool isRingMove(const TPlanRow& row, std::string_view name)
{
    return !row.Temporary().empty() && name.data() == row.Temporary().data();
}

// The moves in the plan's order, each told to the journal. A move waits for the move that
// frees its new name; when that one failed, the name is still taken, and the move is refused
// as taken without being tried (so is every move waiting for it in turn). A ring's first row
// moves twice: its second move starts from the temporary name and happens only when the
// first did. Only the moves themselves are made here; what they mean for the rows is worked
// out afterwards.
void makeMoves(TPlan::TState& plan, TMoveResults& results)
{
    const std::size_t count = plan.moves.size();
    // Per row: its file has left its old name, which is free for the row waiting for it.
    std::vector<unsigned char> left(plan.rows.size(), 0);
    const TBareMoves bare;
    TMoveResult refusal;
    // The few moves to or from a ring's temporary name: the place of the next one.
    auto ring = plan.temporaryMoves.begin();
    const auto nextRingMove = [&] {
        return ring != plan.temporaryMoves.end() ? ring->first : count;
    };
    std::size_t ringMove = nextRingMove();
    // Between two moves of a large run the processor holds little of the program: the common
    // way through (the name free, the entry listed as a plain file, the move made) runs
    // straight on.
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t r = plan.moveRows[k];
        const TPlannedMoveView& m = plan.moves[k];
        bool fromTemporary = false, toTemporary = false;
        if (k == ringMove) [[unlikely]] {
            (ring->second ? fromTemporary : toTemporary) = true;
            ++ring;
            ringMove = nextRingMove();
        }
        const int holder = toTemporary ? -1 : plan.holders[r];
        DWORD error = 0;
        bool tried = false;
        if (fromTemporary && !left[r]) [[unlikely]] {
            error = notTried;
        } else if (holder != -1 && !left[std::size_t(holder)]) [[unlikely]] {
            error = ERROR_ALREADY_EXISTS;
        } else if (!fromTemporary && plan.journal.ListedType(k) != DT_REG &&
                   !isTheEntry(plan, k, r)) [[unlikely]] {
            error = ERROR_FILE_NOT_FOUND;
        } else {
            // The plan's names end in a NUL, and it refused every row whose old or new name
            // is not a bare name of the folder before the first move.
            error = bare.Move(m.OldName, m.NewName, refusal);
            tried = true;
        }
        if (error == 0) [[likely]] {
            left[r] = 1;
            plan.journal.Moved(k, 0);
            continue;
        }
        if (tried)
            results.refused.emplace_back(k, std::move(refusal));
        results.failed.emplace_back(k, error);
        plan.journal.Moved(k, error == notTried ? ERROR_FILE_NOT_FOUND : error);
    }
}

// The outcome of each row one of whose moves failed, in the plan's order; the other rows
// with moves have their new names.
void takeResults(TPlan::TState& plan, TMoveResults& results, TRowOutcomes& outcomes)
{
    auto next = results.refused.begin();
    for (const auto& [k, error] : results.failed) {
        if (error == notTried)
            continue;
        const std::size_t r = plan.moveRows[k];
        const TPlanRow& row = plan.rows[r];
        const TPlannedMoveView& m = plan.moves[k];
        TEntryOutcome& o = outcomes.AddNotMoved(r);
        // A ring's second move starts from the temporary name, where the first one left it.
        if (isRingMove(row, m.OldName))
            o.NameOnDisk = row.Temporary();
        const bool tried = next != results.refused.end() && next->first == k;
        fail(o, error, tried ? &next->second : nullptr, &plan.names);
        const bool movedAway = tried && !next->second.Temporary.empty();
        if (tried)
            ++next;
        if (isRingMove(row, m.OldName) && !movedAway) {
            o.NameOnDisk = row.Temporary();
            o.Whereabouts = nowNamed(row.Temporary());
        }
    }
}

// A row whose new name is its name on disk moves nothing, but its file must still be there as
// the list showed it.
void checkUnchanged(const TPlan::TState& plan, TRowOutcomes& outcomes)
{
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        if (plan.rows[r].Status != TRowStatus::Unchanged)
            continue;
        struct stat st;
        const std::string name(plan.rows[r].OldName);
        if (MoveCalls().Lstat(name.c_str(), &st) != 0)
            fail(outcomes.AddNotMoved(r), ErrorCodeFromErrno(errno), nullptr);
        else if (!isTheEntry(plan, plan.moves.size(), r))
            fail(outcomes.AddNotMoved(r), ERROR_FILE_NOT_FOUND, nullptr);
    }
}

// The entries that show a new name once every row but the ones not moved (in the plan's order)
// has moved or stays where it is.
std::vector<std::pair<int, std::string_view>>
renamedExcept(const TPlan::TState& plan,
              const std::vector<std::pair<std::size_t, TEntryOutcome>>& notMoved)
{
    std::vector<std::pair<int, std::string_view>> renamed;
    renamed.reserve(plan.rows.size() - notMoved.size());
    auto failed = notMoved.begin();
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        if (failed != notMoved.end() && failed->first == r)
            ++failed;
        else
            renamed.emplace_back(plan.rows[r].Entry, plan.rows[r].DiskName);
    }
    return renamed;
}

// The work beside the moves is worth a thread of its own from about this many moves on.
constexpr std::size_t besideAtLeast = 2048;

} // namespace

TRunOutcome CarryOut(TPlan& p, const TJournalOpen& open)
{
    return CarryOut(p, open, {});
}

TRunOutcome CarryOut(TPlan& p, const TJournalOpen& open, const TBesideMoves& beside)
{
    TPlan::TState& plan = p.State();
    TRunOutcome out;
    out.Rows = TRowOutcomes(plan.rows);
    plannedOutcomes(plan, out.Rows);
    if (plan.carriedOut) {
        out.Rows.Sort();
        out.Failed = out.Rows.NotMoved().size();
        return out;
    }
    plan.carriedOut = true;
    // What the folder's listing told of the files' identities and types is of the time the
    // plan was made: a plan that was shown first goes by the folder as it is now.
    if (std::chrono::steady_clock::now() - plan.madeAt > std::chrono::milliseconds(500))
        plan.journal.ListFolderAhead(plan.folder, 0, {});
    // A run without moves has nothing to undo.
    if (!plan.moves.empty()) {
        // The old names went to the listing in the rows' order: the row of each move is the
        // place of its old name there, and the row holding a row's new name that of its new
        // name.
        plan.journal.NamesOfMoves(&plan.moveRows, &plan.holders);
        out.Journaled = open ? open(plan.journal, plan.folder, plan.moves)
                             : plan.journal.OpenHeld(TJournal(), plan.folder, plan.moves);
        out.JournalError = out.Journaled ? 0 : plan.journal.Error();
    }
    // The moves keep this processor waiting on the disk for most of their time: meanwhile
    // another one prepares the entries renamed should all of them be made, and the caller's
    // work with them. It reads the rows and the names, which the moves leave as they are.
    out.Rows.Sort();
    const std::size_t refused = out.Rows.NotMoved().size();
    std::vector<std::pair<int, std::string_view>> foreseen;
    bool besideDone = false;
    threads::JoinedThread aside;
    if (beside && plan.moves.size() >= besideAtLeast) {
        try {
            aside.thread = threads::StartBeside([&] {
                try {
                    foreseen = renamedExcept(plan, out.Rows.NotMoved());
                    beside(foreseen);
                    besideDone = true;
                } catch (...) {
                    // No memory for it, or the work failed: the outcome is worked out
                    // afterwards as without it, and a failure shows there.
                }
            });
        } catch (const std::system_error&) {
            // No thread to be had: the same without it.
        }
    }
    TMoveResults results;
    makeMoves(plan, results);
    aside.wait();
    takeResults(plan, results, out.Rows);
    checkUnchanged(plan, out.Rows);
    plan.journal.Close();
    out.Rows.Sort();
    // The rows not moved are few, or none: the others are renamed, in the plan's order.
    const auto& notMoved = out.Rows.NotMoved();
    out.Failed = notMoved.size();
    out.AsForeseen = besideDone && results.failed.empty() && notMoved.size() == refused;
    out.Renamed = out.AsForeseen ? std::move(foreseen) : renamedExcept(plan, notMoved);
    return out;
}
