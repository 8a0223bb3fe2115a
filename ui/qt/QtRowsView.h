#pragma once
// A list of rows of one height over a one-column model, which keeps nothing for each row: a
// row's place is its number times the height, so a folder of a million files costs the view
// no more than one of ten. Only the rows in sight are painted, through the item delegate.
//
// The vertical scroll bar counts rows (its value is the top row, its page the rows wholly in
// sight); the horizontal one counts pixels of the row width the model gives (Qt::SizeHintRole
// of its first row, as every row is as wide and as high as that one). The component behind
// the list keeps the selection and the current row; the view's selection model holds them
// only for assistive tools.

#include <QAbstractItemView>

class QtRowsView : public QAbstractItemView {
    Q_OBJECT

public:
    explicit QtRowsView(QWidget* parent = nullptr);

    // The top row: the first row in sight, wholly or in part.
    int topRow() const;
    // The rows wholly in sight (at least one).
    int rowsInSight() const;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void setModel(QAbstractItemModel* model) override;
    void reset() override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    void paintEvent(QPaintEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    int rows() const;
    // Every row's size, as the model gives it for its first row; a row is at least one pixel
    // high and as wide as the viewport.
    QSize rowSize() const;
    QRect rowRect(int row, QSize size) const;

    QMetaObject::Connection rowsInserted_;
    QMetaObject::Connection rowsRemoved_;
};
