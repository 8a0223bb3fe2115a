/*
 * Turns the argument list into one Request and then acts on it. parse() reads the arguments once,
 * from left to right, and stops at the first mistake, which comes back as a Usage request and not
 * as output. carryOut() takes the Request and either writes the answer itself, hands the work to
 * the group and journal commands, or gives no exit code so that the window opens. The options()
 * table serves recognition, the folder rule and the help text alike. Starting in a folder changes
 * the current directory of the whole process, so relative paths resolved afterwards begin there.
 */
#include "app/CommandLine.h"

#include "app/JournalCommands.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/Folder.h"
#include "platform/Translate.h"

#ifndef QUORVIX_VERSION
#error "QUORVIX_VERSION names the program's version"
#endif

namespace cmdline {

namespace {

constexpr const char* programName = "quorvix";

// A text of the command line in the user's language, with its value put in.
std::string withValue(const std::string& text, std::string_view value)
{
    return l10n::arg(text, {value});
}

// One line of the help: the option's names and value padded to one column, counted in
// characters (a translated value may hold letters of more than one byte), then its help.
std::string optionLine(const std::string& names, std::size_t column, const char* help)
{
    std::size_t width = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are left out: "é" is the two bytes
    // C3 A9 and adds one to the width.
    for (const unsigned char c : names)
        width += (c & 0xC0) != 0x80;
    // "-h, --help" is 10 characters, so column 24 gives it 14 spaces. Names that fill the column
    // or run past it still get one space, which also keeps the subtraction from wrapping below
    // zero.
    return "  " + names + std::string(width < column ? column - width : 1, ' ') +
           l10n::translate("cmdline", help) + "\n";
}

// Qt's own options, which QApplication takes off the command line when it starts.
struct QtOption {
    std::string_view name; // without its dashes
    // Decides whether parse() also skips the argument after this one.
    bool takesValue;
};

constexpr QtOption qtOptions[] = {
    {"style", true},
    {"stylesheet", true},
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"title", true},
    {"visual", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

const QtOption* findQtOption(std::string_view name)
{
    for (const QtOption& o : qtOptions)
        if (o.name == name)
            return &o;
    return nullptr;
}

// Compares with the dashes included. The null test on shortName has to come first, since a
// string_view cannot be compared with a null pointer.
const Option* findOption(std::string_view arg)
{
    for (const Option& o : options())
        if (arg == o.name || (o.shortName && arg == o.shortName))
            return &o;
    return nullptr;
}

// Starts from a fresh Request, so a folder, style or group setting read before the mistake does
// not reach the caller.
Request usage(std::string error)
{
    Request r;
    r.action = Action::Usage;
    r.error = std::move(error);
    return r;
}

// Which of our actions works on the positional FOLDER.
bool takesFolder(Action a)
{
    // Window is the default and has no row in options(), so the loop below would answer false for
    // it.
    if (a == Action::Window)
        return true;
    for (const Option& o : options())
        if (o.action == a)
            return o.takesFolder;
    return false;
}

} // namespace

const std::vector<Option>& options()
{
    // Built on the first call and never changed, so the pointers findOption() hands out stay
    // valid. QT_TRANSLATE_NOOP only marks the help texts; optionLine() translates them when the
    // help is written.
    static const std::vector<Option> table = {
        {"--help", "-h", Action::Help, false,
         QT_TRANSLATE_NOOP("cmdline", "show this help and exit")},
        {"--version", nullptr, Action::Version, false,
         QT_TRANSLATE_NOOP("cmdline", "show the version and exit")},
        {"--undo", nullptr, Action::Undo, true,
         QT_TRANSLATE_NOOP("cmdline", "undo the last rename in FOLDER")},
        {"--history", nullptr, Action::History, true,
         QT_TRANSLATE_NOOP("cmdline", "list the renames recorded for FOLDER")},
        {"--group", nullptr, Action::Group, true,
         QT_TRANSLATE_NOOP("cmdline", "rename FOLDER's files to a numbered series")},
    };
    return table;
}

Request parse(const std::vector<std::string>& args)
{
    Request r;
    bool actionGiven = false;
    bool onlyFolders = false; // after "--"
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty argument count as folders, and so does everything after "--", a
        // second "--" included.
        const bool isOption = !onlyFolders && arg.size() > 1 && arg[0] == '-';
        if (!isOption) {
            if (r.folder)
                return usage(withValue(
                    l10n::translate("cmdline", "only one folder can be given: '%1'"), arg));
            if (!takesFolder(r.action))
                return usage(withValue(
                    l10n::translate("cmdline", "no folder goes with this option: '%1'"), arg));
            r.folder = arg;
            continue;
        }
        if (arg == "--") {
            onlyFolders = true;
            continue;
        }
        // The group options are known only once --group has been read: "--group --zeros 3" works,
        // while "--zeros 3 --group" ends as an unknown option.
        if (r.action == Action::Group) {
            // No value means the argument is none of --group's and goes on to the general options,
            // so "--group --help" still shows the help. An empty text means it was read, with i
            // already on its value; other text is the error.
            if (const std::optional<std::string> wrong = readGroupOption(args, i, r.group)) {
                if (wrong->empty())
                    continue;
                Request answer = usage(*wrong);
                answer.groupUsage = true;
                return answer;
            }
        }
        const std::size_t eq = arg.find('=');
        // A view into arg without a copy, good for as long as args lives. For "--undo=x" it is
        // "--undo", for "--undo" the whole argument.
        const std::string_view name(arg.data(), eq == std::string::npos ? arg.size() : eq);
        if (const Option* o = findOption(name)) {
            if (eq != std::string::npos)
                return usage(
                    withValue(l10n::translate("cmdline", "option '%1' takes no value"), name));
            // Help and version answer at once, drop what was read so far and leave the rest
            // unread: "--undo --help" shows the help. A mistake further left has already returned,
            // so "--bogus --help" is an error.
            if (o->action == Action::Help || o->action == Action::Version) {
                Request answer;
                answer.action = o->action;
                return answer;
            }
            // The flag is needed besides r.action so that the same option given twice, "--undo
            // --undo", is refused too.
            if (actionGiven)
                return usage(withValue(
                    l10n::translate("cmdline", "only one option can be given: '%1'"), arg));
            if (r.folder && !o->takesFolder)
                return usage(
                    withValue(l10n::translate("cmdline", "no folder goes with option '%1'"), arg));
            r.action = o->action;
            actionGiven = true;
            continue;
        }
        // Qt reads its options with one dash or two.
        std::string_view bare = name.substr(name.starts_with("--") ? 2 : 1);
        if (const QtOption* q = findQtOption(bare)) {
            if (bare == "style")
                r.styleGiven = true;
            // The value must be stepped over here. In "-style fusion photos" the loop would
            // otherwise take "fusion" for the folder and refuse "photos" as a second one.
            if (q->takesValue && eq == std::string::npos) {
                if (i + 1 >= args.size())
                    return usage(
                        withValue(l10n::translate("cmdline", "option '%1' needs a value"), arg));
                ++i;
                if (bare == "platform")
                    r.platform = args[i];
            } else if (bare == "platform" && eq != std::string::npos)
                r.platform = arg.substr(eq + 1);
            continue;
        }
        // Names the option alone, without what followed "=".
        return usage(withValue(l10n::translate("cmdline", "unknown option '%1'"), name));
    }
    // Checked only after the last argument, because the options come in any order and a later one
    // can complete or contradict an earlier one.
    if (r.action == Action::Group) {
        if (const std::string wrong = checkGroupOptions(r.group); !wrong.empty()) {
            Request answer = usage(wrong);
            answer.groupUsage = true;
            return answer;
        }
    }
    return r;
}

std::string usageLine()
{
    return withValue(l10n::translate("cmdline", "Usage: %1 [OPTION] [FOLDER]"), programName);
}

std::string helpText()
{
    std::string text = usageLine() + "\n";
    text += l10n::translate(
        "cmdline",
        "Renames the files of a folder, one by one from the keyboard or as a numbered group.\n"
        "Starts in FOLDER, or in the current folder when none is given; given a file, starts\n"
        "in its folder with that file as the current entry.\n\n");
    for (const Option& o : options()) {
        // Four spaces stand in for "-h, ", so the long names begin in one column whether or not
        // there is a short one.
        std::string names = o.shortName ? std::string(o.shortName) + ", " : "    ";
        names += o.name;
        if (o.takesFolder)
            names += l10n::translate("cmdline", " [FOLDER]");
        text += optionLine(names, 24, o.help);
    }
    text += l10n::translate(
        "cmdline",
        "\n--undo and --history work on the current folder when no FOLDER is given. --undo\n"
        "moves every file of the folder's last rename back, also of one cut off by a crash\n"
        "or made before a restart, and exits with 0 when every file went back, with 1 when\n"
        "one could not or there was nothing to undo.\n");
    // The group command's usage line without its "Usage: ", in whatever words it is.
    const std::string groupUsage = groupUsageLine();
    const std::size_t synopsis = groupUsage.find(programName);
    // In "Usage: quorvix --group ..." the name is found at 7 and the text is cut there. This needs
    // groupUsageLine() to spell the name as programName does; when it is not found, the whole line
    // is shown.
    text += "\n" + groupUsage.substr(synopsis == std::string::npos ? 0 : synopsis) + "\n";
    for (const GroupOption& o : groupOptions()) {
        std::string names = std::string("    ") + o.name;
        if (o.value)
            names += " " + l10n::translate("cmdline", o.value);
        text += optionLine(names, 26, o.help);
    }
    text += l10n::translate(
        "cmdline",
        "\n--group renames every file the list would show in FOLDER with the masks, all of\n"
        "them selected, in the list's order, as the Group page does: one line \"old -> new\"\n"
        "for each file renamed, and \"old -> new: reason\" on standard error for each one\n"
        "that cannot be. It exits with 0 when every file moved (or would), with 1 when one\n"
        "could not. The run is recorded like the window's, so --undo undoes it. Example:\n"
        "  quorvix --group --prefix holiday- --no-stem --zeros 3 --dry-run ~/photos\n"
        "shows that IMG_4711.jpg, IMG_4712.jpg, ... become holiday-001.jpg, holiday-002.jpg,\n"
        "...; the same without --dry-run renames them.\n");
    text += l10n::translate(
        "cmdline",
        "\nQt's own options, such as -style NAME or -platform NAME, are passed on to Qt.\n");
    return text;
}

std::string versionText()
{
    // QUORVIX_VERSION has to be a quoted string, as it is appended to one.
    return std::string(programName) + " " + QUORVIX_VERSION + "\n";
}

namespace {

// A path that names a file, split into its folder and its name: "photos/beach.jpg" into
// "photos" and "beach.jpg", "beach.jpg" into "." and "beach.jpg", "/beach.jpg" into "/".
std::pair<std::string, std::string> folderAndName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    // Without the case for 0, "/beach.jpg" would give an empty folder instead of the root. A path
    // ending in a slash, "photos/", gives an empty name.
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

} // namespace

std::optional<int> carryOut(const Request& request, std::ostream& out, std::ostream& err,
                            std::string* entry)
{
    switch (request.action) {
    case Action::Help:
        out << helpText();
        return 0;
    case Action::Version:
        out << versionText();
        return 0;
    case Action::Usage:
        err << programName << ": " << request.error << "\n"
            << (request.groupUsage ? groupUsageLine() : usageLine()) << "\n";
        // Exit code 2 is shared with a folder that cannot be entered, apart from the 1 that a
        // rename or undo gives for files left in place.
        return 2;
    case Action::Group:
        return runGroup(request.folder.value_or("."), request.group, out, err);
    case Action::Undo:
        return undoLastRename(request.folder.value_or("."), out, err);
    case Action::History:
        return showHistory(request.folder.value_or("."), out, err);
    case Action::Window:
        break;
    }
    // The current directory stays as it was at the start.
    if (!request.folder)
        return std::nullopt;
    const std::string& folder = *request.folder;
    const int fault = EnterFolder(folder);
    if (fault == ENOTDIR) {
        // Something that is there but no folder: a file, whose folder the window starts in.
        // (A path that runs on through a file, "notes.txt/x", fails to enter as well.)
        const auto [parent, name] = folderAndName(folder);
        // For "photos/beach.jpg" the first attempt fails, "photos" is entered and "beach.jpg"
        // becomes the entry. "notes.txt/x" fails again on "notes.txt" and "notes.txt/" has an
        // empty name; both go on to the error below, which reports the first fault.
        if (!name.empty() && EnterFolder(parent) == 0) {
            if (entry)
                *entry = name;
            return std::nullopt;
        }
    }
    if (fault == 0)
        return std::nullopt;
    err << programName << ": "
        << l10n::arg(l10n::translate("cmdline", "cannot open the folder '%1': %2"),
                     {folder, std::strerror(fault)})
        << "\n"
        << usageLine() << "\n";
    return 2;
}

} // namespace cmdline
