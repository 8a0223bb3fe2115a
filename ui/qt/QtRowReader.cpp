/*
 * Answers assistive tools that ask about a view marked by readAsRows, presenting it both as a list
 * and as a table of one column. When such a view is first queried, Qt calls the installed factory,
 * which makes the list's reader; that one makes a reader for a row when the row is asked for. Both
 * look up the view's model, selection and current index at each call and keep no copy of them. The
 * two settings are dynamic properties of the view, because they may be set before its reader
 * exists.
 */
#include "ui/qt/QtRowReader.h"

#include <algorithm>
#include <utility>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QPointer>

namespace {

const char* const rowsProperty = "quorvixRows";
const char* const multiProperty = "quorvixMultiSelect";

// A null view and a view that never had the property set both count as single selection.
bool multiSelect(const QAbstractItemView* view)
{
    return view && view->property(multiProperty).toBool();
}

// One row: a list item named by its entry.
class RowReader : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    RowReader(QAbstractItemView* view, int row) : view_(view), row_(row) {}

    bool isValid() const override
    {
        // The row is held by number, so it turns invalid when the list shrinks: the reader of row
        // 5 is invalid once the model has 5 rows, 0 to 4.
        return view_ && view_->model() && row_ < view_->model()->rowCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        // The name is the one text a row has; a description, value or help text comes back empty.
        if (t != QAccessible::Name || !isValid())
            return {};
        return index().data(Qt::AccessibleTextRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // visualRect gives viewport coordinates, while assistive tools expect screen coordinates;
        // the size needs no mapping.
        const QRect r = view_->visualRect(index());
        return QRect(view_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.multiSelectable = multiSelect(view_);
        s.selected = isSelected();
        // The view holds the keyboard focus, not the row, so a row counts as focused when it is
        // the current one of a focused view.
        s.focused = view_->hasFocus() && view_->currentIndex().row() == row_;
        if (!view_->viewport()->rect().intersects(view_->visualRect(index())))
            s.offscreen = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // As a cell of a table of one column.
    bool isSelected() const override
    {
        return isValid() && view_->selectionModel() && view_->selectionModel()->isSelected(index());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QModelIndex index() const { return view_->model()->index(row_, 0); }

    // Becomes null when the view is destroyed, which isValid, window and parent test before they
    // use it.
    QPointer<QAbstractItemView> view_;
    int row_;
};

// The list: its rows as its children (made when asked for, dropped when the rows are read
// anew), the current row as its focus, and the selected rows.
class RowsReader : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit RowsReader(QAbstractItemView* view) : QAccessibleWidget(view, QAccessible::List) {}
    ~RowsReader() override { dropRows(); }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiSelectable = multiSelect(view());
        return s;
    }
    int childCount() const override { return rows(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= rows())
            return nullptr;
        // A row already made is given out again, so a tool keeps meeting the same object for it.
        // The id is looked up and not trusted to be alive: if the interface has been deleted
        // meanwhile, the look-up gives null and a new one replaces the entry below.
        if (const auto known = made_.constFind(index); known != made_.cend())
            if (QAccessibleInterface* row = QAccessible::accessibleInterface(*known))
                return row;
        auto* row = new RowReader(view(), index);
        // Registering hands the row to Qt's accessibility cache, which then owns it; dropRows
        // releases it through the id.
        made_.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The role is tested first, then the table the cell belongs to, so a row of another list
        // gives -1. For a row of this list the result leads back through child: row 3 gives 3, and
        // child(3) gives that row.
        if (!child || child->role() != QAccessible::ListItem)
            return -1;
        // tableCellInterface is not a const method, hence the cast; nothing is changed through it.
        const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        return cell && cell->table() == this ? cell->rowIndex() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
        // A point below the last row has no valid index, and the answer is then null.
        const QModelIndex i = view()->indexAt(at);
        return i.isValid() ? child(i.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // As a table of one column.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        return column == 0 ? child(row) : nullptr;
    }
    int columnCount() const override { return 1; }
    int rowCount() const override { return rows(); }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return int(selectedRows().size()); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (int row : selectedRows())
            cells.append(child(row));
        return cells;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        QList<int> out;
        if (const QItemSelectionModel* model = view()->selectionModel())
            for (const QModelIndex& i : model->selectedRows())
                out.append(i.row());
        // The selection model reports rows in the order of its selection ranges, not of the list.
        // With row 5 selected before row 2 it may give 5, 2; callers here get 2, 5.
        std::sort(out.begin(), out.end());
        return out;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override
    {
        const QItemSelectionModel* model = view()->selectionModel();
        return model && model->isRowSelected(row, {});
    }
    // The component decides what is selected; a reader selects by the keys a user presses.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Rows are kept by number, and after a change of the model a number may stand for another
    // entry, so all are released and made again on demand.
    void modelChange(QAccessibleTableModelChangeEvent*) override { dropRows(); }

private:
    // The cast holds because the constructor accepts nothing but an item view.
    QAbstractItemView* view() const { return static_cast<QAbstractItemView*>(widget()); }
    int rows() const { return view()->model() ? view()->model()->rowCount() : 0; }
    void dropRows() const
    {
        // An id whose interface is already gone is skipped. The hash is cleared only after the
        // loop, and as_const keeps the loop from detaching it.
        for (QAccessible::Id id : std::as_const(made_))
            if (QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
        made_.clear();
    }

    mutable QHash<int, QAccessible::Id> made_;
};

// Qt offers objects of every class to the factory. Null means "not mine", so views without the
// property keep Qt's own reading.
QAccessibleInterface* rowsReader(const QString&, QObject* o)
{
    auto* view = qobject_cast<QAbstractItemView*>(o);
    return view && view->property(rowsProperty).toBool() ? new RowsReader(view) : nullptr;
}

} // namespace

namespace qrows {

void readAsRows(QAbstractItemView* view)
{
    // The factory serves all views, so it is installed once, at the first call; later calls only
    // mark their view. Mark a view before a tool first asks about it, as Qt caches the interface
    // it made first.
    static const bool installed = [] {
        QAccessible::installFactory(rowsReader);
        return true;
    }();
    (void)installed;
    view->setProperty(rowsProperty, true);
}

void sayMultiSelect(QAbstractItemView* view, bool multi)
{
    if (multiSelect(view) == multi)
        return;
    // Set before the event goes out, because a tool that hears the event asks for the state, which
    // is read from this property.
    view->setProperty(multiProperty, multi);
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    // The event names the flags that changed, not their new values, so this is true also when
    // multi is false.
    changed.multiSelectable = true;
    QAccessibleStateChangeEvent event(view, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace qrows
