// Undo of the last rename: every rename of the window is recorded in the journal before it
// moves anything, and the file list's pop-up entry moves the newest run in the shown folder
// back.

#include <optional>

#include "forms/FailedMoves.h"
#include "forms/quorv1.h"
#include "ui/Dialogs.h"

bool TForm1::openJournalRun(TJournalRun& run, const std::string& folder,
                            const std::vector<TPlannedMoveView>& moves)
{
    if (run.OpenHeld(TJournal(), folder, moves))
        return true;
    if (!journalFailureTold) {
        journalFailureTold = true;
        ShowMessage(l10n::arg(tr("Renames cannot be undone: %1"), {run.ErrorText()}));
    }
    return false;
}

TJournalOpen TForm1::journalOpener()
{
    return [this](TJournalRun& run, const std::string& folder,
                  const std::vector<TPlannedMoveView>& moves) {
        return openJournalRun(run, folder, moves);
    };
}

// The entry can be chosen while the shown folder has a rename left to undo.
void TForm1::PopupMenu1Popup(TObject*)
{
    UndoLastRename1->SetEnabled(TJournal().LastUndoable(FileListBox1->Directory()).has_value());
}

void TForm1::mnuUndoLastRenameClick(TObject* Sender)
{
    const TJournal journal;
    const std::optional<TRunSummary> last = journal.LastUndoable(FileListBox1->Directory());
    if (!last)
        return;
    // A run that was cut off could not tell how far it came: the disk tells.
    const std::size_t files = last->Finished ? last->Files : journal.FilesToMoveBack(last->Id);
    const std::string question = l10n::arg(
        tr("Undo the last rename of %n files in %1?", nullptr, int(files)), {last->Folder});
    if (MessageDlg(question, TMsgDlgType::mtConfirmation, mbYes | mbNo, 0) != mrYes)
        return;
    const TUndoReport report = journal.Undo(last->Id);
    // The files have their old names again: the list shows the folder as it now is.
    ClickRefresh(Sender);
    switch (report.Status) {
    case TUndoReport::TStatus::Undone:
        break;
    case TUndoReport::TStatus::AlreadyUndone:
        ShowMessage(tr("This rename has been undone already."));
        return;
    case TUndoReport::TStatus::Unreadable:
        ShowMessage(l10n::arg(tr("This rename cannot be undone: %1"), {report.Reason}));
        return;
    case TUndoReport::TStatus::Untrusted:
        ShowMessage(l10n::arg(tr("Renames cannot be undone: %1"), {report.Reason}));
        return;
    case TUndoReport::TStatus::NothingToUndo:
        return;
    }
    // Nothing moved back is never a silent success.
    if (report.Moves.empty()) {
        ShowMessage(tr("The files of this rename have their old names already."));
        return;
    }
    TFailedMoves failures(tr("Some files could not be renamed back:"));
    for (const TMoveBack& move : report.Moves)
        if (move.Result != TMoveBackResult::MovedBack)
            failures.Add(move.NewName, move.OldName, MoveBackReason(move));
    if (!failures.Empty())
        ShowMessage(failures.Message());
}
