/*
 * Reads the options that follow --group and performs the numbered rename without a window. While
 * the command line is parsed, readGroupOption() fills a GroupOptions one argument at a time, and
 * checkGroupOptions() then judges the combination. runGroup() expects settings that passed both.
 * It enters the folder, fills a file list with the masks, has a plan made for all the files, and
 * either prints that plan or carries it out with a journal. Planned rows and their outcomes are
 * matched by index when the result is printed.
 */
#include "app/GroupCommand.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "app/JournalCommands.h"
#include "plan/Plan.h"
#include "platform/Convert.h"
#include "platform/ErrorText.h"
#include "platform/Exception.h"
#include "platform/Folder.h"
#include "platform/Translate.h"
#include "ui/FileCtrl.h"

namespace cmdline {

namespace {

// The test for empty is needed because all_of is true for no characters at all. Signs and spaces
// fail: "-1", "+5" and " 7" are refused.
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
    // Splits at the first "=" only: "--prefix=a=b" gives "a=b", and "--ext=" gives an empty text,
    // which is a value and not a missing one.
    if (eq != std::string::npos)
        return args[i].substr(eq + 1);
    if (i + 1 >= args.size())
        return std::nullopt;
    // Leaves i on the value, and the caller's loop then steps past it. The value is not looked at,
    // so "--prefix --dry-run" makes "--dry-run" the prefix.
    return args[++i];
}

} // namespace

const std::vector<GroupOption>& groupOptions()
{
    // A null value marks a flag. Each name here is matched again in readGroupOption(), whose last
    // branches take whatever is left: a new flag without a branch of its own would act as
    // --dry-run, a new option with a value as --zeros.
    static const std::vector<GroupOption> table = {
        {"--mask", QT_TRANSLATE_NOOP("cmdline", "MASKS"),
         QT_TRANSLATE_NOOP("cmdline",
                           "the files the list would show with these masks (default \"*.*\")")},
        {"--prefix", QT_TRANSLATE_NOOP("cmdline", "TEXT"),
         QT_TRANSLATE_NOOP("cmdline", "text before the old name (or the number)")},
        {"--no-stem", nullptr,
         QT_TRANSLATE_NOOP("cmdline", "leave the old name out (the keep box unticked)")},
        {"--suffix", QT_TRANSLATE_NOOP("cmdline", "TEXT"),
         QT_TRANSLATE_NOOP("cmdline", "text after the old name (not with --no-stem)")},
        {"--start", "N",
         QT_TRANSLATE_NOOP("cmdline", "the first number (default 1; digits only, at most five)")},
        {"--zeros", QT_TRANSLATE_NOOP("cmdline", "LENGTH"),
         QT_TRANSLATE_NOOP("cmdline", "pad the number with zeros to LENGTH digits, 1 to 5")},
        {"--number-suffix", QT_TRANSLATE_NOOP("cmdline", "TEXT"),
         QT_TRANSLATE_NOOP("cmdline", "text after the number")},
        {"--ext", QT_TRANSLATE_NOOP("cmdline", "TEXT"),
         QT_TRANSLATE_NOOP("cmdline",
                           "one new extension for every file (\"\" drops the extension)")},
        {"--only-ext", nullptr,
         QT_TRANSLATE_NOOP("cmdline", "change the extension alone (needs --ext)")},
        {"--dry-run", nullptr, QT_TRANSLATE_NOOP("cmdline", "print the plan and move nothing")},
    };
    return table;
}

std::string groupUsageLine()
{
    return l10n::arg(l10n::translate("cmdline", "Usage: %1 --group [OPTION...] [FOLDER]"),
                     {"quorvix"});
}

std::optional<std::string> readGroupOption(const std::vector<std::string>& args, std::size_t& i,
                                           GroupOptions& options)
{
    const std::string& arg = args[i];
    const std::size_t eq = arg.find('=');
    // Without "=" eq is npos, and substr then gives the whole argument.
    const std::string name = arg.substr(0, eq);
    const auto option = std::find_if(groupOptions().begin(), groupOptions().end(),
                                     [&](const GroupOption& o) { return name == o.name; });
    if (option == groupOptions().end())
        return std::nullopt;
    if (!option->value) {
        if (eq != std::string::npos)
            return l10n::arg(l10n::translate("cmdline", "option '%1' takes no value"), {name});
        if (name == "--no-stem")
            options.keepName = false;
        else if (name == "--only-ext")
            options.onlyExt = true;
        else
            options.dryRun = true;
        // An empty text, unlike nullopt, tells parse() that the argument has been dealt with.
        return std::string();
    }
    const std::optional<std::string> value = valueOf(args, i, eq);
    if (!value)
        return l10n::arg(l10n::translate("cmdline", "option '%1' needs a value"), {name});
    if (name == "--mask") {
        options.mask = *value;
    } else if (name == "--prefix") {
        options.prefix = *value;
    } else if (name == "--suffix") {
        options.suffix = *value;
        // Kept apart from the text so that an empty suffix, --suffix "", still counts as given
        // when checkGroupOptions() looks for --no-stem.
        options.suffixGiven = true;
    } else if (name == "--number-suffix") {
        options.numberSuffix = *value;
    } else if (name == "--ext") {
        // Holding a value is what turns the extension change on, so an empty text here drops the
        // extension, while leaving --ext out keeps it.
        options.ext = *value;
    } else if (name == "--start") {
        // The length is taken from the text, leading zeros included: "00007" passes, "000001" does
        // not. Five digits are at most 99999, so the later conversion fits an int.
        if (!allDigits(*value) || value->size() > 5)
            return l10n::arg(
                l10n::translate("cmdline", "the first number must be one to five digits: '%1'"),
                {*value});
        options.start = *value;
    } else {
        if (!allDigits(*value))
            return l10n::arg(l10n::translate("cmdline", "the length must be a number: '%1'"),
                             {*value});
        // Leading zeros count for nothing; any number of more than one digit is too long.
        const std::size_t first = std::min(value->find_first_not_of('0'), value->size());
        const std::string_view digits = std::string_view(*value).substr(first);
        // "003" leaves "3" and gives 3; "12" and "000" give 0 and are refused below. No long
        // number is ever converted, so a value of any length cannot overflow.
        options.zeros = digits.size() == 1 ? digits[0] - '0' : 0;
        if (options.zeros < 1 || options.zeros > 5)
            return l10n::translate("cmdline", "Seq. Number Length out of Range!");
    }
    return std::string();
}

std::string checkGroupOptions(const GroupOptions& options)
{
    // Asks whether --ext was given, not whether it has text: --only-ext --ext "" passes and
    // removes the extensions.
    if (options.onlyExt && !options.ext)
        return l10n::translate("cmdline", "No Change Filename and/or File Extension!");
    if (options.suffixGiven && !options.keepName)
        return l10n::translate("cmdline",
                               "--suffix goes after the old name, which --no-stem leaves out");
    return {};
}

namespace {

constexpr const char* programName = "quorvix";

// Turns the options into the planner's settings. The start text is converted without a check here,
// since it is either the default "1" or was tested digit by digit in readGroupOption().
TGroupSettings settingsOf(const GroupOptions& options)
{
    TGroupSettings s;
    s.ChangeName = !options.onlyExt;
    s.KeepName = options.keepName;
    s.ChangeExt = options.ext.has_value();
    s.Prefix = options.prefix;
    s.Suffix = options.keepName ? options.suffix : std::string();
    s.NumberSuffix = options.numberSuffix;
    s.NewExt = options.ext.value_or(std::string());
    s.Start = CStrToInt(options.start);
    s.Width = options.zeros;
    return s;
}

// Prefers DiskName and falls back to BuiltName when the row has none, so a refused row can still
// show the name that was built for it.
std::string newNameOf(const TPlanRow& row)
{
    return std::string(row.DiskName.empty() ? row.BuiltName : row.DiskName);
}

// Ends without a line break, because the caller adds either the break or ": " and a reason. Both
// names pass through TerminalName(), which writes a line break in a name as \x0a and so keeps each
// move on one line.
void moveLine(std::ostream& to, std::string_view from, const std::string& newName)
{
    to << TerminalName(std::string(from)) << " -> " << TerminalName(newName);
}

void refusedLine(std::ostream& err, const TPlanRow& row, const std::string& reason)
{
    moveLine(err, row.OldName, newNameOf(row));
    err << ": " << TerminalName(reason) << "\n";
}

// The plan as it stands, nothing moved: 0 when every row would move or stays unchanged.
int printPlan(const TPlan& plan, std::ostream& out, std::ostream& err)
{
    for (const TPlanRow& row : plan.Rows()) {
        if (row.Status == TRowStatus::Refused) {
            refusedLine(err, row, std::string(row.Reason()));
        } else if (row.Status != TRowStatus::Unchanged) {
            moveLine(out, row.OldName, newNameOf(row));
            out << "\n";
        }
    }
    // One refused row is enough for 1, although the other rows are still printed as moves.
    return plan.Refused() == 0 ? 0 : 1;
}

} // namespace

// The order matters: the list is never told the folder, so it has to be entered before the list is
// made. Both failures that return 2 come before the plan exists, so no file has been renamed by
// then.
int runGroup(const std::string& folder, const GroupOptions& options, std::ostream& out,
             std::ostream& err)
{
    // The run works where the window would have been started: in the folder.
    if (const int fault = EnterFolder(folder); fault != 0) {
        err << programName << ": "
            << l10n::arg(l10n::translate("cmdline", "cannot open the folder '%1': %2"),
                         {TerminalName(folder), std::strerror(fault)})
            << "\n"
            << groupUsageLine() << "\n";
        return 2;
    }
    // The files the list would show with the masks, in its order, every one of them selected.
    TFileListBox list(nullptr);
    try {
        // A mask the list already holds needs only a fresh reading; another one goes in through
        // SetMask(), with no Update() after it.
        if (options.mask == list.Mask())
            list.Update();
        else
            list.SetMask(options.mask);
    } catch (const Exception& e) {
        // A folder that can be entered but not read, as the window says it.
        err << programName << ": "
            << l10n::arg(l10n::translate("cmdline", "cannot read the folder '%1': %2"),
                         {TerminalName(folder), e.Message()})
            << "\n"
            << groupUsageLine() << "\n";
        return 2;
    }
    std::vector<TListedEntry> entries;
    entries.reserve(std::size_t(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        entries.push_back(
            {list.ItemView(i), true, list.IsLink(i) ? TShownAs::Link : TShownAs::File});
    // The whole plan is made before the first file moves, and --dry-run prints this same plan.
    TPlan plan = PlanGroupRun(list.Directory(), entries, settingsOf(options), TDiskCheck::Whole);
    if (options.dryRun)
        return printPlan(plan, out, err);

    // A journal that cannot be written is told, and the renames go on, as in the window.
    const TJournalOpen open = [&err](TJournalRun& run, const std::string& where,
                                     const std::vector<TPlannedMoveView>& moves) {
        if (run.OpenHeld(TJournal(), where, moves))
            return true;
        err << programName << ": "
            << l10n::arg(l10n::translate("cmdline", "renames cannot be undone: %1"),
                         {SystemErrorLine(run.Error())})
            << "\n";
        return false;
    };
    // A journal that could not be opened is told on err by the callback but does not change the
    // exit code, which depends on the files alone.
    const TRunOutcome outcome = CarryOut(plan, open);
    bool allMoved = true;
    for (std::size_t i = 0; i < plan.Rows().size(); ++i) {
        const TPlanRow& row = plan.Rows()[i];
        const TEntryOutcome& result = outcome.Rows[i];
        // Skipped before the result is looked at, so a file that already has its new name prints
        // nothing and does not count as a failure.
        if (row.Status == TRowStatus::Unchanged)
            continue;
        if (result.Moved) {
            // Prints the name the outcome reports, not the planned one that printPlan() shows.
            moveLine(out, row.OldName, std::string(result.NameOnDisk));
            out << "\n";
        } else {
            allMoved = false;
            refusedLine(err, row, result.Reason);
        }
    }
    // A folder where no file matches the masks gives a plan without rows, and with nothing refused
    // the answer is 0.
    return allMoved ? 0 : 1;
}

} // namespace cmdline
