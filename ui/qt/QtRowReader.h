#pragma once
// What a screen reader hears of the lists (files and folders): a list of rows, each named by
// its entry, saying whether it is selected and current, and the list saying whether several
// rows can be selected (the file list on the Group page).
//
// Qt's own reading of a list view takes the view's selection mode for that, but our views
// never select by themselves (the component keeps the selection), so it would never say so.

class QAbstractItemView;

namespace qrows {

// The view is read as the lists' rows from now on.
void readAsRows(QAbstractItemView* view);
// Whether the list lets several rows be selected; readers are told when it changes.
void sayMultiSelect(QAbstractItemView* view, bool multi);

} // namespace qrows
