// The list of rows in columns: its cells come from the owner as they are asked for, one row is
// current and moves by the user's clicks and keys, and marked rows say so to a screen reader.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ui/ListView.h"

namespace {

class ListForm : public TForm {
public:
    ListForm()
    {
        list = new TListView(this);
        list->SetColumns({{"Name", 100}, {"Note", 0}});
        list->OnCellText = [this](int row, int column) {
            ++asked;
            return (column == 0 ? "file" : "note") + std::to_string(row);
        };
        list->OnRowMarked = [](int row) { return row % 3 == 2; };
        list->SetMarkColumn(1);
        list->SetMarkSpoken("refused");
        list->OnChange = [this](TObject*) { changes.push_back(list->ItemIndex()); };
    }
    TListView* list;
    int asked = 0;
    std::vector<int> changes;
};

using ListViewTest = AppFixture;

TEST_F(ListViewTest, CellsComeFromTheOwnerOnlyWhenAskedFor)
{
    ListForm f;
    f.list->SetCount(100000);
    EXPECT_EQ(f.asked, 0);
    EXPECT_EQ(f.list->Count(), 100000);
    EXPECT_EQ(f.list->ItemIndex(), 0);
    EXPECT_EQ(f.list->Cell(99999, 0), "file99999");
    EXPECT_EQ(f.asked, 1);
    // Outside the rows and columns there is nothing to ask.
    EXPECT_EQ(f.list->Cell(100000, 0), "");
    EXPECT_EQ(f.list->Cell(0, 2), "");
    EXPECT_EQ(f.list->Cell(-1, 0), "");
    EXPECT_EQ(f.asked, 1);
    f.list->SetCount(0);
    EXPECT_EQ(f.list->ItemIndex(), -1);
}

TEST_F(ListViewTest, AMarkedRowsMarkCellIsHeardAsMarked)
{
    ListForm f;
    f.list->SetCount(6);
    EXPECT_FALSE(f.list->RowMarked(1));
    EXPECT_TRUE(f.list->RowMarked(2));
    EXPECT_FALSE(f.list->RowMarked(8)); // no such row
    EXPECT_EQ(f.list->CellSpoken(2, 1), "refused: note2");
    EXPECT_EQ(f.list->CellSpoken(2, 0), "file2");
    EXPECT_EQ(f.list->CellSpoken(1, 1), "note1");
}

TEST_F(ListViewTest, ClicksAndKeysMoveTheCurrentRowWithinTheList)
{
    ListForm f;
    f.list->SetCount(30);
    f.list->RowsInView = [] { return 10; };
    f.Show();
    struct Step {
        const char* name;
        std::function<void(TListView&)> act;
        int current;
    };
    const Step steps[] = {
        {"click", [](TListView& l) { l.userSelect(4); }, 4},
        {"click below the rows", [](TListView& l) { l.userSelect(-1); }, 4},
        {"down", [](TListView& l) { l.userKeyNav(TListKey::Down); }, 5},
        {"page down", [](TListView& l) { l.userKeyNav(TListKey::PageDown); }, 14},
        {"end", [](TListView& l) { l.userKeyNav(TListKey::End); }, 29},
        {"down at the end", [](TListView& l) { l.userKeyNav(TListKey::Down); }, 29},
        {"home", [](TListView& l) { l.userKeyNav(TListKey::Home); }, 0},
        {"up at the top", [](TListView& l) { l.userKeyNav(TListKey::Up); }, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act(*f.list);
        EXPECT_EQ(f.list->ItemIndex(), s.current);
    }
    EXPECT_EQ(f.changes, (std::vector<int>{4, 5, 14, 29, 0}));
    EXPECT_EQ(f.ActiveControl(), f.list);
    // The program's move fires nothing.
    f.list->SetItemIndex(7);
    EXPECT_EQ(f.changes.size(), 5u);
}

} // namespace
