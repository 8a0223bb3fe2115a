#pragma once
// A run of moves, a single rename or a group run, planned whole before its first move: the
// names it builds, the entries it refuses and why, and the moves in the order they are made.
// A new name held by an entry of the run that moves away waits for that move (a chain); where
// the holders close a ring (a swap), one file of the ring goes by way of a temporary name. A
// plan is shown (the preview, the command line) or carried out exactly as it stands, through
// the journal and the one no-replace move.
//
//   TPlan plan = PlanGroupRun(folder, entries, settings);   // nothing has moved yet
//   for (const TPlanRow& row : plan.Rows()) ...              // show it
//   TRunOutcome outcome = CarryOut(plan);                    // the journal first, then moves
//
// Names are exact names of entries in the folder, which is the process's current directory
// while a plan is carried out.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "journal/Journal.h"
#include "platform/Win32Types.h"

// The Group page's settings, read once when the run starts.
struct TGroupSettings {
    bool ChangeName = true;   // "Change FileName"
    bool KeepName = true;     // the keep box: the old stem stays in the name
    bool ChangeExt = false;   // "Change FileExt"
    std::string Prefix;       // sAddinFront
    std::string Suffix;       // sAddinBack, after the old stem
    std::string NumberSuffix; // sAddinSeqBack, after the number
    std::string NewExt;       // sChgGroupExt as typed, without its dot
    int Start = 1;            // the counter's first value
    int Width = 0;            // "Leading 0": zeros up to this many digits; 0 for none
};

// What the list showed an entry as; a move renames only that.
enum class TShownAs : unsigned char {
    FileOrLink, // a plain file or a link to one, the list does not say which
    File,       // a plain file: a link at its name now is not the entry
    Link,       // a link to a file
};

// One entry of the file list, in list order.
struct TListedEntry {
    std::string_view Name; // the entry's text: the file's exact name on disk
    bool Selected = false;
    TShownAs ShownAs = TShownAs::FileOrLink;
};

enum class TRowStatus : unsigned char {
    Move,             // moved straight to its new name, after the moves it waits for
    Unchanged,        // the new name is the old one on disk: no move
    ThroughTemporary, // one file of a ring: first to a temporary name, last to its new name
    Refused,          // not moved; Error and Reason tell why
};

// One selected entry of the run, in list order.
struct TPlanRow {
    int Entry = -1;             // its index in the list
    std::string_view OldName;   // its exact name on disk
    std::string_view BuiltName; // the new name as built from the settings
    std::string_view DiskName;  // the new name as it will stand on disk (no trailing dots
                                // and blanks)
    TRowStatus Status = TRowStatus::Move;
    bool InRing = false; // one of the files of a ring (a swap or a longer one), whichever of
                         // them goes by way of the temporary name
    DWORD Error = 0;     // Refused: the reason as a system error code
    // Refused: the text the failure box gives, no line break. ThroughTemporary: the name it
    // goes by meanwhile. A row is never both, so one view serves, kept in the plan's store:
    // a large run's rows stay smaller.
    std::string_view Aside;

    std::string_view Reason() const
    {
        return Status == TRowStatus::Refused ? Aside : std::string_view();
    }
    std::string_view Temporary() const
    {
        return Status == TRowStatus::ThroughTemporary ? Aside : std::string_view();
    }
};

// How thoroughly a plan looks at the disk before the first move. Every refusal the disk makes
// is found when the moves are made in any case, and reported the same way; a plan that is
// shown before it is carried out asks the disk about every new name.
enum class TDiskCheck : unsigned char {
    AsNeeded, // what the order of the moves depends on
    Whole,    // every new name
};

class TPlan {
public:
    TPlan();
    ~TPlan();
    TPlan(TPlan&&) noexcept;
    TPlan& operator=(TPlan&&) noexcept;

    const std::string& Folder() const;
    // One row per selected entry, in list order.
    const std::vector<TPlanRow>& Rows() const;
    // The moves in the order they are made, as the journal records them; a ring's temporary
    // name gives two moves of one row.
    const std::vector<TPlannedMoveView>& Moves() const;
    // The row each move is of.
    const std::vector<std::size_t>& MoveRows() const;
    std::size_t Refused() const;

    struct TState;
    TState& State() { return *state_; }
    const TState& State() const { return *state_; }

private:
    std::unique_ptr<TState> state_;
};

// The Group page's run over the entries in list order: the counter goes up for every selected
// entry, refused or not; entries not selected keep their names.
TPlan PlanGroupRun(const std::string& folder, const std::vector<TListedEntry>& entries,
                   const TGroupSettings& settings, TDiskCheck check = TDiskCheck::AsNeeded);
// The same over a list that gives its entries one by one: eachEntry(visit) calls visit(index,
// entry) for the entries in list order (the selected ones at least), so that a large list
// needs no copy of them; selected is how many are selected, which the plan is made room for.
using TVisitEntry = std::function<void(int index, const TListedEntry& entry)>;
TPlan PlanGroupRun(const std::string& folder, std::size_t selected,
                   const std::function<void(const TVisitEntry&)>& eachEntry,
                   const TGroupSettings& settings, TDiskCheck check = TDiskCheck::AsNeeded);
// The Single page's rename of one entry to the fields' name (stem, ".", extension).
TPlan PlanSingleRename(const std::string& folder, int entry, std::string_view oldName,
                       const std::string& newName, TShownAs shownAs = TShownAs::FileOrLink);

// What became of one row.
struct TEntryOutcome {
    bool Moved = false;
    // The name the file has on disk now: its new name after a move; after a failure its old
    // name, or the temporary name a ring left it at.
    std::string_view NameOnDisk;
    DWORD Error = 0;         // a failure's reason as a system error code
    std::string Reason;      // a failure's text, without a line break
    std::string Whereabouts; // where a failure left the file, as " (...)", or empty
};

// Every row's outcome, by its index in the plan. Only the rows that were not moved keep one of
// their own: a large run that succeeds costs no outcome per file. A row moved (or unchanged)
// stands at its name on disk.
class TRowOutcomes {
public:
    TRowOutcomes() = default;
    explicit TRowOutcomes(const std::vector<TPlanRow>& rows) : rows_(&rows) {}

    std::size_t size() const { return rows_ ? rows_->size() : 0; }
    TEntryOutcome operator[](std::size_t row) const;
    TEntryOutcome front() const { return (*this)[0]; }
    // The rows that were not moved, in the plan's order, with their outcomes.
    const std::vector<std::pair<std::size_t, TEntryOutcome>>& NotMoved() const { return notMoved_; }

    // Makes row one not moved, with its name on disk still the old one; rows are added in
    // any order, each once, and put in order by Sort.
    TEntryOutcome& AddNotMoved(std::size_t row);
    void Sort();

private:
    const std::vector<TPlanRow>* rows_ = nullptr;
    std::vector<std::pair<std::size_t, TEntryOutcome>> notMoved_;
};

struct TRunOutcome {
    TRowOutcomes Rows; // one per row of the plan, in its order
    // The entries to show a new name, for TFileListBox::SetItems: (list index, name on disk).
    std::vector<std::pair<int, std::string_view>> Renamed;
    std::size_t Failed = 0;
    // Every move was made as planned: Renamed is the very list the work beside the moves was
    // given.
    bool AsForeseen = false;
    bool Journaled = false; // the journal holds the run
    DWORD JournalError = 0; // why it does not
};

// Opens the journal's run with the plan's moves; true when it is recorded. The window tells
// the user once when renames cannot be undone.
using TJournalOpen = std::function<bool(TJournalRun& run, const std::string& folder,
                                        const std::vector<TPlannedMoveView>& moves)>;

// Carries out the plan: the journal holds every move before the first one, then the moves are
// made in order. A move the disk refuses now is reported with the system's reason; the moves
// that wait for its name fail as taken; nothing is ever replaced. Refused rows are reported
// as planned. A plan is carried out once; the names in the outcome are views of the plan's,
// valid while it lives.
TRunOutcome CarryOut(TPlan& plan, const TJournalOpen& open = {});

// Work to do while a large run's moves are made, on another processor: given the entries that
// show a new name should every move be made (TRunOutcome::Renamed then), it prepares what does
// not depend on the moves' outcome. It runs beside the moves, so it must not change what they
// or the journal use; it has ended when CarryOut returns. A run too small to be worth a thread,
// or a system without one to spare, does without it.
using TBesideMoves =
    std::function<void(const std::vector<std::pair<int, std::string_view>>& renamed)>;
TRunOutcome CarryOut(TPlan& plan, const TJournalOpen& open, const TBesideMoves& beside);

// The failure box's line for a row that was not moved: "old -> new: reason", the new name as
// it would stand on disk.
std::string FailureLine(const TPlanRow& row, const TEntryOutcome& outcome);
