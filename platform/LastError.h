#pragma once
// The reason of the last failed service call, per thread, as a Windows error code.

#include "platform/Win32Types.h"

DWORD GetLastError();
void SetLastError(DWORD code);

// The code for a system error number, and the error number behind a code (-1 when the code
// comes from no error number).
DWORD ErrorCodeFromErrno(int err);
int ErrnoFromErrorCode(DWORD code);
