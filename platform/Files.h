#pragma once
// File services in the shape the window classes call them: moving a file, opening one
// exclusively, its time stamps, and the reason of the last failure with its text.

#include <string>

#include "platform/ErrorText.h"
#include "platform/LastError.h"
#include "platform/Win32Types.h"

// Renames a file of the current folder; both names are bare entry names. Never replaces an
// existing file (ERROR_ALREADY_EXISTS). The std::string form also sees a NUL inside a name.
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
