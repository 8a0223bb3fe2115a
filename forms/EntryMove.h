#pragma once
// One move of a listed file, made the same way by both rename pages: from the entry's exact
// name on disk to the new name, with the reason and the file's whereabouts when it fails.

#include <string>
#include <string_view>

#include "platform/Win32Types.h"

struct TEntryMove {
    bool Moved = false;
    // The reason of a failure as a system error code.
    DWORD Error = 0;
    // What the entry shows afterwards: the name the file has now on disk; empty after a move
    // that gave the file exactly the new name without its trailing dots and spaces.
    std::string NameOnDisk;
    // Why the move failed: the system's text with its line break, or the program's own.
    std::string Reason;
    // Where the file is when a failure left it somewhere unexpected, as a bracketed remark
    // with a leading blank; empty otherwise.
    std::string Whereabouts;
};

// source is the entry's text, which is the file's exact name in the current folder.
TEntryMove MoveListedFile(const std::string& source, const std::string& newName);

// Whether MoveListedFile takes the names as they are, with nothing to tell: such a move is
// first tried with the kernel's one move alone (TryMoveAsPlanned).
bool ListedMoveFits(std::string_view source, std::string_view newName);

// What the move of an entry whose file is no longer there reports, without looking.
TEntryMove VanishedEntry(const std::string& source);
