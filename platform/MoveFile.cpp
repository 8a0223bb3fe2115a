#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/NameResolve.h"

// The move never replaces a file that is already there: every step below is a move or a link
// that the kernel refuses when the target name is taken, never a plain rename(2).

namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the folder lists an entry spelled exactly so. On a file system that ignores case,
// "README" finds the entry "readme" without being an entry of its own.
bool listsEntry(const std::string& name)
{
    DIR* dir = opendir(".");
    if (!dir)
        return true; // when in doubt the target counts as another file and is kept
    bool found = false;
    while (dirent* e = readdir(dir))
        if (name == e->d_name) {
            found = true;
            break;
        }
    closedir(dir);
    return found;
}

bool linkUnsupported(int err)
{
    return err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EXDEV || err == EMLINK;
}

// Where a file system has no no-replace rename, a link fails on a taken name just the same.
BOOL linkThenUnlink(const std::string& from, const std::string& to, int renameErr)
{
    if (link(from.c_str(), to.c_str()) != 0)
        return FailWithErrno(linkUnsupported(errno) ? renameErr : errno);
    if (unlink(from.c_str()) != 0) {
        int err = errno;
        unlink(to.c_str());
        return FailWithErrno(err);
    }
    return TRUE;
}

BOOL moveNoReplace(const std::string& from, const std::string& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return TRUE;
    int err = errno;
    if (err != EINVAL && err != ENOSYS)
        return FailWithErrno(err);
    return linkThenUnlink(from, to, err);
}

std::string freeTemporaryName()
{
    static unsigned counter = 0;
    for (;;) {
        std::string name =
            ".~quorvix-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
        struct stat st;
        if (lstat(name.c_str(), &st) != 0)
            return name;
    }
}

// A new spelling of the same entry (case only, on a file system that ignores case): the
// target name "exists" only because it finds the source. Going by way of a free temporary
// name makes the new spelling stick, and no step can replace anything.
BOOL renameSameEntry(const std::string& from, const std::string& to)
{
    std::string temporary = freeTemporaryName();
    if (!moveNoReplace(from, temporary))
        return FALSE;
    if (moveNoReplace(temporary, to))
        return TRUE;
    DWORD code = GetLastError();
    moveNoReplace(temporary, from);
    return FailWith(code);
}

} // namespace

BOOL MoveFileA(const char* existing, const char* newName)
{
    if (!existing || !newName)
        return FailWith(ERROR_INVALID_PARAMETER);
    return MoveFileA(std::string(existing), std::string(newName));
}

BOOL MoveFileA(const std::string& existing, const std::string& newName)
{
    // Names are bare entry names: a "/" would move the file into another folder.
    if (!IsBareEntryName(existing))
        return FailWith(ERROR_INVALID_NAME);
    const std::string to = NewEntryName(newName);
    if (!IsBareEntryName(to))
        return FailWith(ERROR_INVALID_NAME);
    // The common case costs the kernel's one move: the entries are looked at only once it has
    // refused, to tell why.
    if (renameat2(AT_FDCWD, existing.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return TRUE;
    int err = errno;
    std::string from = existing;
    if (err == ENOENT) {
        from = ExistingEntryName(existing);
        if (from == existing || !IsBareEntryName(from))
            return FailWithErrno(err);
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return TRUE;
        err = errno;
    }
    if (err == EINVAL || err == ENOSYS) {
        // No no-replace rename here: the source must exist before the fallback links it.
        struct stat st;
        if (lstat(from.c_str(), &st) != 0)
            return FailWithErrno(errno);
        if (from == to)
            return TRUE;
        return linkThenUnlink(from, to, err);
    }
    if (err != EEXIST)
        return FailWithErrno(err);
    // The target name is taken: by the source itself (the same name, or a new spelling of it on
    // a file system that ignores case), else by another file, which is kept.
    if (from == to)
        return TRUE;
    struct stat fromStat, toStat;
    if (lstat(from.c_str(), &fromStat) == 0 && lstat(to.c_str(), &toStat) == 0 &&
        sameFile(fromStat, toStat) && !listsEntry(to))
        return renameSameEntry(from, to);
    return FailWithErrno(EEXIST);
}
