#pragma once
// The rename journal from the terminal: "--undo [FOLDER]" and "--history [FOLDER]". The same
// journal and the same undo as the window's pop-up entry.

#include <ostream>
#include <string>

namespace cmdline {

// Undoes the newest rename in folder that is not undone yet, one line per move back. 0 when
// files went back and none was refused; 1 when one could not, or nothing went back; 2 when
// the journal is not its user's own, or holds run files it did not write (each is named).
int undoLastRename(const std::string& folder, std::ostream& out, std::ostream& err);

// The renames recorded for folder, newest first: time, folder, moves, and whether undone. 2
// where the journal cannot be trusted, as for the undo.
int showHistory(const std::string& folder, std::ostream& out, std::ostream& err);

} // namespace cmdline

namespace cmdline {

// A name as the terminal lines of --undo write it; --group writes its names the same way.
std::string TerminalName(const std::string& name);

} // namespace cmdline
