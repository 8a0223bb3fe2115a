#pragma once
// File services: moving an entry, opening a file exclusively, its time stamps, and the reason
// of the last failure with its text.

#include <fcntl.h>
#include <stdio.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/ErrorText.h"
#include "platform/LastError.h"
#include "platform/Win32Types.h"

// What one move did, so that a report can say where the file is now.
struct TMoveResult {
    DWORD Error = ERROR_SUCCESS; // ERROR_SUCCESS once the file has its new name
    std::string_view From;       // the names the move was given
    std::string_view To;
    // A case-only rename went by way of this temporary name and could not move the file back.
    std::string Temporary;
    // A link gave the file its new name, and then neither name could be removed.
    bool BothNames = false;
    bool Moved() const { return Error == ERROR_SUCCESS; }
    // The name the file has now: the new name after a move; after a failure its old name, or
    // the temporary name it was left at.
    std::string_view NameOnDisk() const
    {
        return Moved() ? To : Temporary.empty() ? From : std::string_view(Temporary);
    }
};

// Moves an entry of the current folder from one exact name to another, both bare names (a
// name holding "/" is refused with ERROR_INVALID_NAME). Never replaces an existing file
// (ERROR_ALREADY_EXISTS); a new spelling of the same entry, where the file system ignores
// case, goes by way of a free temporary name. Where the file system has no no-replace rename,
// a link and an unlink make the move; where it has no hard links either, the move cannot be
// made (ERROR_NOT_SUPPORTED). The common case costs the kernel's one move and no copy.
TMoveResult MoveEntry(const char* from, const char* to);
// The moves of one run over names the caller has found bare already (a plan checks every name
// of its run before the first move), each followed by a NUL, made one after another: MoveEntry
// without its checks of the names. The calls a test may have put in front of the system's are
// looked up once, when the run starts; the common case is then the kernel's one move.
class TBareMoves {
public:
    TBareMoves();
    // ERROR_SUCCESS once the file has its new name. Where the kernel refused the move, failed
    // tells how it ended (a move made another way ends in ERROR_SUCCESS there too).
    DWORD Move(std::string_view from, std::string_view to, TMoveResult& failed) const
    {
        // The kernel's move is called right here: between two of a large run's moves, the
        // processor's caches and branch history hold little of the program.
        if (system_ && ::renameat2(AT_FDCWD, from.data(), AT_FDCWD, to.data(), RENAME_NOREPLACE) ==
                           0) [[likely]]
            return ERROR_SUCCESS;
        return moveOtherwise(from, to, failed);
    }

private:
    // After the kernel refused (errno tells why), or through the calls a test put in place.
    DWORD moveOtherwise(std::string_view from, std::string_view to, TMoveResult& failed) const;

    bool system_ = false;
};

// A name the file list shows (no leading dot), free in the current folder and not one that
// taken tells, keeping as much of from as fits: a file left there after a failure can be
// found and renamed again.
std::string FreeTemporaryName(std::string_view from,
                              const std::function<bool(std::string_view)>& taken = {});

// Opens an existing file (OPEN_EXISTING only). Share mode 0 makes the handle exclusive; see
// FileHandles.cpp for how far that reaches. A folder, or a read-only file asked for
// GENERIC_WRITE, is refused with ERROR_ACCESS_DENIED.
HANDLE CreateFileA(const char* name, DWORD access, DWORD share, void* security, DWORD disposition,
                   DWORD attributes, HANDLE templ);
BOOL CloseHandle(HANDLE handle);

// Any of the times may be null. There is no settable creation time: SetFileTime ignores it
// and sets the last access and last write times; a handle needs GENERIC_WRITE for it.
BOOL GetFileTime(HANDLE handle, FILETIME* creation, FILETIME* access, FILETIME* lastWrite);
BOOL SetFileTime(HANDLE handle, const FILETIME* creation, const FILETIME* access,
                 const FILETIME* lastWrite);
