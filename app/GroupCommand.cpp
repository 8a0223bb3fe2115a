#include "app/GroupCommand.h"

#include <algorithm>
#include <string_view>

namespace cmdline {

namespace {

bool allDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The option's value: after "=" in the argument itself, else the next argument as it stands
// (a text may start with a dash, or be empty).
std::optional<std::string> valueOf(const std::vector<std::string>& args, std::size_t& i,
                                   std::size_t eq)
{
    if (eq != std::string::npos)
        return args[i].substr(eq + 1);
    if (i + 1 >= args.size())
        return std::nullopt;
    return args[++i];
}

} // namespace

const std::vector<GroupOption>& groupOptions()
{
    static const std::vector<GroupOption> table = {
        {"--mask", "MASKS", "the files the list would show with these masks (default \"*.*\")"},
        {"--prefix", "TEXT", "text before the old name (or the number)"},
        {"--no-stem", nullptr, "leave the old name out (the keep box unticked)"},
        {"--suffix", "TEXT", "text after the old name (not with --no-stem)"},
        {"--start", "N", "the first number (default 1; digits only, at most five)"},
        {"--zeros", "LENGTH", "pad the number with zeros to LENGTH digits, 1 to 5"},
        {"--number-suffix", "TEXT", "text after the number"},
        {"--ext", "TEXT", "one new extension for every file (\"\" drops the extension)"},
        {"--only-ext", nullptr, "change the extension alone (needs --ext)"},
        {"--dry-run", nullptr, "print the plan and move nothing"},
    };
    return table;
}

std::string groupUsageLine()
{
    return "Usage: quorvix --group [OPTION...] [FOLDER]";
}

std::optional<std::string> readGroupOption(const std::vector<std::string>& args, std::size_t& i,
                                           GroupOptions& options)
{
    const std::string& arg = args[i];
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    const auto option = std::find_if(groupOptions().begin(), groupOptions().end(),
                                     [&](const GroupOption& o) { return name == o.name; });
    if (option == groupOptions().end())
        return std::nullopt;
    if (!option->value) {
        if (eq != std::string::npos)
            return "option '" + name + "' takes no value";
        if (name == "--no-stem")
            options.keepName = false;
        else if (name == "--only-ext")
            options.onlyExt = true;
        else
            options.dryRun = true;
        return std::string();
    }
    const std::optional<std::string> value = valueOf(args, i, eq);
    if (!value)
        return "option '" + name + "' needs a value";
    if (name == "--mask") {
        options.mask = *value;
    } else if (name == "--prefix") {
        options.prefix = *value;
    } else if (name == "--suffix") {
        options.suffix = *value;
        options.suffixGiven = true;
    } else if (name == "--number-suffix") {
        options.numberSuffix = *value;
    } else if (name == "--ext") {
        options.ext = *value;
    } else if (name == "--start") {
        if (!allDigits(*value) || value->size() > 5)
            return "the first number must be one to five digits: '" + *value + "'";
        options.start = *value;
    } else {
        if (!allDigits(*value))
            return "the length must be a number: '" + *value + "'";
        // The page's field holds one digit; a longer number is out of range as well.
        options.zeros = value->size() > 1 ? 0 : *value == "0" ? 0 : (*value)[0] - '0';
        if (options.zeros < 1 || options.zeros > 5)
            return std::string("Seq. Number Length out of Range!");
    }
    return std::string();
}

std::string checkGroupOptions(const GroupOptions& options)
{
    if (options.onlyExt && !options.ext)
        return "No Change Filename and/or File Extension!";
    if (options.suffixGiven && !options.keepName)
        return "--suffix goes after the old name, which --no-stem leaves out";
    return {};
}

} // namespace cmdline

namespace cmdline {

int runGroup(const std::string&, const GroupOptions&, std::ostream&, std::ostream& err)
{
    err << "quorvix: --group is not ready\n";
    return 1;
}

} // namespace cmdline
