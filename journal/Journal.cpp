/*
 * Locates, lists, reads and prunes the run files of the rename journal, which lie in one folder of
 * the user's state directory. A run's id is its file name without the suffix and starts with a
 * zero-padded time, so sorting ids as text puts the oldest first; pruning and the newest-first
 * searches depend on that. ReadRun turns a file into a TRunFile, and the searches match its folder
 * against a path resolved by CanonicalFolder.
 */
#include "journal/Journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "journal/Store.h"

namespace {

// ListRuns cuts this suffix off by its length of 4, so a suffix of another length needs a change
// there too.
constexpr const char* runSuffix = ".run";
// Enough for the begin record of any folder name.
constexpr std::size_t headBytes = 64 * 1024;

bool endsWith(const std::string& s, const std::string& tail)
{
    // The size test comes first because the unsigned subtraction would wrap for a name shorter
    // than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// An unset or empty HOME falls back to the password database; if that has no folder either, the
// result is empty.
std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return {};
}

TRunSummary summaryOf(const std::string& id, const TRunFile& run)
{
    return TRunSummary{
        .Id = id,
        .TimeNs = std::int64_t(run.TimeNs),
        .Folder = run.Folder,
        .Moves = run.MovesDone(),
        .Finished = run.Finished,
        .Undone = run.Undone,
    };
}

} // namespace

// Returns an empty path when no home folder is found; EnsureJournalFolder answers that with
// ENOENT.
std::string JournalFolder()
{
    // A relative state folder is not one: the XDG rules say to ignore it.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/')
        return std::string(state) + "/quorvix";
    const std::string home = homeFolder();
    if (home.empty())
        return {};
    return home + "/.local/state/quorvix";
}

// Ids come back oldest first. A folder that cannot be opened, such as one not created yet, gives
// an empty list rather than an error.
std::vector<std::string> ListRuns(const std::string& journalFolder)
{
    std::vector<std::string> ids;
    DIR* dir = opendir(journalFolder.c_str());
    if (!dir)
        return ids;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (name[0] != '.' && endsWith(name, runSuffix))
            ids.push_back(name.substr(0, name.size() - 4));
    }
    closedir(dir);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Resolves links and dots so that two spellings of one folder compare equal. A path that cannot be
// resolved, for example a deleted folder, is returned as given.
std::string CanonicalFolder(const std::string& folder)
{
    char* real = realpath(folder.c_str(), nullptr);
    if (!real)
        return folder;
    std::string result = real;
    std::free(real);
    return result;
}

// Returns 0 or an errno value. Missing parents are created from the top down: for "/a/b" the loop
// makes "/a" at i = 2 and "/a/b" at i = 4.
int EnsureJournalFolder(const std::string& journalFolder)
{
    if (journalFolder.empty() || journalFolder[0] != '/')
        return ENOENT;
    for (std::size_t i = 1; i <= journalFolder.size(); ++i) {
        if (i != journalFolder.size() && journalFolder[i] != '/')
            continue;
        const std::string part = journalFolder.substr(0, i);
        // EEXIST is also what mkdir reports when a plain file has the name, hence the directory
        // test after the loop.
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    struct stat st;
    if (stat(journalFolder.c_str(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    // File names say what the user keeps where: the journal is for its user alone.
    if ((st.st_mode & 077) != 0 && st.st_uid == getuid())
        chmod(journalFolder.c_str(), 0700);
    return 0;
}

std::uint64_t NowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return std::uint64_t(ts.tv_sec) * 1'000'000'000u + std::uint64_t(ts.tv_nsec);
}

// Twenty digits hold the largest 64-bit time, so text order is time order. The process id and
// counter keep ids apart when times are equal: time 5 in process 42 gives
// "00000000000000000005-42-1" for the first id.
std::string NewRunId(std::uint64_t timeNs)
{
    static std::atomic<unsigned> counter{0};
    char id[64];
    std::snprintf(id, sizeof id, "%020llu-%d-%u", static_cast<unsigned long long>(timeNs),
                  int(getpid()), ++counter);
    return id;
}

// True means only that the file could be read; callers still have to test run.Known. With headOnly
// at most headBytes are parsed, so the folder can be checked cheaply but the moves may be
// incomplete.
bool ReadRun(const std::string& journalFolder, const std::string& id, TRunFile& run, bool headOnly)
{
    const std::string path = journalFolder + "/" + id + runSuffix;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A run under way or being undone holds its file: what it has not finished writing yet
    // is no damage.
    const bool quiet = flock(fd, LOCK_SH | LOCK_NB) != 0;
    std::string data;
    const bool ok = ReadWholeFile(fd, data, headOnly ? headBytes : std::string::npos);
    // Closing also releases the shared lock, if it was obtained.
    close(fd);
    if (!ok)
        return false;
    run = ParseRun(data);
    // A head read may stop in the middle of a record, which would look like damage, so only full
    // reads warn.
    if (!quiet && !headOnly && !data.empty())
        WarnOfDamage(id, run);
    return true;
}

// Identifies the entry itself, not a link's target. The birth time, set only where the file system
// reports it, tells a file from a later one that reuses its inode number.
std::optional<TFileIdentity> IdentityAt(int dirFd, const std::string& name)
{
    struct statx st;
    if (dirFd < 0 ||
        statx(dirFd, name.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &st) != 0)
        return std::nullopt;
    TFileIdentity id;
    id.Device = std::uint64_t(makedev(st.stx_dev_major, st.stx_dev_minor));
    id.Inode = st.stx_ino;
    if (st.stx_mask & STATX_BTIME)
        id.BirthNs = std::uint64_t(st.stx_btime.tv_sec) * 1'000'000'000u + st.stx_btime.tv_nsec;
    return id;
}

TJournal::TJournal(std::string folder) : folder_(std::move(folder)) {}

// Drops abandoned empty files first, so they do not count towards keep, then deletes the oldest of
// the rest.
void TJournal::Compact(std::size_t keep) const
{
    std::vector<std::string> runs;
    for (const std::string& id : ListRuns(folder_)) {
        // A file that holds nothing and that no run holds was left by a run that was cut off
        // before it wrote its plan: nothing of it can be undone.
        const std::string path = folder_ + "/" + id + runSuffix;
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        // The lock is tried without waiting: failure means a run holds the empty file and may
        // still write its plan, so the file stays.
        if (fstat(fd, &st) == 0 && st.st_size == 0 && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(path.c_str());
        else
            runs.push_back(path);
        close(fd);
    }
    // With 5 runs and keep = 2, indexes 0 to 2 are deleted. Adding keep instead of subtracting it
    // avoids a wrap when there are fewer runs than keep.
    for (std::size_t i = 0; i + keep < runs.size(); ++i)
        unlink(runs[i].c_str());
}

// Newest first; an empty folder argument selects the runs of all folders.
std::vector<TRunSummary> TJournal::History(const std::string& folder) const
{
    const std::string wanted = folder.empty() ? std::string() : CanonicalFolder(folder);
    std::vector<TRunSummary> runs;
    const std::vector<std::string> ids = ListRuns(folder_);
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        TRunFile run;
        if (!wanted.empty()) {
            if (!ReadRun(folder_, *id, run, true))
                continue;
            // Only a head that names another folder is skipped; an unrecognised head leaves the
            // decision to the full read.
            if (run.Known && run.Folder != wanted)
                continue;
        }
        if (!ReadRun(folder_, *id, run) || !run.Known)
            continue;
        if (wanted.empty() || run.Folder == wanted)
            runs.push_back(summaryOf(*id, run));
    }
    return runs;
}

// Undone runs and runs that moved nothing are passed over, so after one undo the next older run of
// the folder is found. Unlike in History, an empty folder does not stand for all.
std::optional<TRunSummary> TJournal::LastUndoable(const std::string& folder) const
{
    const std::string wanted = CanonicalFolder(folder);
    const std::vector<std::string> ids = ListRuns(folder_);
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        TRunFile run;
        if (!ReadRun(folder_, *id, run, true) || (run.Known && run.Folder != wanted))
            continue;
        if (!ReadRun(folder_, *id, run) || !run.Known || run.Folder != wanted)
            continue;
        if (!run.Undone && run.MovesDone() > 0)
            return summaryOf(*id, run);
    }
    return std::nullopt;
}

std::size_t TUndoReport::MovedBack() const
{
    return std::size_t(std::count_if(Moves.begin(), Moves.end(), [](const TMoveBack& m) {
        return m.Result == TMoveBackResult::MovedBack;
    }));
}

std::size_t TUndoReport::Refused() const
{
    return Moves.size() - MovedBack();
}
