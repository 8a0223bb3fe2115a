#pragma once
// The journal's folder and its run files. Inside the journal only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "journal/RunFile.h"

// The ids of the runs in the journal, oldest first (ids sort by the time the run began).
std::vector<std::string> ListRuns(const std::string& journalFolder);

// A folder as the runs record it: with every link resolved, so a run is found again whichever
// way the folder is named. A folder that is gone is taken as given.
std::string CanonicalFolder(const std::string& folder);

// Creates the journal folder and any missing folder on its way, for its user only. 0, or the
// error number.
int EnsureJournalFolder(const std::string& journalFolder);

// A new, unused run id.
std::string NewRunId(std::uint64_t timeNs);

std::uint64_t NowNs();

// Reads a run's file. Damage is told on standard error, unless a run or undo holds the file
// (its last records may still be under way). With headOnly, reads just enough for the folder.
bool ReadRun(const std::string& journalFolder, const std::string& id, TRunFile& run,
             bool headOnly = false);

// Which file the entry name stands for in the folder, if any (a link itself, not its target).
std::optional<TFileIdentity> IdentityAt(int dirFd, const std::string& name);
