#pragma once
// A list of rows in columns whose cells its owner keeps: the list asks for a cell's text only
// when the cell is shown, so a list of 100,000 rows costs no row of its own. It has one current
// row, which the user moves with the mouse and the arrow keys; rows can be marked, so that
// they stand out to the eye and to a screen reader alike.

#include <functional>
#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/FileCtrl.h"

struct TListColumn {
    std::string Caption;
    int Width = 0; // pixels at 96 dpi
    // The cells are names of files, drawn as the file lists draw names: what would not show
    // as itself as a mark, so two names never look alike. A screen reader hears them as
    // they are.
    bool Names = false;
    bool operator==(const TListColumn&) const = default;
};

class TListView : public TWinControl {
public:
    explicit TListView(TWinControl* parent);

    const std::vector<TListColumn>& Columns() const { return columns_; }
    void SetColumns(std::vector<TListColumn> columns);

    // The owner's cells: the text of a cell, and whether a row is marked. Set before the
    // count; after the owner's rows changed, SetCount (or RowsChanged) shows them again.
    std::function<std::string(int row, int column)> OnCellText;
    std::function<bool(int row)> OnRowMarked;

    int Count() const { return count_; }
    // The rows are the owner's first count rows; the first becomes current.
    void SetCount(int count);
    // The owner's rows have new texts; they are the same rows.
    void RowsChanged();

    std::string Cell(int row, int column) const;
    bool RowMarked(int row) const;
    // The column whose cell shows the mark (a picture and bold text), and what a screen
    // reader hears before the text of that cell in a marked row.
    int MarkColumn() const { return markColumn_; }
    void SetMarkColumn(int column);
    const std::string& MarkSpoken() const { return markSpoken_; }
    void SetMarkSpoken(const std::string& s);
    // A cell as a screen reader hears it: a marked row's mark cell says so first.
    std::string CellSpoken(int row, int column) const;

    // The current row, -1 for none. The program's write fires nothing.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int row);
    // How many rows the peer shows at once; Page Up and Page Down move by that many.
    std::function<int()> RowsInView;

    // A click on a row (-1: below the last): the focus comes here, and the row becomes current.
    void userSelect(int row);
    void userKeyNav(TListKey key);

    TNotifyEvent OnChange; // the user made another row current

    bool Focusable() const override { return true; }

private:
    void moveTo(int row);

    std::vector<TListColumn> columns_;
    int count_ = 0;
    int itemIndex_ = -1;
    int markColumn_ = -1;
    std::string markSpoken_;
};
