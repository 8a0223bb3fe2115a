#pragma once
// For the services themselves: record the reason of a failure and give FALSE, so a failing
// path reads as one line.

#include "platform/Win32Types.h"

BOOL FailWithErrno(int err);
BOOL FailWith(DWORD code);
