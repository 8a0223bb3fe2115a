#include "app/JournalCommands.h"

#include <cstdio>
#include <ctime>

#include "journal/Journal.h"
#include "platform/Folder.h"

namespace cmdline {

namespace {

constexpr const char* programName = "quorvix";

// A name as a terminal line can show it: any byte a folder can hold, a line break too, is
// written so that each move stays on one line.
std::string shown(const std::string& name)
{
    std::string out;
    for (const unsigned char c : name) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c == 0x7f) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            out += code;
        } else {
            out += char(c);
        }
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
        err << programName << ": " << shown(run) << "; it was passed over\n";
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
        err << programName << ": there is no rename to undo in " << shown(report.Folder) << "\n";
        return failed;
    case TUndoReport::TStatus::AlreadyUndone:
        err << programName << ": the last rename in " << shown(report.Folder)
            << " has been undone already\n";
        return failed;
    case TUndoReport::TStatus::Unreadable:
        err << programName << ": the last rename in " << shown(where)
            << " cannot be undone: " << shown(report.Reason) << "\n";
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
        err << programName << ": the files of the last rename in " << shown(report.Folder)
            << " have their old names already\n";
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
        err << programName << ": no renames are recorded for " << shown(where) << "\n";
        return done;
    }
    for (const TRunSummary& run : runs) {
        const char* state = run.Undone ? "undone" : run.Finished ? "not undone" : "cut off";
        out << localTime(run.TimeNs) << "  " << shown(run.Folder) << "  " << run.Moves
            << (run.Moves == 1 ? " move" : " moves") << "  " << state << "\n";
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
