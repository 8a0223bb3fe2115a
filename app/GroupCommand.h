#pragma once
// "--group [OPTION...] [FOLDER]": the Group page's run from a terminal. Every file the list
// would show in FOLDER with the masks, all selected, renamed by the plan the page would make
// with the same settings, recorded in the journal like the window's runs.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace cmdline {

// The page's settings as the options give them.
struct GroupOptions {
    std::string mask = "*.*";
    std::string prefix;
    bool keepName = true; // --no-stem: the keep box unticked
    bool suffixGiven = false;
    std::string suffix;
    std::string start = "1"; // digits, at most five
    int zeros = 0;           // the number's length with leading zeros; 0: none
    std::string numberSuffix;
    std::optional<std::string> ext; // one new extension for every file
    bool onlyExt = false;           // the name stays: "Change FileName" unticked
    bool dryRun = false;
};

// One option of --group.
struct GroupOption {
    const char* name;
    const char* value; // what its value is called in the help, or nullptr for a flag
    const char* help;
};

const std::vector<GroupOption>& groupOptions();

// The usage line of --group.
std::string groupUsageLine();

// Reads the option at args[i] into options when it is one of --group's, with its value (the
// next argument, or after "="); i then stands on the last argument taken. Nothing when the
// argument is no option of --group; an empty text when it was read; otherwise why not.
std::optional<std::string> readGroupOption(const std::vector<std::string>& args, std::size_t& i,
                                           GroupOptions& options);

// What the page's checks say of the settings as a whole, or empty when they pass.
std::string checkGroupOptions(const GroupOptions& options);

// Renames (or with --dry-run only plans) in folder; prints one line per file whose name
// changes, refused ones on err. 0 when every file moved (or would), 1 when any was refused.
int runGroup(const std::string& folder, const GroupOptions& options, std::ostream& out,
             std::ostream& err);

} // namespace cmdline
