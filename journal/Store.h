#pragma once
// The journal's folder and its run files. Inside the journal only.
//
// The journal trusts nothing it did not write: its folder and every run file are opened
// without following a link and checked by their handle, and must be the user's own and
// writable by no one else.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "journal/RunFile.h"

// The journal's folder, opened and checked.
class TJournalDir {
public:
    // With create, makes the folder (and any folder on its way) for its user only when it is
    // not there yet.
    TJournalDir(const std::string& folder, bool create);
    ~TJournalDir();
    TJournalDir(const TJournalDir&) = delete;
    TJournalDir& operator=(const TJournalDir&) = delete;

    int Fd() const { return fd_; }
    bool Ok() const { return fd_ >= 0; }
    // There is no journal yet: nothing to read, and nothing wrong.
    bool Missing() const { return missing_; }
    // Why it cannot be used: an error number, and the text that tells the user.
    int Error() const { return error_; }
    const std::string& Reason() const { return reason_; }
    // Hands the handle over; the caller closes it.
    int Release();

private:
    int fd_ = -1;
    int error_ = 0;
    bool missing_ = false;
    std::string reason_;
};

// The system's reason for an error number, as a sentence.
std::string ReasonOf(int err);

// The ids of the runs in the journal, oldest first (ids sort by the time the run began).
std::vector<std::string> ListRuns(int journalFd);

// Whether an id can name a run's file: a bare name the journal gives, not a temporary one.
bool RunIdFits(const std::string& id);

// Opens a run's file without following a link (flags: O_RDONLY, or O_RDWR | O_APPEND): -1
// when it cannot be opened, with why in reason where the file is not the user's own plain
// file writable by no one else. path is how the file is named in the reason.
int OpenRunFile(int journalFd, const std::string& path, const std::string& id, int flags,
                std::string* reason = nullptr);

// A folder as the runs record it: with every link resolved, so a run is found again whichever
// way the folder is named. A folder that is gone is taken as given.
std::string CanonicalFolder(const std::string& folder);

// Opens a run's folder, an absolute path, through no link on the way: -1 (errno set) when a
// step of it is a link or it cannot be opened.
int OpenFolderWithoutLinks(const std::string& folder);

// A new, unused run id.
std::string NewRunId(std::uint64_t timeNs);

std::uint64_t NowNs();

// Reads a run's file. Damage is told on standard error, unless a run or undo holds the file
// (its last records may still be under way). With headOnly, reads just enough for the folder.
bool ReadRun(int journalFd, const std::string& id, TRunFile& run, bool headOnly = false);

// Which file the entry name stands for in the folder, if any (a link itself, not its target).
std::optional<TFileIdentity> IdentityAt(int dirFd, const std::string& name);

// Whether the file at a name is the one the run renamed: the same device and inode, the same
// birth where the run knows it, and in any case not born after the run began.
bool IsRenamedFile(const std::optional<TFileIdentity>& at, const TRunMove& move,
                   std::uint64_t runTimeNs);

// The moves of the run whose files stand at the names the run gave them; with firstOnly, stops
// at the first one. The run's folder is opened without links; -1 when it cannot be.
long FilesAtNewNames(const TRunFile& run, bool firstOnly);
