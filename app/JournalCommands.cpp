#include "app/JournalCommands.h"

#include <cstdio>
#include <ctime>

#include "journal/Journal.h"
#include "platform/Folder.h"
#include "platform/Translate.h"
#include "platform/Utf8.h"

namespace cmdline {

namespace {

constexpr const char* programName = "quorvix";

void appendCode(std::string& out, unsigned char c)
{
    char code[8];
    std::snprintf(code, sizeof code, "\\x%02x", c);
    out += code;
}

// A name as a terminal line can show it: any byte a folder can hold, a line break too, is
// written so that each move stays on one line, and nothing in a name can steer the terminal.
// Control characters (C0, DEL and C1) and bytes that are not UTF-8 are written as \xNN, each
// byte; every other character as it is.
std::string shown(const std::string& name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        const std::size_t n = utf8::sequenceLength(name, i);
        if (n == 0) {
            appendCode(out, c);
            ++i;
            continue;
        }
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            appendCode(out, c);
        } else if (n == 2 && utf8::decode(name, i, n) < 0xa0) {
            appendCode(out, c);
            appendCode(out, static_cast<unsigned char>(name[i + 1]));
        } else {
            out.append(name, i, n);
        }
        i += n;
    }
    return out;
}

// The runs are recorded by full path: a relative folder is taken from where we stand.
std::string absolute(const std::string& folder)
{
    if (!folder.empty() && folder[0] == '/')
        return folder;
    const std::string here = WorkingDirectory();
    return folder.empty() || folder == "." ? here : JoinPath(here, folder);
}

std::string localTime(std::int64_t ns)
{
    // Whole seconds only: 1,500,000,000 ns gives 1.
    const std::time_t seconds = std::time_t(ns / 1'000'000'000);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

} // namespace

namespace {

// What of the journal cannot be trusted: said on standard error. Whether the journal can be
// used at all.
bool toldTrust(const TJournalTrust& trust, std::ostream& err)
{
    if (!trust.Folder.empty()) {
        err << programName << ": " << shown(trust.Folder) << "\n";
        return false;
    }
    for (const std::string& run : trust.Runs)
        err << programName << ": "
            << l10n::arg(l10n::translate("cmdline", "%1; it was passed over"), {shown(run)})
            << "\n";
    return true;
}

// A journal that holds files it did not write exits 2, whatever else was done.
constexpr int untrusted = 2;

} // namespace

int undoLastRename(const std::string& folder, std::ostream& out, std::ostream& err)
{
    const TJournal journal;
    const std::string where = absolute(folder);
    const TJournalTrust trust = journal.Trust();
    if (!toldTrust(trust, err))
        return untrusted;
    const TUndoReport report = journal.UndoLast(where);
    const int done = trust.Whole() ? 0 : untrusted;
    const int failed = trust.Whole() ? 1 : untrusted;
    switch (report.Status) {
    case TUndoReport::TStatus::NothingToUndo:
        err << programName << ": "
            << l10n::arg(l10n::translate("cmdline", "there is no rename to undo in %1"),
                         {shown(report.Folder)})
            << "\n";
        return failed;
    case TUndoReport::TStatus::AlreadyUndone:
        err << programName << ": "
            << l10n::arg(
                   l10n::translate("cmdline", "the last rename in %1 has been undone already"),
                   {shown(report.Folder)})
            << "\n";
        return failed;
    case TUndoReport::TStatus::Unreadable:
        err << programName << ": "
            << l10n::arg(l10n::translate("cmdline", "the last rename in %1 cannot be undone: %2"),
                         {shown(where), shown(report.Reason)})
            << "\n";
        return failed;
    case TUndoReport::TStatus::Untrusted:
        err << programName << ": " << shown(report.Reason) << "\n";
        return untrusted;
    case TUndoReport::TStatus::Undone:
        break;
    }
    for (const TMoveBack& move : report.Moves) {
        if (move.Result == TMoveBackResult::MovedBack)
            out << shown(move.NewName) << " -> " << shown(move.OldName) << "\n";
        else
            err << programName << ": " << shown(move.NewName) << " -> " << shown(move.OldName)
                << ": " << MoveBackReason(move) << "\n";
    }
    // Success is a file moved back and none refused, never less.
    if (report.Moves.empty()) {
        err << programName << ": "
            << l10n::arg(l10n::translate("cmdline",
                                         "the files of the last rename in %1 have their old "
                                         "names already"),
                         {shown(report.Folder)})
            << "\n";
        return failed;
    }
    return report.Refused() == 0 ? done : failed;
}

int showHistory(const std::string& folder, std::ostream& out, std::ostream& err)
{
    const TJournal journal;
    const std::string where = absolute(folder);
    const TJournalTrust trust = journal.Trust();
    if (!toldTrust(trust, err))
        return untrusted;
    const int done = trust.Whole() ? 0 : untrusted;
    const std::vector<TRunSummary> runs = journal.History(where);
    if (runs.empty()) {
        err << programName << ": "
            << l10n::arg(l10n::translate("cmdline", "no renames are recorded for %1"),
                         {shown(where)})
            << "\n";
        return done;
    }
    for (const TRunSummary& run : runs) {
        const char* state = run.Undone     ? QT_TRANSLATE_NOOP("cmdline", "undone")
                            : run.Finished ? QT_TRANSLATE_NOOP("cmdline", "not undone")
                                           : QT_TRANSLATE_NOOP("cmdline", "cut off");
        // English says "1 move" and "2 moves"; each language has its forms for both texts.
        const int moves = int(run.Files);
        const std::string counted = moves == 1
                                        ? l10n::translate("cmdline", "%n move", nullptr, moves)
                                        : l10n::translate("cmdline", "%n moves", nullptr, moves);
        out << localTime(run.TimeNs) << "  " << shown(run.Folder) << "  " << counted << "  "
            << l10n::translate("cmdline", state) << "\n";
    }
    return done;
}

} // namespace cmdline

namespace cmdline {

std::string TerminalName(const std::string& name)
{
    return shown(name);
}

} // namespace cmdline
