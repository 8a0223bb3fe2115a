// The row view the file and folder lists draw through: rows of one height placed by their
// number, the vertical scroll bar counting rows, only the rows in sight painted; and through
// the main window on a real folder, the user's scrolling moving the list's top row.

#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QWheelEvent>

#include "MainWindowQtFixture.h"
#include "ui/qt/QtRows.h"
#include "ui/qt/QtRowsView.h"

namespace {

constexpr int rowHeight = 10;

// Counts the rows it is asked to paint, and which.
class CountingDelegate : public QStyledItemDelegate {
public:
    void paint(QPainter*, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        ++painted;
        first = std::min(first, index.row());
        last = std::max(last, index.row());
        rects.append(option.rect);
    }
    void clear()
    {
        painted = 0;
        first = INT_MAX;
        last = -1;
        rects.clear();
    }
    mutable int painted = 0;
    mutable int first = INT_MAX;
    mutable int last = -1;
    mutable QList<QRect> rects;
};

class RowsViewTest : public ::testing::Test {
protected:
    RowsViewTest()
    {
        model.count = [this] { return rows; };
        model.text = [](int i) { return QString("row %1").arg(i); };
        model.rowSize = [this] { return QSize(width, rowHeight); };
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        // Both bars always there, so the viewport keeps its size whatever the rows.
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view.resize(240, 200);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    void setRows(int n)
    {
        rows = n;
        model.resetRows();
    }
    int inSight() const { return view.viewport()->height() / rowHeight; }
    QScrollBar* bar() const { return view.verticalScrollBar(); }
    int rowAt(int y) const { return view.indexAt(QPoint(3, y)).row(); }

    int rows = 0;
    int width = 1;
    RowModel model;
    CountingDelegate delegate;
    QtRowsView view;
};

TEST_F(RowsViewTest, TheBarCountsRowsAndEveryRowCanBeBroughtIntoSight)
{
    setRows(1);
    const int m = inSight();
    ASSERT_GE(m, 5);
    EXPECT_EQ(view.rowsInSight(), m);
    struct Case {
        int rows;
        int max;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{m - 1, 0}, Case{m, 0}, Case{m + 1, 1},
                         Case{1000, 1000 - m}, Case{1000000, 1000000 - m}}) {
        SCOPED_TRACE(c.rows);
        setRows(c.rows);
        // At once, without an event in between: a top row set right after a reading holds.
        EXPECT_EQ(bar()->minimum(), 0);
        EXPECT_EQ(bar()->maximum(), c.max);
        if (c.rows == 0) {
            EXPECT_EQ(rowAt(0), -1);
            continue;
        }
        EXPECT_EQ(bar()->pageStep(), m);
        EXPECT_EQ(bar()->singleStep(), 1);
        // The top row stands at the top, the row under a point is counted from it.
        bar()->setValue(c.max);
        EXPECT_EQ(view.topRow(), c.max);
        EXPECT_EQ(view.visualRect(model.index(c.max)).top(), 0);
        EXPECT_EQ(view.visualRect(model.index(c.max)).height(), rowHeight);
        EXPECT_EQ(rowAt(0), c.max);
        EXPECT_EQ(rowAt(rowHeight - 1), c.max);
        EXPECT_EQ(rowAt(rowHeight), c.max + 1 < c.rows ? c.max + 1 : -1);
        // The last row is wholly in sight at the bottom of the range, and no row lies below.
        const QRect last = view.visualRect(model.index(c.rows - 1));
        EXPECT_GE(last.top(), 0);
        EXPECT_LE(last.bottom(), view.viewport()->height() - 1);
        EXPECT_EQ(rowAt(last.center().y()), c.rows - 1);
        EXPECT_EQ(rowAt(last.bottom() + 1), -1);
        EXPECT_EQ(rowAt(-1), -1);
        // A row that is not there has no place.
        EXPECT_FALSE(view.visualRect(model.index(c.rows)).isValid());
    }
}

TEST_F(RowsViewTest, AFewerRowsReadingBringsTheTopRowBackWithinThem)
{
    setRows(1000);
    bar()->setValue(990 - inSight());
    setRows(3);
    EXPECT_EQ(bar()->maximum(), 0);
    EXPECT_EQ(view.topRow(), 0);
    EXPECT_EQ(rowAt(0), 0);
    EXPECT_EQ(rowAt(3 * rowHeight), -1);
}

TEST_F(RowsViewTest, ScrollingToARowBringsItJustIntoSight)
{
    setRows(500);
    const int m = inSight();
    view.scrollTo(model.index(100));
    EXPECT_EQ(view.topRow(), 100 - m + 1);
    // Already in sight: nothing moves.
    view.scrollTo(model.index(100 - m + 1));
    EXPECT_EQ(view.topRow(), 100 - m + 1);
    view.scrollTo(model.index(40));
    EXPECT_EQ(view.topRow(), 40);
    view.scrollTo(model.index(200), QAbstractItemView::PositionAtTop);
    EXPECT_EQ(view.topRow(), 200);
    view.scrollTo(model.index(499), QAbstractItemView::PositionAtTop);
    EXPECT_EQ(view.topRow(), 500 - m);
}

TEST_F(RowsViewTest, OnlyTheRowsInSightArePaintedWhereverTheListStands)
{
    setRows(1000000);
    const int m = inSight();
    for (const int top : {0, 500000, 1000000 - m}) {
        SCOPED_TRACE(top);
        bar()->setValue(top);
        delegate.clear();
        view.viewport()->repaint();
        EXPECT_EQ(delegate.first, top);
        // The rows wholly in sight and the one cut by the bottom edge, if any.
        EXPECT_GE(delegate.painted, m);
        EXPECT_LE(delegate.painted, m + 1);
        EXPECT_EQ(delegate.last, std::min(top + delegate.painted - 1, 1000000 - 1));
        ASSERT_FALSE(delegate.rects.isEmpty());
        EXPECT_EQ(delegate.rects.front(), QRect(0, 0, view.viewport()->width(), rowHeight));
    }
}

TEST_F(RowsViewTest, EveryRowChangedAtOnceRepaintsTheRowsInSight)
{
    setRows(1000000);
    const int m = inSight();
    bar()->setValue(500000);
    QApplication::processEvents();
    delegate.clear();
    model.allRowsChanged();
    QTRY_VERIFY(delegate.painted > 0);
    EXPECT_EQ(delegate.first, 500000);
    EXPECT_LE(delegate.painted, m + 1);
}

TEST_F(RowsViewTest, RowsWiderThanTheListScrollSideways)
{
    setRows(20);
    const int across = view.viewport()->width();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    width = across + 150;
    view.doItemsLayout();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 150);
    view.horizontalScrollBar()->setValue(60);
    const QRect row = view.visualRect(model.index(0));
    EXPECT_EQ(row.left(), -60);
    EXPECT_EQ(row.width(), across + 150);
    EXPECT_EQ(view.indexAt(QPoint(across - 1, 0)).row(), 0);
}

// A model that adds and removes rows without a reset, and is set again: the range follows.
TEST(RowsView, RowsAddedOrRemovedWithoutAResetMoveTheRange)
{
    QStringListModel names(QStringList(40, QString("name")));
    QtRowsView view;
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.resize(200, 150);
    view.setModel(&names);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const int shown = view.rowsInSight();
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 40 - shown);
    view.setModel(&names);
    names.insertRows(10, 60);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 100 - shown);
    names.removeRows(0, 100 - shown + 1);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
    // The model's own signals still reach the view after it was set again.
    names.setStringList(QStringList(200, QString("other")));
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 200 - shown);
}

// The file list on a real folder: the wheel and the scroll bar move the list's own top row,
// and the view shows the rows from there.
class RowsInTheWindowTest : public MainWindowQtFixture {
protected:
    RowsInTheWindowTest() : MainWindowQtFixture(names()) {}
    static std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (int i = 0; i < 600; ++i)
            out.push_back("file" + std::to_string(1000 + i) + ".txt");
        return out;
    }
};

TEST_F(RowsInTheWindowTest, TheUsersScrollingMovesTheListsTopRow)
{
    TFileListBox& list = *Form1->FileListBox1;
    QAbstractItemView* view = viewOf(&list);
    ASSERT_EQ(list.Count(), 600);
    const int rows = list.RowsInView ? list.RowsInView() : 0;
    ASSERT_GE(rows, 3);
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 600 - rows);
    // Three rows a notch of the wheel, down.
    const QPoint at = view->viewport()->rect().center();
    QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_EQ(list.TopIndex(), 3);
    EXPECT_EQ(view->indexAt(QPoint(5, 1)).row(), 3);
    // The bar dragged to its end shows the last file wholly at the bottom.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    EXPECT_EQ(list.TopIndex(), 600 - rows);
    const QRect last = view->visualRect(view->model()->index(599, 0));
    EXPECT_LE(last.bottom(), view->viewport()->height() - 1);
    EXPECT_EQ(view->indexAt(last.center()).row(), 599);
    clickEntry(599);
    EXPECT_EQ(list.ItemIndex(), 599);
    EXPECT_EQ(list.Item(599), "file1599.txt");
    // Home walks back to the first file, and the view follows the list.
    key(Qt::Key_Home);
    EXPECT_EQ(list.TopIndex(), 0);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    EXPECT_EQ(view->indexAt(QPoint(5, 1)).row(), 0);
}

} // namespace
