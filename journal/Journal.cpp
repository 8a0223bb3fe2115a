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
#include <cstring>
#include <ctime>
#include <string>

#include <linux/openat2.h>
#include <sys/syscall.h>

#include "journal/Store.h"
#include "platform/ErrorText.h"
#include "platform/LastError.h"
#include "platform/Translate.h"

namespace {

constexpr const char* runSuffix = ".run";
// A run's file is made under a dot name with this ending, locked, then named.
constexpr const char* tempSuffix = ".new";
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
        .Files = run.FilesMoved(),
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

std::string ReasonOf(int err)
{
    // Our table's text where it has one of its own for the error; otherwise the system's, so
    // that a read-only file system says so rather than that access is denied.
    const DWORD code = ErrorCodeFromErrno(err);
    if (ErrnoFromErrorCode(code) == err) {
        std::string text = SystemErrorText(code);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (!text.empty())
            return text;
    }
    if (const char* text = strerrordesc_np(err))
        return std::string(text) + ".";
    return "Error " + std::to_string(err) + ".";
}

TJournalDir::TJournalDir(const std::string& folder, bool create)
{
    const auto fail = [&](int err, std::string reason) {
        error_ = err;
        reason_ = std::move(reason);
    };
    if (folder.empty() || folder[0] != '/') {
        if (create)
            fail(ENOENT, ReasonOf(ENOENT));
        else
            missing_ = true;
        return;
    }
    if (create) {
        for (std::size_t i = 1; i <= folder.size(); ++i) {
            if (i != folder.size() && folder[i] != '/')
                continue;
            if (mkdir(folder.substr(0, i).c_str(), 0700) != 0 && errno != EEXIST) {
                fail(errno, ReasonOf(errno));
                return;
            }
        }
    }
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        struct stat link {};
        if ((err == ELOOP || err == ENOTDIR) && lstat(folder.c_str(), &link) == 0 &&
            S_ISLNK(link.st_mode))
            fail(ELOOP,
                 l10n::arg(l10n::translate("journal", "the journal folder %1 is a symbolic link"),
                           {folder}));
        else if ((err == ENOENT || err == ENOTDIR) && !create)
            missing_ = true; // nothing was ever written there
        else
            fail(err, ReasonOf(err));
        return;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        fail(errno, ReasonOf(errno));
    } else if (st.st_uid != geteuid()) {
        fail(EACCES,
             l10n::arg(l10n::translate("journal", "the journal folder %1 belongs to another user"),
                       {folder}));
    } else if ((st.st_mode & 022) != 0) {
        // Others may have put runs of their own in it, or taken ours away.
        fail(EACCES,
             l10n::arg(l10n::translate("journal", "the journal folder %1 can be written by others"),
                       {folder}));
    } else {
        // File names say what the user keeps where: the journal is for its user alone.
        if ((st.st_mode & 077) != 0)
            fchmod(fd, st.st_mode & 0700);
        fd_ = fd;
        return;
    }
    close(fd);
}

TJournalDir::~TJournalDir()
{
    if (fd_ >= 0)
        close(fd_);
}

int TJournalDir::Release()
{
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

std::vector<std::string> ListRuns(int journalFd)
{
    std::vector<std::string> ids;
    const int fd = openat(journalFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return ids;
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return ids;
    }
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        if (name[0] != '.' && endsWith(name, runSuffix))
            ids.push_back(name.substr(0, name.size() - 4));
    }
    closedir(dir);
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool RunIdFits(const std::string& id)
{
    return !id.empty() && id[0] != '.' && id.find('/') == std::string::npos &&
           id.find('\0') == std::string::npos;
}

int OpenRunFile(int journalFd, const std::string& path, const std::string& id, int flags,
                std::string* reason)
{
    if (!RunIdFits(id)) {
        errno = EINVAL;
        return -1;
    }
    const std::string name = id + runSuffix;
    struct stat st {};
    // Only a plain file is opened: opening a device or a pipe may do something of its own.
    if (fstatat(journalFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode) &&
        !S_ISLNK(st.st_mode)) {
        if (reason)
            *reason = l10n::arg(
                l10n::translate("journal", "the journal's run file %1 is not a plain file"),
                {path});
        errno = EACCES;
        return -1;
    }
    // Never blocks on a pipe put in a run's place, and never follows a link out of the journal.
    const int fd =
        openat(journalFd, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // What stands there tells why it could not be opened: a link, or another user's file.
        const int err = errno;
        if (reason && err != ENOENT &&
            fstatat(journalFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(st.st_mode))
                *reason = l10n::arg(
                    l10n::translate("journal", "the journal's run file %1 is a symbolic link"),
                    {path});
            else if (st.st_uid != geteuid())
                *reason = l10n::arg(
                    l10n::translate("journal", "the journal's run file %1 belongs to another user"),
                    {path});
        }
        errno = err;
        return -1;
    }
    std::string why;
    if (fstat(fd, &st) != 0)
        why = ReasonOf(errno);
    else if (!S_ISREG(st.st_mode))
        why = l10n::arg(l10n::translate("journal", "the journal's run file %1 is not a plain file"),
                        {path});
    else if (st.st_uid != geteuid())
        why = l10n::arg(
            l10n::translate("journal", "the journal's run file %1 belongs to another user"),
            {path});
    else if ((st.st_mode & 022) != 0)
        why = l10n::arg(
            l10n::translate("journal", "the journal's run file %1 can be written by others"),
            {path});
    else if (st.st_nlink > 1)
        why = l10n::arg(
            l10n::translate("journal", "the journal's run file %1 is another file's name as well"),
            {path});
    if (why.empty())
        return fd;
    close(fd);
    if (reason)
        *reason = why;
    errno = EACCES;
    return -1;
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

int OpenFolderWithoutLinks(const std::string& folder)
{
    if (folder.empty() || folder[0] != '/') {
        errno = ENOENT;
        return -1;
    }
    open_how how{};
    how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const long fd = syscall(SYS_openat2, AT_FDCWD, folder.c_str(), &how, sizeof how);
    if (fd >= 0 || (errno != ENOSYS && errno != ENAMETOOLONG))
        return int(fd);
    // An older kernel, or a path longer than the kernel takes at once: one step at a time,
    // none of them a link.
    int at = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (std::size_t i = 1; at >= 0 && i < folder.size();) {
        const std::size_t end = std::min(folder.find('/', i), folder.size());
        const std::string step = folder.substr(i, end - i);
        i = end + 1;
        if (step.empty())
            continue;
        const int next = openat(at, step.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int err = errno;
        close(at);
        at = next;
        errno = err;
    }
    return at;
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

bool ReadRun(int journalFd, const std::string& id, TRunFile& run, bool headOnly)
{
    const int fd = OpenRunFile(journalFd, {}, id, O_RDONLY);
    if (fd < 0)
        return false;
    // A run under way or being undone holds its file: what it has not finished writing yet
    // is no damage.
    const bool quiet = flock(fd, LOCK_SH | LOCK_NB) != 0;
    std::string data;
    const bool ok = ReadWholeFile(fd, data, headOnly ? headBytes : std::string::npos);
    close(fd);
    if (!ok)
        return false;
    run = ParseRun(data);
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

bool IsRenamedFile(const std::optional<TFileIdentity>& at, const TRunMove& move,
                   std::uint64_t runTimeNs)
{
    if (!at || !(*at == move.Identity))
        return false;
    // A file born after its run began took a freed inode number: it was never renamed.
    return at->BirthNs == 0 || at->BirthNs <= runTimeNs;
}

long FilesAtNewNames(const TRunFile& run, bool firstOnly)
{
    const int dirFd = OpenFolderWithoutLinks(run.Folder);
    if (dirFd < 0)
        return -1;
    long n = 0;
    for (const auto& [index, m] : run.Moves) {
        if (!m.Present || !m.Identity.Known() || m.Outcome == TRunMove::TOutcome::Failed ||
            m.OldName == m.NewName || !IsRenamedFile(IdentityAt(dirFd, m.NewName), m, run.TimeNs))
            continue;
        ++n;
        if (firstOnly)
            break;
    }
    close(dirFd);
    return n;
}

TJournal::TJournal(std::string folder) : folder_(std::move(folder)) {}

TJournalTrust TJournal::Trust() const
{
    TJournalTrust trust;
    const TJournalDir dir(folder_, false);
    if (!dir.Ok()) {
        if (!dir.Missing())
            trust.Folder = dir.Reason();
        return trust;
    }
    for (const std::string& id : ListRuns(dir.Fd())) {
        std::string reason;
        const int fd = OpenRunFile(dir.Fd(), folder_ + "/" + id + runSuffix, id, O_RDONLY, &reason);
        if (fd >= 0)
            close(fd);
        else if (!reason.empty())
            trust.Runs.push_back(reason);
    }
    return trust;
}

void TJournal::Compact(std::size_t keep) const
{
    const TJournalDir dir(folder_, false);
    if (!dir.Ok())
        return;
    const int jfd = dir.Fd();
    // Removes the file while holding it, so that no run or undo holds it: a run holds its file
    // from the moment it has a name until it ends.
    const auto removeUnheld = [&](const std::string& name, int fd) {
        const bool removed =
            flock(fd, LOCK_EX | LOCK_NB) == 0 && unlinkat(jfd, name.c_str(), 0) == 0;
        close(fd);
        return removed;
    };
    // A run's file under its temporary name that no run holds, and not just made: its run was
    // cut off before it named its file, and moved nothing.
    if (const int listFd = openat(jfd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); listFd >= 0) {
        if (DIR* d = fdopendir(listFd)) {
            std::vector<std::string> stale;
            while (dirent* e = readdir(d)) {
                const std::string name = e->d_name;
                struct stat st {};
                if (name.size() > 1 && name[0] == '.' && endsWith(name, tempSuffix) &&
                    fstatat(jfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                    S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
                    std::time(nullptr) - st.st_mtime > 60)
                    stale.push_back(name);
            }
            closedir(d);
            for (const std::string& name : stale)
                if (const int fd = openat(jfd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
                    fd >= 0)
                    removeUnheld(name, fd);
        } else {
            close(listFd);
        }
    }

    std::vector<std::string> runs;
    for (const std::string& id : ListRuns(jfd)) {
        // A run's file that is not the user's own is left as it is: nothing is written there.
        const int fd = OpenRunFile(jfd, {}, id, O_RDONLY);
        if (fd < 0)
            continue;
        // A file that holds nothing and that no run holds was left by a run that was cut off
        // before it wrote its plan: nothing of it can be undone.
        struct stat st {};
        if (fstat(fd, &st) == 0 && st.st_size == 0) {
            if (!removeUnheld(id + runSuffix, fd))
                runs.push_back(id); // a run that is just writing its plan
            continue;
        }
        close(fd);
        runs.push_back(id);
    }
    for (std::size_t i = 0; i + keep < runs.size(); ++i)
        if (const int fd = OpenRunFile(jfd, {}, runs[i], O_RDONLY); fd >= 0)
            removeUnheld(runs[i] + runSuffix, fd);
}

namespace {

// What History and the undo tell of a run: a run cut off could not tell how far it came, so
// the disk tells how many of its files stand at the names it gave them.
TRunSummary summaryFromDisk(const std::string& id, const TRunFile& run)
{
    TRunSummary summary = summaryOf(id, run);
    if (!run.Finished && !run.Undone)
        if (const long n = FilesAtNewNames(run, false); n >= 0)
            summary.Files = std::size_t(n);
    return summary;
}

} // namespace

std::vector<TRunSummary> TJournal::History(const std::string& folder) const
{
    const TJournalDir dir(folder_, false);
    if (!dir.Ok())
        return {};
    const std::string wanted = folder.empty() ? std::string() : CanonicalFolder(folder);
    std::vector<TRunSummary> runs;
    const std::vector<std::string> ids = ListRuns(dir.Fd());
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        TRunFile run;
        if (!wanted.empty()) {
            if (!ReadRun(dir.Fd(), *id, run, true))
                continue;
            if (run.Known && run.Folder != wanted)
                continue;
        }
        if (!ReadRun(dir.Fd(), *id, run) || !run.Known)
            continue;
        if (wanted.empty() || run.Folder == wanted)
            runs.push_back(summaryFromDisk(*id, run));
    }
    return runs;
}

std::optional<TRunSummary> TJournal::LastUndoable(const std::string& folder) const
{
    const TJournalDir dir(folder_, false);
    if (!dir.Ok())
        return std::nullopt;
    const std::string wanted = CanonicalFolder(folder);
    const std::vector<std::string> ids = ListRuns(dir.Fd());
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        TRunFile run;
        if (!ReadRun(dir.Fd(), *id, run, true) || (run.Known && run.Folder != wanted))
            continue;
        if (!ReadRun(dir.Fd(), *id, run) || !run.Known || run.Folder != wanted)
            continue;
        if (run.Undone || run.FilesMoved() == 0)
            continue;
        // A run cut off before any of its files stood at a new name moved nothing: it is no
        // rename, and the one before it is the last. So is one that ended telling of no move
        // that took place, unless a move it did not tell of did.
        if ((!run.Finished || run.EndMoved == 0) && FilesAtNewNames(run, true) == 0)
            continue;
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
