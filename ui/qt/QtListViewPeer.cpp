// The list of rows in columns: a table view over a model that asks the component for each
// cell as it is drawn, so no row has a widget or a string of its own.

#include <algorithm>
#include <optional>

#include <QAbstractTableModel>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QTableView>

#include "ui/ListView.h"
#include "ui/qt/QtPeer.h"
#include "ui/qt/QtPeerKinds.h"
#include "ui/qt/QtRows.h"
#include "ui/qt/QtText.h"

namespace {

// Shows a TListView in a QTableView without copying its rows: the model answers the view's
// questions from the component at the moment they are asked. State flows one way, with the show
// methods carrying the component's rows, columns, font and current row to the view. Clicks and
// list keys go the other way, to the component's userSelect and userKeyNav, and do not move the
// view's selection here. A model reset drops the view's selection, so the current row has to be
// shown again after each one.
class CellModel : public QAbstractTableModel {
public:
    explicit CellModel(TListView& list) : list_(list) {}

    int rowCount(const QModelIndex& parent) const override
    {
        // The table is flat: only the invalid root index has rows, and a cell has no children.
        return parent.isValid() ? 0 : list_.Count();
    }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(list_.Columns().size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const int row = index.row();
        const int column = index.column();
        // RowMarked is asked only for the mark column, so the bold font, icon and tooltip below
        // appear in one cell of a marked row.
        const bool mark = column == list_.MarkColumn() && list_.RowMarked(row);
        switch (role) {
        case Qt::DisplayRole:
            return qtext::toQt(list_.Cell(row, column));
        case Qt::AccessibleTextRole:
            return qtext::toQt(list_.CellSpoken(row, column));
        case Qt::ToolTipRole:
            return mark ? qtext::toQt(list_.CellSpoken(row, column)) : QVariant();
        case Qt::FontRole:
            return mark ? QVariant(boldFont()) : QVariant();
        case Qt::DecorationRole:
            return mark ? QVariant(markIcon()) : QVariant();
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= int(list_.Columns().size()))
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return qtext::toQt(list_.Columns()[std::size_t(section)].Caption);
        return {};
    }

    void resetRows()
    {
        // Nothing happens between the two calls because the rows live in the component and have
        // already changed there. The reset makes the view ask for the counts again and forget its
        // current index and selection.
        beginResetModel();
        endResetModel();
    }
    void allRowsChanged()
    {
        // An empty table has no cell to name as a corner. With 5 rows and 3 columns the range runs
        // from (0, 0) to (4, 2). This announces new contents only; a changed number of rows needs
        // resetRows.
        if (rowCount({}) > 0 && columnCount({}) > 0)
            emit dataChanged(index(0, 0), index(rowCount({}) - 1, columnCount({}) - 1));
    }
    QFont font;

private:
    QFont boldFont() const
    {
        QFont f = font;
        f.setBold(true);
        return f;
    }
    // A refused row wears the warning sign beside its bold note: it stands out without colour.
    static QIcon markIcon()
    {
        static const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return icon;
    }

    TListView& list_;
};

// The cells of a column of names are drawn with their marks, the others as the style draws them.
class CellDelegate : public NameDelegate {
public:
    explicit CellDelegate(TListView& list) : list_(list) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // A column of -1 turns into a huge unsigned number here, so the bounds test below catches
        // it before Columns() is indexed.
        const auto column = std::size_t(index.column());
        if (column >= list_.Columns().size() || !list_.Columns()[column].Names ||
            !paintName(p, option, index, list_.Cell(index.row(), int(column))))
            QStyledItemDelegate::paint(p, option, index);
    }

private:
    TListView& list_;
};

class QtListViewPeer : public QtPeer {
public:
    QtListViewPeer(TListView& list, QWidget* parent)
        : QtPeer(list, new QTableView(parent)), list_(list),
          view_(static_cast<QTableView*>(widget())), model_(new CellModel(list))
    {
        // The view takes ownership of neither its model nor its delegate when they are set; the
        // parent given to each makes them go with the view.
        model_->setParent(view_);
        view_->setModel(model_);
        auto* delegate = new CellDelegate(list);
        delegate->setParent(view_);
        view_->setItemDelegate(delegate);
        // The component keeps the current row; the view only draws it, as its one selected row.
        view_->setSelectionBehavior(QAbstractItemView::SelectRows);
        view_->setSelectionMode(QAbstractItemView::SingleSelection);
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view_->setShowGrid(false);
        view_->setWordWrap(false);
        view_->setCornerButtonEnabled(false);
        view_->setTabKeyNavigation(false);
        view_->setDragEnabled(false);
        // showItemIndex does the scrolling to the current row itself.
        view_->setAutoScroll(false);
        view_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view_->verticalHeader()->hide();
        // Every row is one line high: the view needs to measure none of them.
        view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view_->horizontalHeader()->setHighlightSections(false);
        view_->horizontalHeader()->setSectionsClickable(false);
        view_->horizontalHeader()->setStretchLastSection(true);
        watch(view_->viewport());
        // Counts the whole rows that fit: a viewport 200 pixels high with rows of 18 gives 11. The
        // divisor is kept at 1 or more so it can't be zero.
        list_.RowsInView = [this] {
            return view_->viewport()->height() /
                   std::max(1, view_->verticalHeader()->defaultSectionSize());
        };
    }
    // The function set in the constructor holds this peer's address, so it must be gone before the
    // peer is. The list has to outlive the peer for that.
    ~QtListViewPeer() override { list_.RowsInView = nullptr; }

protected:
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    void showLook() override
    {
        QtPeer::showLook();
        // Read after the base class has shown the look, so that the bold font and the row height
        // follow the font the view has now.
        model_->font = view_->font();
        view_->verticalHeader()->setDefaultSectionSize(QFontMetrics(view_->font()).lineSpacing() +
                                                       4);
    }
    void showItems() override
    {
        model_->resetRows();
        showItemIndex();
    }
    // The item's number is not used: the whole table is reported as changed, and the view asks
    // again only for the cells it draws.
    void showItem(int) override { model_->allRowsChanged(); }
    // The columns.
    void showState() override
    {
        // The reset comes before the widths, since the header has sections only for the columns
        // the model has reported. A width of 0 or less leaves the column as the view has it, and
        // the last column stretches over the space that remains.
        model_->resetRows();
        const auto& columns = list_.Columns();
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c].Width > 0)
                view_->setColumnWidth(int(c), columns[c].Width);
        showItemIndex();
    }
    void showItemIndex() override
    {
        const int row = list_.ItemIndex();
        // The model also gives an invalid index for a row past the end or a table without columns,
        // so those clear the selection just as -1 does.
        const QModelIndex index = row >= 0 ? model_->index(row, 0) : QModelIndex();
        QItemSelectionModel* selection = view_->selectionModel();
        if (!index.isValid()) {
            selection->clear();
            return;
        }
        selection->setCurrentIndex(index,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        view_->scrollTo(index);
    }

    bool mousePress(QWidget*, QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return false;
        // Blank space below the rows gives an invalid index, whose row is -1: such a click takes
        // the focus and leaves the current row alone.
        const int row = view_->indexAt(e->position().toPoint()).row();
        if (row < 0)
            focusByMouse();
        else
            list_.userSelect(row);
        return true;
    }
    // Qt sends the second press of a double click as this event; the first has already chosen the
    // row.
    bool mouseDoubleClick(QWidget*, QMouseEvent*) override { return true; }
    bool keyPress(QWidget* target, QKeyEvent* e) override
    {
        if (const auto key = listKey(e)) {
            list_.userKeyNav(*key);
            return true;
        }
        return QtPeer::keyPress(target, e);
    }

private:
    TListView& list_;
    QTableView* view_;
    CellModel* model_;
};

} // namespace

std::unique_ptr<QtPeer> makeListViewPeer(TListView& list, QWidget* parent)
{
    return std::make_unique<QtListViewPeer>(list, parent);
}
