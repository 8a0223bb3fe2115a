#pragma once
// The preview of a group run: every selected entry with the name it will get and what will
// become of it, a line that counts them, and "&Rename" that carries out exactly the run shown.
// The rows are the run plan's own: the list asks for each cell as it shows it.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Translate.h"
#include "ui/ExtCtrls.h"
#include "ui/Forms.h"
#include "ui/ListView.h"
#include "ui/StdCtrls.h"

class TPlan;

// One row of the preview, as the plan tells it.
struct TPreviewRow {
    std::string_view Name;
    std::string_view NewName;
    std::string Note; // empty for a plain move
    bool Refused = false;
};

class TPreviewForm : public TForm {
    QUORVIX_TR_FUNCTIONS(TPreviewForm)
public:
    TPreviewForm();

    TListView* ListView1; // "Name", "New Name", "Note"
    TPanel* Panel1;       // the line below the list
    TLabel* lblSummary;
    TPanel* Panel2; // the buttons, at the right end of the line
    TButton* btnRename;
    TButton* btnCancel;

    // Shows count rows, read through row as they are shown, and the summary of the run: how
    // many files move and how many cannot.
    void ShowRows(std::size_t count, std::function<TPreviewRow(std::size_t)> row,
                  std::size_t renamed, std::size_t refused);
    // Lets go of the rows once the run is decided: the plan they come from goes.
    void DropRows();

    // "N files will be renamed." or "N files will be renamed, K cannot be."
    static std::string SummaryText(std::size_t renamed, std::size_t refused);

private:
    std::string cell(int row, int column) const;
    std::function<TPreviewRow(std::size_t)> row_;
};

// Shows the plan's rows and summary in the preview; the plan must outlive the showing.
void ShowPlan(TPreviewForm& preview, const TPlan& plan);
