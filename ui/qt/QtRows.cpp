#include "ui/qt/QtRows.h"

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

void RowDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const
{
    QStyleOptionViewItem o = option;
    if (indent)
        o.rect.setLeft(o.rect.left() + indent(index.row()));
    QStyledItemDelegate::paint(p, o, index);
}

void RowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const int row = index.row();
    option->state.setFlag(QStyle::State_Selected, selected && selected(row));
    option->state.setFlag(QStyle::State_HasFocus,
                          current && current(row) && focusOwner_->hasFocus());
}
