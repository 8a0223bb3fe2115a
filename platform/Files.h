#pragma once
// File services in the shape the window classes call them: moving a file, opening one
// exclusively, its time stamps, and the reason of the last failure with its text.

#include <string>
#include <string_view>

#include "platform/ErrorText.h"
#include "platform/LastError.h"
#include "platform/Win32Types.h"

// What one move did, so that a report can say where the file is now.
struct TMoveResult {
    DWORD Error = ERROR_SUCCESS; // ERROR_SUCCESS once the file has its new name
    // The name the file has now: after a move the new name as it stands on disk; after a
    // failure its old name, or the temporary name it was left at.
    std::string NameOnDisk;
    // A case-only rename went by way of a temporary name and could not move the file back.
    bool LeftAtTemporary = false;
    // A link gave the file its new name, and then neither name could be removed.
    bool BothNames = false;
    bool Moved() const { return Error == ERROR_SUCCESS; }
};

// Renames a file of the current folder; both names are bare entry names. The old name is the
// entry's exact name; the new one loses a trailing run of dots and spaces, and one holding a
// control character is refused (ERROR_INVALID_NAME). Never replaces an existing file
// (ERROR_ALREADY_EXISTS). Where the file system has no hard links to fall back on when it has
// no no-replace rename either, the move cannot be made (ERROR_NOT_SUPPORTED).
TMoveResult MoveEntry(const std::string& existing, const std::string& newName);
// MoveEntry for a caller that holds the new name as it goes to disk (without its trailing
// dots and spaces): a move that gave the file exactly that name leaves NameOnDisk empty, so
// a run of many moves copies no name on success.
TMoveResult MoveEntryAsPlanned(const std::string& existing, const std::string& newName);
// Whether MoveEntry takes the two names as they are (it refuses the others with
// ERROR_INVALID_NAME); newName as given, with any trailing dots and spaces.
bool MoveNamesFit(std::string_view existing, std::string_view newName);
// The common case of MoveEntryAsPlanned alone, for names MoveNamesFit took and newName as it
// goes to disk: the kernel's one no-replace move, true once the file has the new name. When
// the kernel refuses, nothing has changed: MoveEntryAsPlanned then moves the file another
// way or tells why. A run of many moves thus builds no result for a move that took place.
bool TryMoveAsPlanned(const char* existing, const char* newName);
// The move itself, of one exact name of the current folder to another exact name (an undo
// gives a file back the name it had, whatever it ends in): never replaces a file, a new
// spelling of the same entry goes by way of a free temporary name.
TMoveResult MoveExactEntry(const std::string& from, const std::string& to);

// MoveEntry with the reason in GetLastError. The std::string form also sees a NUL in a name.
BOOL MoveFileA(const char* existing, const char* newName);
BOOL MoveFileA(const std::string& existing, const std::string& newName);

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
