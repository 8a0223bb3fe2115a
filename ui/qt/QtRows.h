#pragma once
// What the list peers share: a model that reads a component's rows where they are (no copy,
// no widget per row), and a delegate that shows the component's selection and current row.

#include <functional>

#include <QAbstractListModel>
#include <QIcon>
#include <QStyledItemDelegate>

class RowModel : public QAbstractListModel {
public:
    std::function<int()> count;
    std::function<QString(int)> text;
    std::function<QIcon(int)> icon; // may be empty
    std::function<QSize()> rowSize;

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The component read its rows anew.
    void resetRows();
    // Row r has new text.
    void rowChanged(int r);
    // Every row may have new text; the rows are the same.
    void allRowsChanged();
};

class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(QWidget* focusOwner) : focusOwner_(focusOwner) {}
    std::function<bool(int)> selected;
    std::function<bool(int)> current;
    std::function<int(int)> indent; // may be empty

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QWidget* focusOwner_;
};
