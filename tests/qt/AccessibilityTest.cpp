// What a screen reader hears, read through Qt's accessibility interfaces: every control's
// name, role and states, the toolbar's buttons and separators, the radio items, and the file
// list's current entry and selection as the component holds them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QTest>

#include "../forms/RecordingOpener.h"
#include "MainWindowQtFixture.h"
#include "forms/about.h"
#include "ui/qt/QtPeer.h"
#include "ui/qt/QtText.h"

namespace {

QAccessibleInterface* readerOf(const TControl* c)
{
    QWidget* w = QtHost::WidgetOf(*c);
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

std::string nameOf(QAccessibleInterface* a)
{
    return a ? qtext::fromQt(a->text(QAccessible::Name)) : std::string("(none)");
}

// As when a screen reader starts listening: before the window is made, until it is gone.
struct ReaderListening {
    ReaderListening() { QAccessible::setActive(true); }
    ~ReaderListening() { QAccessible::setActive(false); }
};

class AccessibilityTest : private ReaderListening, public MainWindowQtFixture {
protected:
    AccessibilityTest() : MainWindowQtFixture({"apple.txt", "berry.txt", "cherry.txt", "date.txt"})
    {
    }
};

TEST_F(AccessibilityTest, EveryControlThatTakesTheFocusHasANameAUserUnderstandsAndSaysSo)
{
    int named = 0;
    for (bool groupPage : {false, true}) {
        if (groupPage)
            Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
        for (TControl* c : Form1->AllControls()) {
            auto* w = dynamic_cast<TWinControl*>(c);
            if (!w || !w->Focusable() || !w->IsShowing())
                continue;
            QAccessibleInterface* a = readerOf(c);
            ASSERT_NE(a, nullptr) << c->Name;
            const std::string name = nameOf(a);
            EXPECT_FALSE(name.empty()) << c->Name << " has no name";
            EXPECT_NE(name, c->Name) << c->Name << " is called by its internal name";
            // A radio group takes the focus on its items, a page control on its tabs.
            // A disabled field takes no focus and says so.
            QAccessibleInterface* holder =
                QAccessible::queryAccessibleInterface(QtPeer::of(c)->focusWidget());
            ASSERT_NE(holder, nullptr) << c->Name;
            EXPECT_EQ(bool(holder->state().focusable), w->CanFocus())
                << c->Name << " (" << name << ")";
            EXPECT_EQ(bool(holder->state().focused), Form1->ActiveControl() == c) << c->Name;
            ++named;
        }
    }
    EXPECT_GT(named, 25);
    const auto nameIs = [](const TControl* c, const std::string& name) {
        EXPECT_EQ(nameOf(readerOf(c)), name) << c->Name;
    };
    nameIs(Form1->FileNameEdit, "File name");
    nameIs(Form1->FileExtEdit, "Extension");
    nameIs(Form1->btnPrev, "Prev");
    nameIs(Form1->cbChgGroupFn, "Change FileName");
    nameIs(Form1->sAddinFront, "Prefix");          // the label beside it
    nameIs(Form1->cbKeepOriName, "Keep Original"); // two labels over it
    nameIs(Form1->iStartSeqNumber, "Start Seq. Number");
    nameIs(Form1->btnGetFileDT, "File Time"); // without the blanks that clear the box on it
    // Two fields whose labels both read "Suffix" are told apart.
    nameIs(Form1->sAddinBack, "Suffix after name");
    nameIs(Form1->sAddinSeqBack, "Suffix after number");
}

// The drop-down boxes are called by their purpose, and what they show is their value.
TEST_F(AccessibilityTest, TheDriveAndFilterBoxesAreNamedByPurposeWithTheirChoiceAsValue)
{
    const struct {
        const TControl* box;
        const char* name;
    } rows[] = {{Form1->DriveComboBox1, "Drive"}, {Form1->FilterComboBox1, "Filter"}};
    for (const auto& row : rows) {
        QAccessibleInterface* a = readerOf(row.box);
        ASSERT_NE(a, nullptr) << row.name;
        EXPECT_EQ(a->role(), QAccessible::ComboBox);
        EXPECT_EQ(nameOf(a), row.name);
        const auto* combo = static_cast<QComboBox*>(QtHost::WidgetOf(*row.box));
        EXPECT_FALSE(combo->currentText().isEmpty()) << row.name;
        EXPECT_EQ(a->text(QAccessible::Value), combo->currentText()) << row.name;
        // The value as the box's text, for the desktop's bus, and as its list's selected entry.
        ASSERT_NE(a->textInterface(), nullptr) << row.name;
        EXPECT_EQ(a->textInterface()->text(0, a->textInterface()->characterCount()),
                  combo->currentText());
        EXPECT_EQ(combo->view()->selectionModel()->selectedRows().value(0).row(),
                  combo->currentIndex());
        // The entries are its child, as a reader looks for them.
        ASSERT_EQ(a->childCount(), 1) << row.name;
        EXPECT_EQ(a->child(0)->childCount(), combo->count()) << row.name;
    }
    // Another filter chosen is the value now.
    Form1->FilterComboBox1->userSelect(1);
    EXPECT_EQ(qtext::fromQt(readerOf(Form1->FilterComboBox1)->text(QAccessible::Value)),
              Form1->FilterComboBox1->Item(1));
    EXPECT_EQ(nameOf(readerOf(Form1->FilterComboBox1)), "Filter");
}

// The windows are a frame and a dialog to a reader; the About window's links are links it
// can reach, and its press opens them.
TEST_F(AccessibilityTest, WindowsAreAFrameAndADialogAndTheAboutLinksAreLinks)
{
    QAccessibleInterface* main = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->role(), QAccessible::Window);
    EXPECT_EQ(nameOf(main), "Quorvix - Beta Version");

    app.CreateForm(AboutBox);
    AboutBox->Show();
    QWidget* about = host.WindowOf(*AboutBox);
    ASSERT_NE(about, nullptr);
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(about);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(nameOf(dialog), "About");

    TempFolder bin;
    RecordingOpener opener(bin);
    for (const TLabel* link : {AboutBox->lblURLmail, AboutBox->lblURLhttp}) {
        QAccessibleInterface* a = readerOf(link);
        ASSERT_NE(a, nullptr) << link->Name;
        EXPECT_EQ(a->role(), QAccessible::Link) << link->Name;
        EXPECT_EQ(nameOf(a), link->Caption());
        EXPECT_TRUE(a->state().focusable) << link->Name;
        ASSERT_NE(a->actionInterface(), nullptr) << link->Name;
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(opener.WaitForArgument(), link->Caption());
    }
    AboutBox->Hide();
    AboutBox = nullptr;
}

// Each picture button says what it does, to a reader by its name and to the mouse by its
// tooltip: the caption of the action or page it stands for.
TEST_F(AccessibilityTest, ToolbarButtonsAreNamedAndItsSeparatorsAreNoButtons)
{
    const struct {
        TToolButton* button;
        QAccessible::Role role;
        const char* name;
        const char* tip;
    } rows[] = {
        {Form1->ToolButton1, QAccessible::Button, "Exit", "Exit"},
        {Form1->ToolButton2, QAccessible::Separator, "", ""},
        {Form1->cmdActiveSingle, QAccessible::Button, "Single page", "Single"},
        {Form1->cmdActiveGroup, QAccessible::Button, "Group page", "Group"},
        {Form1->ToolButton3, QAccessible::Separator, "", ""},
        {Form1->ToolButton4, QAccessible::Button, "About", "About"},
    };
    for (const auto& row : rows) {
        QAccessibleInterface* a = readerOf(row.button);
        ASSERT_NE(a, nullptr) << row.button->Name;
        EXPECT_EQ(a->role(), row.role) << row.button->Name;
        if (row.role == QAccessible::Button) {
            EXPECT_EQ(nameOf(a), row.name);
        }
        EXPECT_EQ(qtext::fromQt(QtHost::WidgetOf(*row.button)->toolTip()), row.tip)
            << row.button->Name;
    }
}

TEST_F(AccessibilityTest, RadioItemsAreRadioButtonsThatSayWhichIsChecked)
{
    QAccessibleInterface* group = readerOf(Form1->rgAutoNext);
    ASSERT_NE(group, nullptr);
    const int checked = Form1->rgAutoNext->ItemIndex();
    ASSERT_GE(checked, 0);
    ASSERT_EQ(group->childCount(), int(Form1->rgAutoNext->Items().size()));
    for (int i = 0; i < group->childCount(); ++i) {
        QAccessibleInterface* item = group->child(i);
        EXPECT_EQ(item->role(), QAccessible::RadioButton);
        EXPECT_TRUE(item->state().checkable);
        EXPECT_EQ(bool(item->state().checked), i == checked) << nameOf(item);
        EXPECT_EQ(nameOf(item), Form1->rgAutoNext->Items()[std::size_t(i)]);
    }
}

// The view tells a reader of a new current row (Qt's focus event for the row) when its own
// current row changes: it follows the component's.
TEST_F(AccessibilityTest, AfterAClickAndDownTheReaderHearsTheFileNowCurrent)
{
    auto* view = static_cast<QAbstractItemView*>(QtHost::WidgetOf(*Form1->FileListBox1));
    // The reader starts listening only after the click: it still hears where the list stands.
    QAccessible::setActive(false);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(1, 0)).center());
    ASSERT_EQ(Form1->FileListBox1->ItemIndex(), 1);
    QAccessible::setActive(true);
    EXPECT_EQ(view->currentIndex().row(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(Form1->FileListBox1->ItemIndex(), 2);
    EXPECT_EQ(view->currentIndex().row(), 2);

    QAccessibleInterface* list = readerOf(Form1->FileListBox1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(nameOf(list), "Files");
    EXPECT_TRUE(list->state().focused);
    ASSERT_EQ(list->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* entry = list->child(i);
        EXPECT_EQ(bool(entry->state().selected), i == 2) << i;
        EXPECT_EQ(bool(entry->state().focused), i == 2) << i;
    }
    EXPECT_EQ(nameOf(list->focusChild()), "cherry.txt");
}

TEST_F(AccessibilityTest, OnTheGroupPageTheReaderHearsEverySelectedEntry)
{
    // Only the Group page's list lets several entries be selected, and it says so.
    EXPECT_FALSE(readerOf(Form1->FileListBox1)->state().multiSelectable);
    EXPECT_FALSE(readerOf(Form1->DirectoryListBox1)->state().multiSelectable);
    Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
    EXPECT_TRUE(readerOf(Form1->FileListBox1)->state().multiSelectable);
    EXPECT_TRUE(readerOf(Form1->FileListBox1)->child(0)->state().multiSelectable);
    EXPECT_TRUE(readerOf(Form1->FileListBox1)->child(0)->state().selectable);
    auto* view = static_cast<QAbstractItemView*>(QtHost::WidgetOf(*Form1->FileListBox1));
    const auto rowAt = [view](int r) {
        return view->visualRect(view->model()->index(r, 0)).center();
    };
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowAt(0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, rowAt(2));
    QAccessibleInterface* list = readerOf(Form1->FileListBox1);
    ASSERT_NE(list, nullptr);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    std::vector<std::string> selected;
    for (QAccessibleInterface* cell : table->selectedCells())
        selected.push_back(nameOf(cell));
    EXPECT_EQ(selected, (std::vector<std::string>{"apple.txt", "cherry.txt"}));
    Form1->cmdActiveSingleClick(Form1->cmdActiveSingle);
    EXPECT_FALSE(readerOf(Form1->FileListBox1)->state().multiSelectable);
}

} // namespace
