/*
 * Holds a list's row count, current row and mark settings, and asks the owner's callbacks for cell
 * texts and marks each time they are needed. The setters report through changed() and leave
 * OnChange alone. Clicks and keys go through moveTo(), the one place that fires OnChange.
 */
#include "ui/ListView.h"

#include <algorithm>

#include "ui/Forms.h"

TListView::TListView(TWinControl* parent) : TWinControl(parent)
{
    SetTabStop(true);
}

void TListView::SetColumns(std::vector<TListColumn> columns)
{
    if (storeNew(columns_, std::move(columns)))
        changed(Aspect::State);
}

void TListView::SetCount(int count)
{
    // The old count is not compared: the same number may stand for other rows, so setting it again
    // still reports the items and resets the current row.
    count_ = std::max(0, count);
    itemIndex_ = count_ > 0 ? 0 : -1;
    changed(Aspect::Items);
}

void TListView::RowsChanged()
{
    changed(Aspect::Item, -1);
}

std::string TListView::Cell(int row, int column) const
{
    if (row < 0 || row >= count_ || column < 0 || column >= int(columns_.size()) || !OnCellText)
        return {};
    return OnCellText(row, column);
}

bool TListView::RowMarked(int row) const
{
    return row >= 0 && row < count_ && OnRowMarked && OnRowMarked(row);
}

void TListView::SetMarkColumn(int column)
{
    if (storeNew(markColumn_, column))
        changed(Aspect::Item, -1);
}

void TListView::SetMarkSpoken(const std::string& s)
{
    if (storeNew(markSpoken_, s))
        changed(Aspect::Item, -1);
}

std::string TListView::CellSpoken(int row, int column) const
{
    std::string text = Cell(row, column);
    if (column != markColumn_ || markSpoken_.empty() || !RowMarked(row))
        return text;
    return text.empty() ? markSpoken_ : markSpoken_ + ": " + text;
}

void TListView::SetItemIndex(int row)
{
    const int to = row < 0 || row >= count_ ? -1 : row;
    if (storeNew(itemIndex_, to))
        changed(Aspect::ItemIndex);
}

void TListView::moveTo(int row)
{
    if (row == itemIndex_)
        return;
    SetItemIndex(row);
    deliver(OnChange, this);
}

void TListView::userSelect(int row)
{
    if (!focusForUser())
        return;
    if (row >= 0 && row < count_)
        moveTo(row);
}

void TListView::userKeyNav(TListKey key)
{
    if (count_ == 0 || !IsEnabledChain())
        return;
    // A page is one row less than the view, so one row stays in sight: 10 rows in view move by 9;
    // 0, 1 or no callback move by 1.
    const int page = std::max(1, RowsInView ? RowsInView() - 1 : 1);
    moveTo(ListKeyTarget(key, itemIndex_, count_, page));
}
