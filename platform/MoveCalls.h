#pragma once
// The system calls a move is made of, in one place, so that a test can make one of them fail
// the way a file system would (no no-replace rename, no hard links, a step refused halfway)
// while every other step still works on the real folder.

#include <sys/stat.h>

#include <functional>

struct TMoveCalls {
    // renameat2 with RENAME_NOREPLACE, both names in the current folder.
    std::function<int(const char* from, const char* to)> RenameNoReplace;
    std::function<int(const char* from, const char* to)> Link;
    std::function<int(const char* name)> Unlink;
    // How the folder finds a name; on a file system that ignores case, "README" finds "readme".
    std::function<int(const char* name, struct stat* st)> Lstat;
};

// The calls every move makes; at first the system's own.
TMoveCalls& MoveCalls();
// The system's own calls, for a test that puts its calls in front of them.
const TMoveCalls& SystemMoveCalls();

// Puts other calls in place for as long as it lives, then the earlier ones back.
class TMoveCallsScope {
public:
    explicit TMoveCallsScope(TMoveCalls calls) : saved_(MoveCalls())
    {
        MoveCalls() = std::move(calls);
    }
    ~TMoveCallsScope() { MoveCalls() = saved_; }
    TMoveCallsScope(const TMoveCallsScope&) = delete;
    TMoveCallsScope& operator=(const TMoveCallsScope&) = delete;

private:
    TMoveCalls saved_;
};
