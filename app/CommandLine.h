#pragma once
// What the command line asks of the program: a window in a folder, a help or version text, or
// nothing because it was not understood. Read before Qt starts, so "--help" and "--version"
// answer in a terminal without any display.
//
// Each of our options is a row of one table, which also writes the help text: an option that
// works on a folder of its own (an optional FOLDER after it) is one more row and one more
// action that main() carries out.
//
// Qt's own options ("-style fusion", "-platform xcb", "--reverse", ...) pass through to Qt.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/GroupCommand.h"

namespace cmdline {

enum class Action {
    Window,  // the main window, in Folder when one is given
    Help,    // the help text on standard output, exit 0
    Version, // the name and version on standard output, exit 0
    Undo,    // the newest rename in Folder (or the current folder) undone, exit 0 or 1
    History, // the renames recorded for Folder (or the current folder)
    Group,   // the Group page's run in Folder (or the current folder), exit 0 or 1
    Usage,   // not understood: Error and the usage line on standard error, exit 2
};

struct Request {
    Action action = Action::Window;
    std::optional<std::string> folder; // none: the folder the program was started in
    std::string error;                 // why it was not understood (Usage only)
    bool styleGiven = false;           // the user named a Qt style ("-style NAME")
    std::string platform;              // the Qt platform the user named ("-platform NAME")
    GroupOptions group;                // --group's settings
    bool groupUsage = false;           // an error of --group's: its own usage line goes with it
};

// One of our options.
struct Option {
    const char* name;      // "--help"
    const char* shortName; // "-h", or nullptr
    Action action;
    bool takesFolder; // an optional FOLDER may go with it
    const char* help; // one line of the help text
};

const std::vector<Option>& options();

// args: the arguments without the program's name.
Request parse(const std::vector<std::string>& args);

// "Usage: quorvix [OPTION] [FOLDER]"
std::string usageLine();
std::string helpText();
std::string versionText();

// Answers a request that is not a window: writes its text and gives the exit code. For a
// window in a folder, makes the folder the current directory, as if the program had been
// started there; a folder that cannot be entered is reported like a wrong command line.
// A file given in place of the folder (as the desktop's menu entry hands one over) starts the
// window in the file's folder, and its name goes to *entry, the entry the window makes current.
// Nothing (no exit code) means: go on and show the window.
std::optional<int> carryOut(const Request& request, std::ostream& out, std::ostream& err,
                            std::string* entry = nullptr);

} // namespace cmdline
