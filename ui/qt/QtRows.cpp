/*
 * Feeds a flat list to a Qt view and paints its rows. The model stores no rows: it asks callbacks
 * for the count and the data, so a change behind them shows only after resetRows, rowChanged or
 * allRowsChanged tells the view. The delegate takes the selected and current rows from callbacks
 * too.
 */
#include "ui/qt/QtRows.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

int RowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !count ? 0 : count();
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount({}))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(index.row());
    case Qt::DecorationRole:
        return icon ? QVariant(icon(index.row())) : QVariant();
    case Qt::SizeHintRole:
        return rowSize ? QVariant(rowSize()) : QVariant();
    default:
        return {};
    }
}

void RowModel::resetRows()
{
    beginResetModel();
    endResetModel();
}

void RowModel::rowChanged(int r)
{
    const QModelIndex i = index(r);
    emit dataChanged(i, i);
}

void RowModel::allRowsChanged()
{
    const int rows = rowCount(QModelIndex());
    // With no rows, rows - 1 would be -1 and give an invalid index, so nothing is sent.
    if (rows > 0)
        emit dataChanged(index(0), index(rows - 1));
}

void RowDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const
{
    QStyleOptionViewItem o = option;
    // Only the left edge moves: a row spanning 0 to 199 with an indent of 16 paints from 16 to
    // 199.
    if (indent)
        o.rect.setLeft(o.rect.left() + indent(index.row()));
    QStyledItemDelegate::paint(p, o, index);
    // The current row of the list that has the focus wears a dotted frame in its text's
    // colour, which shows on a selected row as on any other (the style's own mark may not).
    const int row = index.row();
    if (!current || !current(row) || !focusOwner_->hasFocus())
        return;
    // The base paint fills in its own copy of the option, so the flags from initStyleOption are
    // not in o and the selection is asked for again.
    const bool isSelected = selected && selected(row);
    p->save();
    QPen pen(o.palette.color(isSelected ? QPalette::HighlightedText : QPalette::Text));
    pen.setStyle(Qt::DotLine);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->drawRect(o.rect.adjusted(0, 0, -1, -1));
    p->restore();
}

void RowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const int row = index.row();
    // setFlag also clears, so a row that the view marks as selected loses the mark unless the
    // callback agrees.
    option->state.setFlag(QStyle::State_Selected, selected && selected(row));
    option->state.setFlag(QStyle::State_HasFocus,
                          current && current(row) && focusOwner_->hasFocus());
}
