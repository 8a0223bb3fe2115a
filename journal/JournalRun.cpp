// Recording a run: the plan goes to disk, flushed once, before the first move; the outcomes
// follow without a flush of their own. A run cut off before telling them loses nothing the
// undo needs, since it checks on disk which moves took place.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "journal/Journal.h"
#include "journal/Store.h"
#include "platform/LastError.h"

namespace {

// Outcomes are written in batches of about this size, so a long run that is cut off late
// leaves most of them behind while a short one costs one write at its end.
constexpr std::size_t outcomeBatch = 64 * 1024;

// Which file each planned move will move. Most moves start from a name that is on disk now;
// a move from a name that an earlier move of the run gives or takes moves what that move
// left there, so the plan follows the run's own moves as if each took place. Where a move of
// the run fails, that guess may be wrong for the moves after it: those are the unsure ones,
// whose outcome says which file they moved.
class TPlanModel {
public:
    TPlanModel(int dirFd, std::size_t moves) : dirFd_(dirFd) { names_.reserve(2 * moves); }

    // The file the move will move, and whether an earlier move put it there.
    std::pair<TFileIdentity, bool> Move(const TPlannedMove& move)
    {
        const auto known = names_.find(move.OldName);
        const bool made = known != names_.end();
        const std::optional<TFileIdentity> file =
            made ? known->second : IdentityAt(dirFd_, move.OldName);
        const auto target = names_.find(move.NewName);
        const bool targetFree = target == names_.end() || !target->second;
        if (file && targetFree && move.NewName != move.OldName) {
            names_[move.NewName] = file;
            names_[move.OldName] = std::nullopt;
        }
        return {file.value_or(TFileIdentity{}), made};
    }

private:
    int dirFd_;
    std::unordered_map<std::string_view, std::optional<TFileIdentity>> names_;
};

} // namespace

std::function<void(std::size_t)> TJournalRun::AfterMove;

TJournalRun::~TJournalRun()
{
    Close();
}

bool TJournalRun::Open(const TJournal& journal, const std::string& folder,
                       const std::vector<TPlannedMove>& moves)
{
    Close();
    error_ = 0;
    told_ = moved_ = failed_ = 0;
    if (const int err = EnsureJournalFolder(journal.Folder()); err != 0) {
        error_ = ErrorCodeFromErrno(err);
        return false;
    }
    folder_ = CanonicalFolder(folder);
    planned_ = moves.size();
    timeNs_ = NowNs();
    id_ = NewRunId(timeNs_);
    const std::string path = journal.Folder() + "/" + id_ + ".run";
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        error_ = ErrorCodeFromErrno(errno);
        return false;
    }
    // Held until the run ends: an undo waits for the run instead of reading half of it.
    flock(fd, LOCK_EX);

    // The identities tell the undo whether the file at a new name is still the one renamed.
    dirFd_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::string plan;
    AppendBegin(plan, timeNs_, std::uint32_t(getpid()), moves.size(), folder_);
    TPlanModel model(dirFd_, moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const auto [file, made] = model.Move(moves[i]);
        if (made || !file.Known())
            unsure_[i] = moves[i].NewName;
        AppendMove(plan, i, file, moves[i].OldName, moves[i].NewName);
    }

    if (!AppendAll(fd, plan) || fsync(fd) != 0) {
        error_ = ErrorCodeFromErrno(errno);
        unlink(path.c_str());
        close(fd);
        Close();
        return false;
    }
    fd_ = fd;
    return true;
}

void TJournalRun::Moved(std::size_t index, DWORD error)
{
    if (fd_ < 0)
        return;
    std::optional<TFileIdentity> moved;
    if (error == 0)
        if (const auto made = unsure_.find(index); made != unsure_.end())
            moved = IdentityAt(dirFd_, made->second);
    AppendOutcome(pending_, index, error, moved);
    ++(error == 0 ? moved_ : failed_);
    if (pending_.size() >= outcomeBatch)
        flush();
    ++told_;
    if (AfterMove)
        AfterMove(told_);
}

void TJournalRun::flush()
{
    // A failed write loses outcomes only; the undo finds out from the files themselves.
    AppendAll(fd_, pending_);
    pending_.clear();
}

void TJournalRun::Close()
{
    if (fd_ >= 0) {
        AppendEnd(pending_, timeNs_, std::uint32_t(getpid()), planned_, folder_, moved_,
                  failed_);
        flush();
        close(fd_);
        fd_ = -1;
    }
    if (dirFd_ >= 0)
        close(dirFd_);
    dirFd_ = -1;
    unsure_.clear();
    pending_.clear();
}
