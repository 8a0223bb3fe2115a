#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Files.h"
#include "platform/Folder.h"
#include "platform/MoveCalls.h"
#include "platform/Utf8.h"

// The move never replaces a file that is already there: every step below is a move or a link
// that the kernel refuses when the target name is taken, never a plain rename(2).

TMoveCalls& MoveCalls()
{
    static TMoveCalls calls = SystemMoveCalls();
    return calls;
}

namespace {

int renameNoReplace(const char* from, const char* to)
{
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

} // namespace

const TMoveCalls& SystemMoveCalls()
{
    static const TMoveCalls calls{
        .RenameNoReplace = renameNoReplace,
        .Link = [](const char* from, const char* to) { return link(from, to); },
        .Unlink = [](const char* name) { return unlink(name); },
        .Lstat = [](const char* name, struct stat* st) { return lstat(name, st); },
    };
    return calls;
}

namespace {

constexpr std::size_t maxName = 255;

// One step of a move: how it ended, and whether a link left the file with both names.
struct TStep {
    DWORD error = ERROR_SUCCESS;
    bool bothNames = false;
    bool ok() const { return error == ERROR_SUCCESS; }
};

TStep failedStep(int err)
{
    return TStep{ErrorCodeFromErrno(err), false};
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool linkUnsupported(int err)
{
    return err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EXDEV || err == EMLINK;
}

// Where a file system has no no-replace rename, a link fails on a taken name just the same.
// A file system without hard links cannot make the move at all, which is its own reason.
TStep linkThenUnlink(const std::string& from, const std::string& to)
{
    const TMoveCalls& calls = MoveCalls();
    if (calls.Link(from.c_str(), to.c_str()) != 0) {
        if (linkUnsupported(errno))
            return TStep{ERROR_NOT_SUPPORTED, false};
        return failedStep(errno);
    }
    if (calls.Unlink(from.c_str()) != 0) {
        const int err = errno;
        if (calls.Unlink(to.c_str()) != 0)
            return TStep{ErrorCodeFromErrno(err), true};
        return failedStep(err);
    }
    return {};
}

TStep moveNoReplace(const std::string& from, const std::string& to)
{
    if (MoveCalls().RenameNoReplace(from.c_str(), to.c_str()) == 0)
        return {};
    const int err = errno;
    if (err != EINVAL && err != ENOSYS)
        return failedStep(err);
    return linkThenUnlink(from, to);
}

bool nameTaken(const std::string& name)
{
    struct stat st;
    return MoveCalls().Lstat(name.c_str(), &st) == 0;
}

// A new spelling of the same entry (case only, on a file system that ignores case): the
// target name "exists" only because it finds the source. Going by way of a free temporary
// name makes the new spelling stick, and no step can replace anything.
TMoveResult renameSameEntry(const std::string& from, const std::string& to, TMoveResult result)
{
    const std::string temporary = FreeTemporaryName(from);
    const TStep away = moveNoReplace(from, temporary);
    if (!away.ok()) {
        result.Error = away.error;
        result.BothNames = away.bothNames;
        return result;
    }
    const TStep there = moveNoReplace(temporary, to);
    if (there.ok())
        return result;
    result.Error = there.error;
    if (there.bothNames || !moveNoReplace(temporary, from).ok())
        result.Temporary = temporary;
    return result;
}

bool bareName(const char* name)
{
    if (name[0] == 0 || (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))))
        return false;
    return std::strchr(name, '/') == nullptr;
}

} // namespace

std::string FreeTemporaryName(std::string_view from,
                              const std::function<bool(std::string_view)>& taken)
{
    static unsigned counter = 0;
    for (;;) {
        const std::string head =
            "quorvix-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + "-";
        std::string name(head);
        name += from.substr(0, utf8::prefixLength(from, 0, maxName - head.size()));
        if (!nameTaken(name) && !(taken && taken(name)))
            return name;
    }
}

namespace {

// What a no-replace rename refused with err leaves: the reason, or the move made another way
// (no such rename on this file system, or a new spelling of the same entry).
TMoveResult afterRefusal(int err, std::string_view from, std::string_view to)
{
    TMoveResult result{ERROR_SUCCESS, from, to, {}, false};
    const auto refused = [&](DWORD code) {
        result.Error = code;
        return result;
    };
    const TMoveCalls& calls = MoveCalls();
    if (err == EINVAL || err == ENOSYS) {
        // No no-replace rename here: the source must exist before the fallback links it.
        struct stat st;
        if (calls.Lstat(from.data(), &st) != 0)
            return refused(ErrorCodeFromErrno(errno));
        if (result.From == result.To)
            return result;
        const TStep step = linkThenUnlink(std::string(from), std::string(to));
        result.BothNames = step.bothNames;
        return refused(step.error);
    }
    if (err != EEXIST)
        return refused(ErrorCodeFromErrno(err));
    // The target name is taken: by the source itself (the same name, or a new spelling of it on
    // a file system that ignores case), else by another file, which is kept.
    if (result.From == result.To)
        return result;
    struct stat fromStat, toStat;
    if (calls.Lstat(from.data(), &fromStat) == 0 && calls.Lstat(to.data(), &toStat) == 0 &&
        sameFile(fromStat, toStat) && !ListsEntry(AT_FDCWD, to.data()))
        return renameSameEntry(std::string(from), std::string(to), result);
    return refused(ERROR_ALREADY_EXISTS);
}

} // namespace

TMoveResult MoveEntry(const char* from, const char* to)
{
    // A "/" would move the file into another folder.
    if (!bareName(from) || !bareName(to))
        return TMoveResult{ERROR_INVALID_NAME, from, to, {}, false};
    // Left as it is when the kernel makes the move.
    TMoveResult result{ERROR_SUCCESS, from, to, {}, false};
    TBareMoves().Move(from, to, result);
    return result;
}

TBareMoves::TBareMoves()
{
    const auto* const rename =
        MoveCalls().RenameNoReplace.target<int (*)(const char*, const char*)>();
    system_ = rename && *rename == &renameNoReplace;
}

DWORD TBareMoves::moveOtherwise(std::string_view from, std::string_view to,
                                TMoveResult& failed) const
{
    // The entries are looked at only once the kernel has refused the move, to tell why.
    if (!system_ && MoveCalls().RenameNoReplace(from.data(), to.data()) == 0)
        return ERROR_SUCCESS;
    failed = afterRefusal(errno, from, to);
    return failed.Error;
}
