// Undo: every move of a run goes back, newest first, so that chains and swaps within the run
// come back right. Each move back is the same no-replace move as the rename, and only moves
// the file that the run renamed.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "journal/Journal.h"
#include "journal/Store.h"
#include "platform/ErrorText.h"
#include "platform/Files.h"
#include "platform/Folder.h"
#include "platform/LastError.h"
#include "platform/Translate.h"

namespace {

TMoveBack moveBack(int dirFd, const TRunMove& m)
{
    TMoveBack row{m.OldName, m.NewName, TMoveBackResult::MovedBack, 0};
    const std::optional<TFileIdentity> atOld = IdentityAt(dirFd, m.OldName);
    const bool sameEntry = atOld == m.Identity && !ListsEntry(dirFd, m.OldName);
    if (atOld && !sameEntry) {
        row.Result = TMoveBackResult::OldNameTaken;
        row.Error = ERROR_ALREADY_EXISTS;
        return row;
    }
    // The same move as the rename's, in the folder the visit entered; a case-only move back
    // where the file system ignores case goes by way of a free name, so the old spelling sticks.
    const TMoveResult moved = MoveEntry(m.NewName.c_str(), m.OldName.c_str());
    if (moved.Moved())
        return row;
    row.Result = moved.Error == ERROR_ALREADY_EXISTS ? TMoveBackResult::OldNameTaken
                                                     : TMoveBackResult::Failed;
    row.Error = moved.Error;
    return row;
}

// Tells a move of a run cut off that never took place from one that did: undone newest
// first, the moves before a move stand as the run left them when it is reached. It never took
// place when its file still has the name it had before it (or before its earlier move: a file
// that goes by way of a temporary name moves twice), or when its new name still holds the
// file whose earlier move was to free that name. Each by the file's identity, never the name.
class TNeverMade {
public:
    explicit TNeverMade(const TRunFile& run)
    {
        for (const auto& [index, m] : run.Moves)
            if (m.Present && m.Identity.Known()) {
                byFile_[{m.Identity.Device, m.Identity.Inode}].push_back({index, &m});
                byOldName_[m.OldName].push_back({index, &m});
            }
    }

    bool Holds(int dirFd, std::uint32_t index, const TRunMove& m,
               const std::optional<TFileIdentity>& atNew, std::uint64_t runTimeNs) const
    {
        if (const auto file = byFile_.find({m.Identity.Device, m.Identity.Inode});
            file != byFile_.end())
            for (const auto& [at, earlier] : file->second)
                if (at <= index && IsRenamedFile(IdentityAt(dirFd, earlier->OldName), m, runTimeNs))
                    return true;
        if (const auto freeing = byOldName_.find(m.NewName); atNew && freeing != byOldName_.end())
            for (const auto& [at, earlier] : freeing->second)
                if (at < index && IsRenamedFile(atNew, *earlier, runTimeNs))
                    return true;
        return false;
    }

private:
    using TMoves = std::vector<std::pair<std::uint32_t, const TRunMove*>>;
    std::map<std::pair<std::uint64_t, std::uint64_t>, TMoves> byFile_;
    std::unordered_map<std::string_view, TMoves> byOldName_;
};

// A move back of every move that took place, newest first. A move that did not take place
// (its file still has the name it had before it) needs none, also where the run was cut off
// before it could tell, and is no refusal: a run cut off anywhere is undone without a word
// about the moves it never made.
void moveAllBack(const TRunFile& run, int dirFd, TUndoReport& report)
{
    const TNeverMade neverMade(run);
    for (auto it = run.Moves.rbegin(); it != run.Moves.rend(); ++it) {
        const TRunMove& m = it->second;
        if (!m.Present || !m.Identity.Known() || m.Outcome == TRunMove::TOutcome::Failed ||
            m.OldName == m.NewName)
            continue;
        if (dirFd < 0) {
            report.Moves.push_back(
                {m.OldName, m.NewName, TMoveBackResult::FolderGone, ERROR_PATH_NOT_FOUND});
            continue;
        }
        const std::optional<TFileIdentity> atNew = IdentityAt(dirFd, m.NewName);
        if (IsRenamedFile(atNew, m, run.TimeNs)) {
            report.Moves.push_back(moveBack(dirFd, m));
            continue;
        }
        if (neverMade.Holds(dirFd, it->first, m, atNew, run.TimeNs))
            continue;
        if (atNew)
            report.Moves.push_back(
                {m.OldName, m.NewName, TMoveBackResult::OtherFile, ERROR_ALREADY_EXISTS});
        else
            report.Moves.push_back(
                {m.OldName, m.NewName, TMoveBackResult::Missing, ERROR_FILE_NOT_FOUND});
    }
}

} // namespace

std::string MoveBackReason(const TMoveBack& move)
{
    std::string text;
    switch (move.Result) {
    case TMoveBackResult::MovedBack:
        return {};
    case TMoveBackResult::OtherFile:
        return l10n::translate("journal", "Another file has taken the new name since the rename.");
    case TMoveBackResult::OldNameTaken:
        text = SystemErrorLine(ERROR_ALREADY_EXISTS);
        break;
    case TMoveBackResult::Missing:
        text = SystemErrorLine(ERROR_FILE_NOT_FOUND);
        break;
    case TMoveBackResult::FolderGone:
        text = SystemErrorLine(ERROR_PATH_NOT_FOUND);
        break;
    case TMoveBackResult::Failed:
        text = SystemErrorLine(move.Error);
        break;
    }
    return text;
}

std::size_t TJournal::FilesToMoveBack(const std::string& runId) const
{
    const TJournalDir dir(folder_, false);
    TRunFile run;
    if (!dir.Ok() || !ReadRun(dir.Fd(), runId, run) || !run.Known)
        return 0;
    const long n = FilesAtNewNames(run, false);
    return n < 0 ? run.FilesMoved() : std::size_t(n);
}

TUndoReport TJournal::Undo(const std::string& runId) const
{
    TUndoReport report;
    report.RunId = runId;
    const auto unreadable = [&](int err, std::string reason = {}) {
        report.Status = TUndoReport::TStatus::Unreadable;
        report.Error = ErrorCodeFromErrno(err);
        report.Reason = reason.empty() ? ReasonOf(err) : std::move(reason);
        return report;
    };
    const TJournalDir dir(folder_, false);
    if (!dir.Ok()) {
        if (dir.Missing())
            return unreadable(ENOENT);
        report.Status = TUndoReport::TStatus::Untrusted;
        report.Error = ErrorCodeFromErrno(dir.Error());
        report.Reason = dir.Reason();
        return report;
    }
    std::string reason;
    const int fd =
        OpenRunFile(dir.Fd(), folder_ + "/" + runId + ".run", runId, O_RDWR | O_APPEND, &reason);
    if (fd < 0)
        return unreadable(errno, reason);
    // Two undos of one run, or an undo of a run still under way, take turns here; the one
    // that comes second finds the run undone.
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    std::string data;
    struct stat st {};
    // Compaction may have removed the file while this undo waited for it.
    if (fstat(fd, &st) != 0 || st.st_nlink == 0) {
        close(fd);
        return unreadable(ENOENT);
    }
    if (!ReadWholeFile(fd, data)) {
        const int err = errno;
        close(fd);
        return unreadable(err);
    }
    const TRunFile run = ParseRun(data);
    WarnOfDamage(runId, run);
    report.Folder = run.Folder;
    if (!run.Known) {
        close(fd);
        return unreadable(EINVAL);
    }
    if (run.Undone) {
        report.Status = TUndoReport::TStatus::AlreadyUndone;
        close(fd);
        return report;
    }

    // The moves back are made in the run's folder as the run found it, reached through no
    // link: a folder that was replaced by a link since is gone for the undo.
    int dirFd = OpenFolderWithoutLinks(run.Folder);
    {
        // The current folder is the same afterwards.
        const TFolderVisit visit(dirFd);
        if (dirFd >= 0 && !visit.Entered()) {
            close(dirFd);
            dirFd = -1;
        }
        moveAllBack(run, dirFd, report);
    }
    if (dirFd >= 0)
        close(dirFd);
    report.Status = TUndoReport::TStatus::Undone;

    // Where nothing could go back, nothing changed: the run stays to be undone once the user
    // has cleared the way. Otherwise it is never undone again.
    const std::size_t back = report.MovedBack();
    if (back > 0 || report.Moves.empty()) {
        std::string mark;
        AppendUndone(mark, NowNs(), back, report.Refused());
        report.Marked = AppendAll(fd, mark) && fsync(fd) == 0;
    }
    close(fd);
    return report;
}

TUndoReport TJournal::UndoLast(const std::string& folder) const
{
    {
        const TJournalDir dir(folder_, false);
        if (!dir.Ok() && !dir.Missing()) {
            TUndoReport report;
            report.Status = TUndoReport::TStatus::Untrusted;
            report.Folder = CanonicalFolder(folder);
            report.Error = ErrorCodeFromErrno(dir.Error());
            report.Reason = dir.Reason();
            return report;
        }
    }
    const std::optional<TRunSummary> last = LastUndoable(folder);
    if (!last) {
        TUndoReport report;
        report.Folder = CanonicalFolder(folder);
        return report;
    }
    return Undo(last->Id);
}
