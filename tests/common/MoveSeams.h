#pragma once
// The move's system calls with one of them failing as a file system would make it fail; every
// other call still works on the real folder.

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <string>

#include "platform/MoveCalls.h"

// The system's calls with some of them changed.
inline TMoveCalls ChangedMoveCalls(const std::function<void(TMoveCalls&)>& change)
{
    TMoveCalls calls = SystemMoveCalls();
    change(calls);
    return calls;
}

// A two-name call that fails with err whenever when(from, to) holds.
inline std::function<int(const char*, const char*)>
FailingWhen(int err, std::function<bool(const std::string&, const std::string&)> when,
            std::function<int(const char*, const char*)> otherwise)
{
    return [=](const char* from, const char* to) {
        if (when(from, to)) {
            errno = err;
            return -1;
        }
        return otherwise(from, to);
    };
}

inline std::function<int(const char*, const char*)> AlwaysFailing(int err)
{
    return [err](const char*, const char*) {
        errno = err;
        return -1;
    };
}

// How a file system that ignores case finds a name: the exact entry, else one that differs
// only in the case of its ASCII letters.
inline int CaseFoldingLstat(const char* name, struct stat* st)
{
    if (::lstat(name, st) == 0)
        return 0;
    int found = -1;
    if (DIR* dir = ::opendir(".")) {
        while (dirent* e = ::readdir(dir))
            if (::strcasecmp(e->d_name, name) == 0) {
                found = ::lstat(e->d_name, st);
                break;
            }
        ::closedir(dir);
    }
    if (found != 0)
        errno = ENOENT;
    return found;
}

// A no-replace rename where the file system ignores case: a name that finds an entry in
// another case is taken.
inline int CaseFoldingRenameNoReplace(const char* from, const char* to)
{
    struct stat st;
    if (CaseFoldingLstat(to, &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return SystemMoveCalls().RenameNoReplace(from, to);
}

// Whether a name is one of the temporary names a case-only rename goes by.
inline bool IsTemporaryName(const std::string& name)
{
    return name.rfind("quorvix-", 0) == 0;
}
