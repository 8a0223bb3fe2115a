#pragma once
// The shell's "open": a document with its program, an address in the browser or mail program.

#include <string>

#include "platform/Win32Types.h"

// Starts the desktop's handler with file as its one argument, not through a shell, and does
// not wait for it; its result is not examined. Only the verb "open" (or none) does anything,
// and an empty name opens nothing. params and show are not used; dir, when not empty, is the
// handler's working folder.
void ShellExecuteA(void* window, const char* verb, const char* file, const char* params,
                   const char* dir, int show);

// The handler program, "xdg-open" at start, looked up on PATH unless it holds a "/".
void SetShellOpenProgram(const std::string& program);
