#pragma once
// What a HANDLE of ours stands for: an open descriptor and the access it was opened with.

#include "platform/Win32Types.h"

struct OpenFile {
    int fd;
    DWORD access;
};

// The open file behind a live handle of ours; null (and ERROR_INVALID_HANDLE) for anything
// else, a closed handle included.
const OpenFile* OpenFileOf(HANDLE handle);
