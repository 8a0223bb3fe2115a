#pragma once
// The rename journal: every run of moves (one single rename, one group run) is on disk
// before its first move, so that a run cut off at any point can still be undone. The window's
// undo and the command line's --undo and --history both come here.
//
// The journal is a folder, $XDG_STATE_HOME/quorvix (by default ~/.local/state/quorvix), that
// only its user can read, with one file per run. A run's file is locked from the moment it
// has its name, while the run is going on and while it is undone, so two undos of one run
// never both move files and no compaction removes it.
//
// It trusts nothing it did not write: a folder or run file that is a link, another user's, or
// writable by others is never read or written, and a record acts only on bare names in its
// run's own folder, reached through no link.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Win32Types.h"

// Which file a name stands for. The birth time tells a new file from a deleted one whose
// inode number it got; where the file system keeps no birth time it is 0 and counts for
// nothing.
struct TFileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::uint64_t BirthNs = 0;
    bool Known() const { return Inode != 0; }
    friend bool operator==(const TFileIdentity& a, const TFileIdentity& b)
    {
        return a.Device == b.Device && a.Inode == b.Inode &&
               (a.BirthNs == b.BirthNs || a.BirthNs == 0 || b.BirthNs == 0);
    }
};

// Both names are entry names in the run's folder, exactly as they stand (or will stand) on
// disk.
struct TPlannedMove {
    std::string OldName;
    std::string NewName;
};

// A planned move whose names the caller holds, for a large run that keeps all its names in
// one buffer.
struct TPlannedMoveView {
    std::string_view OldName;
    std::string_view NewName;
};

// Names the caller holds, read where they stand: either a vector of its own, or one name at
// the same place in each of a run of records (the old name in each row of a plan), so that a
// large run lends its names without a second array of them.
class TLentNames {
public:
    TLentNames() = default;
    TLentNames(std::vector<std::string_view> names) // NOLINT: a list of names is one
        : own_(std::move(names)), count_(own_.size())
    {
    }
    // The member name of each record of rows, which stay where they are while the list lives.
    template <class Row>
    TLentNames(const std::vector<Row>& rows, std::string_view Row::*name)
        : count_(rows.size()), stride_(sizeof(Row))
    {
        if (!rows.empty())
            first_ = reinterpret_cast<const unsigned char*>(&(rows.front().*name));
    }

    std::size_t size() const { return count_; }
    std::string_view operator[](std::size_t i) const
    {
        return first_ ? *reinterpret_cast<const std::string_view*>(first_ + i * stride_) : own_[i];
    }

private:
    std::vector<std::string_view> own_;
    std::size_t count_ = 0;
    std::size_t stride_ = 0;
    const unsigned char* first_ = nullptr;
};

// The journal of this user: $XDG_STATE_HOME/quorvix, or ~/.local/state/quorvix. Empty when
// there is no home folder to put it in.
std::string JournalFolder();

struct TRunSummary {
    std::string Id;      // the run's file in the journal
    std::int64_t TimeNs; // when the run began, in nanoseconds since 1970 (UTC)
    std::string Folder;  // the folder the run renamed in
    std::size_t Files;   // files it moved, or may have where the run was cut off (a file that
                         // went by way of a temporary name counts once)
    bool Finished;       // the run came to its end (was not cut off)
    bool Undone;
};

enum class TMoveBackResult {
    MovedBack,
    Missing,      // nothing has the new name any more
    OtherFile,    // the new name now holds another file than the one renamed
    OldNameTaken, // another file has the old name now
    FolderGone,   // the run's folder cannot be opened
    Failed,       // the system refused the move back; Error tells why
};

struct TMoveBack {
    std::string OldName; // the name the file gets back
    std::string NewName; // the name the run gave it
    TMoveBackResult Result;
    DWORD Error; // the reason of a refusal, as a system error code (0 when moved back)
};

// The text that tells the user why a move back was refused.
std::string MoveBackReason(const TMoveBack& move);

struct TUndoReport {
    enum class TStatus {
        Undone,        // the run was undone; Moves tells which moves went back
        NothingToUndo, // no run in the folder left to undo
        AlreadyUndone, // someone else undid the run first
        Unreadable,    // the run's file cannot be read; Error and Reason tell why
        Untrusted,     // the journal's folder is not the user's own; Reason tells why
    };
    TStatus Status = TStatus::NothingToUndo;
    std::string RunId;
    std::string Folder;
    std::vector<TMoveBack> Moves; // newest first: the order they were moved back in
    DWORD Error = 0;
    std::string Reason;
    // The journal now holds the run as undone. Not so where every move back was refused:
    // nothing changed then, and the run can be undone once the way is clear.
    bool Marked = false;

    std::size_t MovedBack() const;
    std::size_t Refused() const;
};

// What of the journal cannot be trusted, told to the user: its folder (then nothing of it is
// used), or run files it holds that it did not write (each is passed over).
struct TJournalTrust {
    std::string Folder;            // why the folder cannot be used; empty when it can
    std::vector<std::string> Runs; // why each run file passed over is
    bool Whole() const { return Folder.empty() && Runs.empty(); }
};

class TJournal {
public:
    static constexpr std::size_t KeptRuns = 1000;

    explicit TJournal(std::string folder = JournalFolder());
    const std::string& Folder() const { return folder_; }

    // Keeps the newest runs and removes the older ones, and files left by a run that never
    // wrote its plan; a file that a live run or undo holds stays. Run once a start has shown
    // its window, or before a command of the journal's own.
    void Compact(std::size_t keep = KeptRuns) const;

    // Whether the journal is its user's own, and which run files it did not write. A journal
    // that does not exist yet is whole.
    TJournalTrust Trust() const;

    // The runs, newest first: all of them, or those of one folder.
    std::vector<TRunSummary> History(const std::string& folder = {}) const;
    // The newest run in the folder that moved something and was not undone yet. A run cut off
    // before any of its files stood at a new name moved nothing, and is passed over.
    std::optional<TRunSummary> LastUndoable(const std::string& folder) const;

    // How many files of the run stand at the names it gave them now: the files an undo would
    // move back, also of a run that was cut off before it could tell which moves took place.
    std::size_t FilesToMoveBack(const std::string& runId) const;

    // Moves every file of the run back, newest move first, and marks the run undone.
    TUndoReport Undo(const std::string& runId) const;
    // Undo of the newest run in the folder that can be undone.
    TUndoReport UndoLast(const std::string& folder) const;

private:
    std::string folder_;
};

// One run being recorded: open it with the planned moves before the first move, tell each
// move's outcome, close it at the end. A journal that cannot be written never stops the run:
// Open then gives false, Error() tells why, and the rest does nothing.
class TJournalRun {
public:
    TJournalRun();
    ~TJournalRun();
    TJournalRun(const TJournalRun&) = delete;
    TJournalRun& operator=(const TJournalRun&) = delete;

    // Starts reading the folder's listing on a thread of its own while a large run is still
    // being planned: the identities Open records come from it, and the reading runs beside
    // the planning. names gives the old names of the moves Open will be given, in their order,
    // once the thread is under way; they stay where they are until Open, which waits for the
    // listing. Smaller runs (fewer moves) are not worth a thread.
    void ListFolderAhead(const std::string& folder, std::size_t moves,
                         const std::function<TLentNames()>& names);
    // For moves Open will be given in another order than their old names were handed to
    // ListFolderAhead: the place among those names of each move's old name (places), and
    // by that place, the place of the name the move gives where it is one of those names too,
    // else -1 (givenAt); both kept by the caller until Open. Open then checks each place
    // instead of looking the name up; places that do not fit are passed over.
    void NamesOfMoves(const std::vector<std::size_t>* places,
                      const std::vector<int>* givenAt = nullptr)
    {
        namesOfMoves_ = places;
        namesGiven_ = givenAt;
    }
    // The old names handed to ListFolderAhead, as the index made of them finds them, so that
    // the caller needs no table of its own: Find gives the place among them of the first one
    // equal to name (hash is NameHash(name)), or -1; FirstOf(place) the place of the first
    // one equal to the name at place. Null where no index was made (a small run).
    class TNamesAhead {
    public:
        virtual std::size_t size() const = 0;
        virtual int Find(std::string_view name, std::uint64_t hash) const = 0;
        virtual int FirstOf(std::size_t place) const = 0;

    protected:
        ~TNamesAhead() = default;
    };
    const TNamesAhead* NamesAhead() const;
    bool Open(const TJournal& journal, const std::string& folder,
              const std::vector<TPlannedMove>& moves);
    // Open for names the caller holds until the run is closed.
    bool OpenHeld(const TJournal& journal, const std::string& folder,
                  const std::vector<TPlannedMoveView>& moves);
    // What became of planned move index: 0 when it took place, else the reason.
    void Moved(std::size_t index, DWORD error)
    {
        // Most moves take place and are sure of their file: the end record counts them, and
        // they cost no more than that on a run's way from one move to the next.
        if (error == 0 && fd_ >= 0 && unsure_.empty() && !AfterMove) {
            ++moved_;
            ++told_;
            return;
        }
        told(index, error);
    }
    // Ends the run. A run told of every move, none of which took place, leaves nothing in the
    // journal.
    void Close();

    bool IsOpen() const { return fd_ >= 0; }
    // Whether a planned move starts from a name that an earlier one gives or takes; told by
    // Open also when the journal cannot be written. Most runs do not, and need not follow
    // the names they give.
    bool Chains() const { return chains_; }
    DWORD Error() const { return error_; }
    // Why the journal cannot be written, for the user: the system's reason, or what about the
    // journal's folder is not to be trusted.
    const std::string& ErrorText() const { return errorText_; }
    const std::string& Id() const { return id_; }
    // The type (a dirent d_type) the folder's listing gave planned move index's old name when
    // Open read it, DT_UNKNOWN (0) when it was not read or does not list the name.
    unsigned char ListedType(std::size_t index) const
    {
        return index < listedTypes_.size() ? listedTypes_[index] : 0;
    }

    // For tests that cut a run off: called after each outcome, with the number told so far.
    static std::function<void(std::size_t)> AfterMove;

private:
    struct TListing;
    void told(std::size_t index, DWORD error);
    void flush();

    bool fail(int err);

    std::unique_ptr<TListing> ahead_;
    const std::vector<std::size_t>* namesOfMoves_ = nullptr;
    const std::vector<int>* namesGiven_ = nullptr;
    int fd_ = -1;
    int journalFd_ = -1;
    std::string errorText_;
    int dirFd_ = -1;
    // The new names of moves whose file the plan could only guess (another move of the run
    // put it in place): which file they move is known for sure once they have.
    std::unordered_map<std::size_t, std::string> unsure_;
    std::vector<unsigned char> listedTypes_;
    DWORD error_ = 0;
    bool chains_ = false;
    std::string id_;
    std::string path_;
    std::string pending_; // outcomes not yet written
    std::size_t told_ = 0;
    std::size_t moved_ = 0;
    std::size_t failed_ = 0;
    std::size_t planned_ = 0;
    std::string folder_;
    std::uint64_t timeNs_ = 0;
};
