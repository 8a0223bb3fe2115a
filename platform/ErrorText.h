#pragma once
// The system's English text for an error code, as the open-failure message shows it.

#include <string>

#include "platform/Win32Types.h"

// Only FORMAT_MESSAGE_FROM_SYSTEM is served; the language is always English. With
// FORMAT_MESSAGE_ALLOCATE_BUFFER, buffer is really a char** that receives a buffer the caller
// frees with LocalFree; otherwise the text is copied into buffer, which holds size chars.
// Returns the text's length, or 0 when there is no text for the code (buffer then null).
DWORD FormatMessageA(DWORD flags, const void* source, DWORD messageId, DWORD languageId,
                     char* buffer, DWORD size, void* args);
void* LocalFree(void* memory);

// The same text as FormatMessageA gives, line break included; empty when there is none.
std::string SystemErrorText(DWORD code);
// The same text without its line break, as a line of a box or of the terminal shows it.
std::string SystemErrorLine(DWORD code);
