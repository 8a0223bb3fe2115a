#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Folder.h"
#include "platform/MoveCalls.h"
#include "platform/NameResolve.h"
#include "platform/Utf8.h"

// The move never replaces a file that is already there: every step below is a move or a link
// that the kernel refuses when the target name is taken, never a plain rename(2).

TMoveCalls& MoveCalls()
{
    static TMoveCalls calls = SystemMoveCalls();
    return calls;
}

const TMoveCalls& SystemMoveCalls()
{
    static const TMoveCalls calls{
        .RenameNoReplace =
            [](const char* from, const char* to) {
                return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
            },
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

// A name the file list shows (no leading dot), so a file left there after a failure can be
// found and renamed again; it keeps as much of the old name as fits, whole characters only.
std::string freeTemporaryName(const std::string& from)
{
    static unsigned counter = 0;
    for (;;) {
        const std::string head =
            "quorvix-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + "-";
        std::string name =
            head + from.substr(0, utf8::prefixLength(from, 0, maxName - head.size()));
        if (!nameTaken(name))
            return name;
    }
}

// A new spelling of the same entry (case only, on a file system that ignores case): the
// target name "exists" only because it finds the source. Going by way of a free temporary
// name makes the new spelling stick, and no step can replace anything.
TMoveResult renameSameEntry(const std::string& from, const std::string& to)
{
    const std::string temporary = freeTemporaryName(from);
    const TStep away = moveNoReplace(from, temporary);
    if (!away.ok())
        return TMoveResult{away.error, from, false, away.bothNames};
    const TStep there = moveNoReplace(temporary, to);
    if (there.ok())
        return TMoveResult{ERROR_SUCCESS, to, false, false};
    if (!there.bothNames && moveNoReplace(temporary, from).ok())
        return TMoveResult{there.error, from, false, false};
    return TMoveResult{there.error, temporary, true, false};
}

} // namespace

namespace {

TMoveResult moveExact(const std::string& existing, const std::string& to, bool nameWhenAsked);

TMoveResult moveEntry(const std::string& existing, const std::string& newName, bool nameWhenAsked)
{
    const auto refused = [&](DWORD code) { return TMoveResult{code, existing, false, false}; };
    // Names are bare entry names: a "/" would move the file into another folder. The old name
    // is taken exactly as it stands in the folder, since "notes" and "notes." are two files
    // here; a new name never keeps a trailing run of dots and spaces.
    if (!MoveNamesFit(existing, newName))
        return refused(ERROR_INVALID_NAME);
    // Most names end in neither, and need no copy.
    const bool trims = !newName.empty() && (newName.back() == '.' || newName.back() == ' ');
    return moveExact(existing, trims ? NewEntryName(newName) : newName, nameWhenAsked);
}

TMoveResult moveExact(const std::string& existing, const std::string& to, bool nameWhenAsked)
{
    const auto refused = [&](DWORD code) { return TMoveResult{code, existing, false, false}; };
    // The common case costs the kernel's one move: the entries are looked at only once it has
    // refused, to tell why.
    const auto moved = [&] {
        return TMoveResult{ERROR_SUCCESS, nameWhenAsked ? to : std::string(), false, false};
    };
    const TMoveCalls& calls = MoveCalls();
    if (calls.RenameNoReplace(existing.c_str(), to.c_str()) == 0)
        return moved();
    const int err = errno;
    if (err == EINVAL || err == ENOSYS) {
        // No no-replace rename here: the source must exist before the fallback links it.
        struct stat st;
        if (calls.Lstat(existing.c_str(), &st) != 0)
            return refused(ErrorCodeFromErrno(errno));
        if (existing == to)
            return moved();
        const TStep step = linkThenUnlink(existing, to);
        if (!step.ok())
            return TMoveResult{step.error, existing, false, step.bothNames};
        return moved();
    }
    if (err != EEXIST)
        return refused(ErrorCodeFromErrno(err));
    // The target name is taken: by the source itself (the same name, or a new spelling of it on
    // a file system that ignores case), else by another file, which is kept.
    if (existing == to)
        return moved();
    struct stat fromStat, toStat;
    if (calls.Lstat(existing.c_str(), &fromStat) == 0 && calls.Lstat(to.c_str(), &toStat) == 0 &&
        sameFile(fromStat, toStat) && !ListsEntry(AT_FDCWD, to))
        return renameSameEntry(existing, to);
    return refused(ERROR_ALREADY_EXISTS);
}

} // namespace

bool MoveNamesFit(std::string_view existing, std::string_view newName)
{
    // The new name as it goes to disk: a "/" in it stays there, so the trimmed name is refused
    // as NewEntryName's would be.
    for (const char c : newName)
        if (c > 0 && c < 32)
            return false;
    return IsBareEntryName(existing) && IsBareEntryName(WithoutTrailingDotsAndSpaces(newName));
}

bool TryMoveAsPlanned(const char* existing, const char* newName)
{
    return MoveCalls().RenameNoReplace(existing, newName) == 0;
}

TMoveResult MoveEntry(const std::string& existing, const std::string& newName)
{
    return moveEntry(existing, newName, true);
}

TMoveResult MoveEntryAsPlanned(const std::string& existing, const std::string& newName)
{
    return moveEntry(existing, newName, false);
}

TMoveResult MoveExactEntry(const std::string& existing, const std::string& to)
{
    return moveExact(existing, to, true);
}

BOOL MoveFileA(const char* existing, const char* newName)
{
    if (!existing || !newName)
        return FailWith(ERROR_INVALID_PARAMETER);
    return MoveFileA(std::string(existing), std::string(newName));
}

BOOL MoveFileA(const std::string& existing, const std::string& newName)
{
    const TMoveResult result = MoveEntry(existing, newName);
    return result.Moved() ? TRUE : FailWith(result.Error);
}
