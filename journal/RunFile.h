#pragma once
// One run's file in the journal, as read back: what the run planned, what became of each
// move, and whether it ended and was undone. Inside the journal only.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/Journal.h"

struct TRunMove {
    enum class TOutcome { Unknown, Moved, Failed };
    bool Present = false; // its record was read (a damaged one leaves a gap)
    std::string OldName;
    std::string NewName;
    TFileIdentity Identity;
    TOutcome Outcome = TOutcome::Unknown;
};

struct TRunFile {
    bool Known = false;       // the begin or the end record was read: the folder is known
    bool Conflicting = false; // two of them differ: nothing of the file is trusted
    std::uint64_t TimeNs = 0;
    std::string Folder;
    std::size_t Planned = 0;                 // moves the plan announced
    std::map<std::uint32_t, TRunMove> Moves; // by their place in the plan
    bool Finished = false;
    std::optional<std::size_t> EndMoved; // the moves the end record says took place
    bool Undone = false;
    std::vector<std::size_t> DamagedAt;

    // Files that moved, or may have where the run was cut off before telling: a file with two
    // moves (by way of a temporary name) counts once.
    std::size_t FilesMoved() const;
};

TRunFile ParseRun(std::string_view data);

// Says on standard error where the run's file was damaged, once per place and process.
void WarnOfDamage(const std::string& runId, const TRunFile& run);

// The whole file from its start; false when it cannot be read.
bool ReadWholeFile(int fd, std::string& out, std::size_t limit = std::string::npos);
// Writes all of data at the end of the file; false (errno set) when that fails.
bool AppendAll(int fd, std::string_view data);

// The journal's records of one run, each appended framed to out.
void AppendBegin(std::string& out, std::uint64_t timeNs, std::uint32_t pid, std::size_t moves,
                 const std::string& folder);
void AppendMove(std::string& out, std::size_t index, const TFileIdentity& identity,
                std::string_view oldName, std::string_view newName);
// A move whose file is named later, by AppendIdentities, written in place for a plan written
// all at once: the record's size, and the record put at p, which has that room; returns its
// end.
std::size_t PlannedRecordSize(std::string_view oldName, std::string_view newName);
char* PutPlanned(char* p, std::size_t index, std::string_view oldName, std::string_view newName);
// The files of count planned moves from first on, all in the folder's device: an inode number
// for each, 0 where the folder holds no file of the move's old name.
void AppendIdentities(std::string& out, std::size_t first, std::uint64_t device,
                      const std::uint64_t* inodes, std::size_t count);
// The same record written in place, as PutPlanned: its size, and the record put at p.
std::size_t IdentitiesRecordSize(std::size_t count);
char* PutIdentities(char* p, std::size_t first, std::uint64_t device, const std::uint64_t* inodes,
                    std::size_t count);
// Moves a record of identities names at most: one, so that a damaged record costs the undo
// no other move's file. (Runs written earlier named up to 1024 in one; they still read.)
constexpr std::size_t IdentitiesPerRecord = 1;
void AppendOutcome(std::string& out, std::size_t index, std::uint32_t error,
                   const std::optional<TFileIdentity>& moved = std::nullopt);
void AppendEnd(std::string& out, std::uint64_t timeNs, std::uint32_t pid, std::size_t moves,
               const std::string& folder, std::size_t moved, std::size_t failed);
void AppendUndone(std::string& out, std::uint64_t timeNs, std::size_t movedBack,
                  std::size_t refused);
