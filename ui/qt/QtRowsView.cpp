#include "ui/qt/QtRowsView.h"

#include <algorithm>

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

QtRowsView::QtRowsView(QWidget* parent) : QAbstractItemView(parent) {}

int QtRowsView::rows() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QSize QtRowsView::rowSize() const
{
    QSize size;
    if (rows() > 0) {
        const QModelIndex first = model()->index(0, 0, rootIndex());
        size = first.data(Qt::SizeHintRole).toSize();
        if (!size.isValid()) {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            size = itemDelegateForIndex(first)->sizeHint(option, first);
        }
    }
    if (size.height() < 1)
        size.setHeight(std::max(1, fontMetrics().lineSpacing()));
    return size;
}

int QtRowsView::topRow() const
{
    return verticalScrollBar()->value();
}

int QtRowsView::rowsInSight() const
{
    return std::max(1, viewport()->height() / rowSize().height());
}

QRect QtRowsView::rowRect(int row, QSize size) const
{
    return QRect(-horizontalOffset(), (row - topRow()) * size.height(),
                 std::max(size.width(), viewport()->width()), size.height());
}

QRect QtRowsView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rows() || index.column() != 0)
        return {};
    return rowRect(index.row(), rowSize());
}

QModelIndex QtRowsView::indexAt(const QPoint& point) const
{
    if (point.y() < 0 || !model())
        return {};
    const QSize size = rowSize();
    const int row = topRow() + point.y() / size.height();
    if (row >= rows() || !rowRect(row, size).contains(point))
        return {};
    return model()->index(row, 0, rootIndex());
}

void QtRowsView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!index.isValid() || index.row() >= rows())
        return;
    const int row = index.row();
    const int top = topRow();
    const int shown = rowsInSight();
    int to = top;
    switch (hint) {
    case EnsureVisible:
        if (row < top)
            to = row;
        else if (row >= top + shown)
            to = row - shown + 1;
        break;
    case PositionAtTop:
        to = row;
        break;
    case PositionAtBottom:
        to = row - shown + 1;
        break;
    case PositionAtCenter:
        to = row - shown / 2;
        break;
    }
    // The bar keeps the value within its range: the last row never leaves the bottom.
    verticalScrollBar()->setValue(to);
}

void QtRowsView::setModel(QAbstractItemModel* m)
{
    if (m == model())
        return;
    disconnect(rowsInserted_);
    disconnect(rowsRemoved_);
    QAbstractItemView::setModel(m);
    if (m) {
        // Rows come and go without a reset: the scroll ranges follow at once.
        const auto relayout = [this] { doItemsLayout(); };
        rowsInserted_ = connect(m, &QAbstractItemModel::rowsInserted, this, relayout);
        rowsRemoved_ = connect(m, &QAbstractItemModel::rowsRemoved, this, relayout);
    }
    updateGeometries();
}

void QtRowsView::reset()
{
    QAbstractItemView::reset();
    // At once, not later as Qt's views lay out: the top row the list sets right after a new
    // reading must find the bar's range made for the new rows.
    updateGeometries();
    viewport()->update();
}

void QtRowsView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QList<int>& roles)
{
    if (topLeft == bottomRight) {
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    // Many rows at once (a group run renames thousands): only the few in sight are painted
    // again, without asking where each row of the range lies, as the base would.
    viewport()->update();
    if (QAccessible::isActive() && topLeft.isValid() && bottomRight.isValid()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(topLeft.row());
        event.setFirstColumn(topLeft.column());
        event.setLastRow(bottomRight.row());
        event.setLastColumn(bottomRight.column());
        QAccessible::updateAccessibility(&event);
    }
}

QModelIndex QtRowsView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    // The component walks the rows by the keys; the view never moves by itself.
    return currentIndex();
}

int QtRowsView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int QtRowsView::verticalOffset() const
{
    return topRow() * rowSize().height();
}

bool QtRowsView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

void QtRowsView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    QItemSelection chosen;
    const int n = rows();
    if (n > 0) {
        const QRect r = rect.normalized();
        const int h = rowSize().height();
        const int first = std::clamp(topRow() + std::max(0, r.top()) / h, 0, n);
        const int last = std::clamp(topRow() + std::max(0, r.bottom()) / h, 0, n - 1);
        if (r.bottom() >= 0 && first <= last)
            chosen.select(model()->index(first, 0, rootIndex()),
                          model()->index(last, 0, rootIndex()));
    }
    selectionModel()->select(chosen, command);
}

QRegion QtRowsView::visualRegionForSelection(const QItemSelection& selection) const
{
    // Only the rows in sight: a selection of a million rows is a few rectangles.
    const QSize size = rowSize();
    const int top = topRow();
    const int bottom = top + viewport()->height() / size.height();
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (!range.isValid() || range.parent() != rootIndex() || range.left() > 0)
            continue;
        const int first = std::max(range.top(), top);
        const int last = std::min(range.bottom(), bottom);
        if (first <= last)
            region += rowRect(first, size).united(rowRect(last, size));
    }
    return region;
}

void QtRowsView::updateGeometries()
{
    const QSize size = rowSize();
    const int shown = rowsInSight();
    QScrollBar* down = verticalScrollBar();
    down->setSingleStep(1);
    down->setPageStep(shown);
    down->setRange(0, std::max(0, rows() - shown));
    QScrollBar* across = horizontalScrollBar();
    const int width = viewport()->width();
    across->setSingleStep(size.height());
    across->setPageStep(std::max(1, width));
    across->setRange(0, rows() > 0 ? std::max(0, size.width() - width) : 0);
    QAbstractItemView::updateGeometries();
}

void QtRowsView::initViewItemOption(QStyleOptionViewItem* option) const
{
    QAbstractItemView::initViewItemOption(option);
    // Pictures in a list's size, as Qt's own lists draw them.
    if (!iconSize().isValid()) {
        const int side = style()->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, this);
        option->decorationSize = QSize(side, side);
    }
}

void QtRowsView::paintEvent(QPaintEvent* e)
{
    const int n = rows();
    if (n == 0)
        return;
    const QSize size = rowSize();
    const QRect area = e->rect();
    const int top = topRow();
    const int first = top + std::max(0, area.top()) / size.height();
    const int last = std::min(n - 1, top + std::max(0, area.bottom()) / size.height());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QStyle::State state = option.state;
    const QModelIndex current = currentIndex();
    const bool focus = hasFocus() || viewport()->hasFocus();
    const QItemSelectionModel* chosen = selectionModel();
    QPainter painter(viewport());
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, 0, rootIndex());
        option.rect = rowRect(row, size);
        option.state = state;
        if (chosen && chosen->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void QtRowsView::scrollContentsBy(int, int)
{
    // The vertical bar counts rows, not pixels; the rows in sight are few, so they are all
    // painted again.
    viewport()->update();
}

// A reader hears the row that became current, and the rows selected or no longer selected.
void QtRowsView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
    QAbstractItemView::currentChanged(current, previous);
}

void QtRowsView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (QAccessible::isActive()) {
        // The first row of each, as Qt's own lists tell it, without walking every row.
        const auto tell = [this](const QItemSelection& rows, QAccessible::Event what) {
            if (rows.isEmpty() || !rows.first().isValid())
                return;
            QAccessibleEvent event(this, what);
            event.setChild(rows.first().top());
            QAccessible::updateAccessibility(&event);
        };
        tell(selected, QAccessible::SelectionAdd);
        tell(deselected, QAccessible::SelectionRemove);
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}
