// Real input on the widgets reaches the components' user-action entry points, in the order
// the platform runs the events.

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include "QtFixture.h"

namespace {

using InputTest = QtFixture;

// A key press with text that has no key of its own on the test's keyboard.
void typeText(const QString& text)
{
    // Key code 0 leaves the text as the sole content. sendEvent delivers at once and does not take
    // ownership, so the event can live on the stack.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
}

// Checks the component's text and the widget's text separately, since typing has to arrive in
// both.
TEST_F(InputTest, TypingInAnEditReachesItsTextAndOnChange)
{
    click(form->edit);
    ASSERT_EQ(form->ActiveControl(), form->edit);
    ASSERT_EQ(qtFocus(), widgetOf(form->edit));
    form->log.clear();
    QTest::keyClicks(qtFocus(), "ab");
    EXPECT_EQ(form->edit->Text(), "ab");
    // OnKeyPress comes before the change it causes, character by character: 97 is "a" and the text
    // then reads "a", 98 is "b" and it reads "ab".
    EXPECT_EQ(form->log, "key edit 97;change edit a;key edit 98;change edit ab;");
    EXPECT_EQ(static_cast<QLineEdit*>(widgetOf(form->edit))->text(), "ab");
    // Backspace goes through OnKeyPress too; a character outside ASCII goes in whole.
    QTest::keyClick(qtFocus(), Qt::Key_Backspace);
    typeText(QString::fromUtf8("é"));
    EXPECT_EQ(form->edit->Text(), "aé");
    // The cursor counts characters, not bytes: "aé" puts it at 2, although the text takes three
    // bytes in UTF-8.
    EXPECT_EQ(static_cast<QLineEdit*>(widgetOf(form->edit))->cursorPosition(), 2);
}

// One row of the Enter test: whether the form's key handler swallows Enter, and the exact log
// expected afterwards.
struct EnterCase {
    const char* name;
    bool swallow;
    const char* log;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EnterCase. Failures then show the row's name instead of its raw bytes.
void PrintTo(const EnterCase& c, std::ostream* os)
{
    *os << c.name;
}

// QtFixture already brings the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second base of that kind.
class EnterTest : public QtFixture, public ::testing::WithParamInterface<EnterCase> {};

// Enter is offered to the focused field first, logged as 13, and the default button is clicked
// when the handler lets it through. A swallowed Enter leaves the log at the key entry alone.
TEST_P(EnterTest, EnterReachesOnKeyPressThenTheDefaultButton)
{
    form->FocusControl(form->edit);
    form->swallowEnter = GetParam().swallow;
    form->log.clear();
    QTest::keyClick(qtFocus(), Qt::Key_Return);
    EXPECT_EQ(form->log, GetParam().log);
    EXPECT_EQ(form->edit->Text(), ""); // Enter puts nothing into the field
}

// The last argument names the rows, so they are reported as LetThrough and Swallowed rather than
// by number.
INSTANTIATE_TEST_SUITE_P(Rows, EnterTest,
                         ::testing::Values(EnterCase{"LetThrough", false,
                                                     "key edit 13;click button;"},
                                           EnterCase{"Swallowed", true, "key edit 13;"}),
                         [](const auto& info) { return std::string(info.param.name); });

// After each step both the component's active control and Qt's focus widget are compared, as the
// two are kept separately and must move together.
TEST_F(InputTest, TabAndShiftTabFollowTheTabOrderRunningExitThenEnter)
{
    form->FocusControl(form->edit);
    form->log.clear();
    QTest::keyClick(qtFocus(), Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), form->number);
    EXPECT_EQ(qtFocus(), widgetOf(form->number));
    QTest::keyClick(qtFocus(), Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), form->check);
    EXPECT_EQ(qtFocus(), widgetOf(form->check));
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    QTest::keyClick(qtFocus(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->ActiveControl(), form->number);
    // Three moves give three pairs, with the exit of the old field ahead of the enter of the new
    // one.
    EXPECT_EQ(form->log, "exit edit;enter number;exit number;enter check;exit check;enter number;");
    // The up-down arrows take no focus: Tab from the field goes on to the box.
    EXPECT_EQ(form->TabList()[std::size_t(6)], form->check);
}

// An exit handler may still work on its field's value, so it has to finish before the click
// handler of the box runs. The log pins that order.
TEST_F(InputTest, ClickOnACheckBoxRunsTheEditsExitBeforeTheBoxsClick)
{
    form->FocusControl(form->edit);
    form->log.clear();
    click(form->check);
    EXPECT_EQ(form->log, "exit edit;enter check;click check;");
    EXPECT_TRUE(form->check->Checked());
    EXPECT_EQ(static_cast<QAbstractButton*>(widgetOf(form->check))->isChecked(), true);
    EXPECT_EQ(qtFocus(), widgetOf(form->check));
    // A second click moves no focus and toggles back.
    form->log.clear();
    // The box already has the focus, so the log holds the click alone, with no exit or enter
    // before it.
    click(form->check);
    EXPECT_EQ(form->log, "click check;");
    EXPECT_FALSE(form->check->Checked());
}

TEST_F(InputTest, ClickOnARadioItemChecksItAfterTheFocusMoved)
{
    form->FocusControl(form->edit);
    form->log.clear();
    // findChildren returns the buttons in child order, which the checks below take to be the item
    // order: items[2] is ItemIndex 2.
    const auto items = widgetOf(form->radio)->findChildren<QRadioButton*>();
    ASSERT_EQ(items.size(), 4);
    QTest::mouseClick(items[2], Qt::LeftButton);
    EXPECT_EQ(form->radio->ItemIndex(), 2);
    EXPECT_EQ(form->log, "exit edit;enter radio;click radio 2;");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(items[i]->isChecked(), i == 2) << i;
    // Qt's focus rests on the single radio button, while the component counts the whole group as
    // active.
    EXPECT_EQ(qtFocus(), items[2]);
    // An arrow key checks the next item.
    QTest::keyClick(qtFocus(), Qt::Key_Down);
    // Down goes from item 2 to item 3, the last one, and checking comes with the move.
    EXPECT_EQ(form->radio->ItemIndex(), 3);
    EXPECT_TRUE(items[3]->isChecked());
}

TEST_F(InputTest, TabClickMakesThePageActiveAndFiresOnChange)
{
    auto* tabs = part<QTabBar>(form->pages);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), "Two");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(form->pages->ActivePageIndex(), 1);
    // The log was not cleared in this test, so it must have been empty before the click. Moving
    // the focus to the tabs adds no entry of its own.
    EXPECT_EQ(form->log, "change pages 1;");
    EXPECT_EQ(form->ActiveControl(), form->pages);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_FALSE(widgetOf(form->pageOne)->isVisible());
    EXPECT_TRUE(widgetOf(form->pageTwo)->isVisible());
    // Ctrl+Tab with the focus on the tabs goes round to the first page.
    QTest::keyClick(qtFocus(), Qt::Key_Tab, Qt::ControlModifier);
    // Page 1 is the last of two, so the next page is 0 again.
    EXPECT_EQ(form->pages->ActivePageIndex(), 0);
    EXPECT_EQ(form->log, "change pages 1;change pages 0;");
    EXPECT_TRUE(widgetOf(form->pageEdit)->isVisible());
    // From a field on the page too; the field loses the focus to the tabs before its page goes.
    form->FocusControl(form->pageEdit);
    // The switch hides the page that holds the focused field. The focus has to end on the tabs,
    // not on a widget that is no longer visible.
    QTest::keyClick(qtFocus(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->pages->ActivePageIndex(), 1);
    EXPECT_EQ(form->ActiveControl(), form->pages);
    EXPECT_EQ(qtFocus(), tabs);
    form->log.clear();
    // The program's change shows the page and fires nothing.
    form->pages->SetActivePageIndex(0);
    // The tab bar must follow a change made by the program, yet the empty log shows that it does
    // not echo it back as a user's change.
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(form->log, "");
}

TEST_F(InputTest, ListClicksWithShiftAndCtrlExtendTheSelection)
{
    form->files->SetMultiSelect(true);
    ASSERT_EQ(form->files->Items(), (std::vector<std::string>{"a.txt", "b.txt", "c.doc", "d.txt"}));
    auto* view = static_cast<QAbstractItemView*>(widgetOf(form->files));
    auto rowAt = [view](int row) {
        return view->visualRect(view->model()->index(row, 0)).center();
    };
    // Writes the selection as one digit per row, so "1010" means rows 0 and 2 are selected.
    auto selected = [this] {
        std::string s;
        for (int i = 0; i < form->files->Count(); ++i)
            s += form->files->Selected(i) ? '1' : '0';
        return s;
    };
    form->log.clear();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowAt(0));
    EXPECT_EQ(form->ActiveControl(), form->files);
    EXPECT_EQ(qtFocus(), view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowAt(2));
    // Shift extends from row 0, where the plain click set the start, through row 2.
    EXPECT_EQ(selected(), "1110");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, rowAt(1));
    // Ctrl toggles row 1 alone: it was inside the range, so it drops out and rows 0 and 2 stay.
    // The row still becomes the current one, so the current entry need not be selected.
    EXPECT_EQ(selected(), "1010");
    EXPECT_EQ(form->files->ItemIndex(), 1);
    // Row 0 was current already: only the moves to rows 2 and 1 are changes.
    EXPECT_EQ(form->log, "change files;change files;");
    // The keys move the current entry; a double-click opens it.
    QTest::keyClick(qtFocus(), Qt::Key_End);
    EXPECT_EQ(form->files->ItemIndex(), 3);
    // A move by key without a modifier drops the old selection and selects just the new current
    // entry.
    EXPECT_EQ(selected(), "0001");
    form->log.clear();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rowAt(0));
    // The double-click lands on row 0 while row 3 is current, so the change is reported before the
    // opening.
    EXPECT_EQ(form->log, "change files;dblclick files;");
}

// When entries are picked one by one, a click toggles its entry. If the second press of the pair
// counted as another click, row 1 would be switched off again and SelCount would be 0.
TEST_F(InputTest, DoubleClickWhenPickingOneByOneSelectsTheEntryOnce)
{
    form->files->SetMultiSelect(true);
    form->files->SetExtendedSelect(false);
    auto* view = static_cast<QAbstractItemView*>(widgetOf(form->files));
    const QPoint row1 = view->visualRect(view->model()->index(1, 0)).center();
    form->log.clear();
    // A double-click comes as a press and release, then the double-click and a release.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row1);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, row1);
    EXPECT_TRUE(form->files->Selected(1));
    EXPECT_EQ(form->files->SelCount(), 1);
    EXPECT_EQ(form->log, "change files;dblclick files;");
}

TEST_F(InputTest, ReadingTheListShowsEveryEntryWithoutAWidgetPerEntry)
{
    for (int i = 0; i < 2000; ++i)
        folder.AddFile("many" + std::to_string(i));
    // The list takes in the new files on Update: the 4 of the fixture and 2000 more make 2004
    // rows, numbered 0 to 2003.
    form->files->Update();
    auto* view = static_cast<QAbstractItemView*>(widgetOf(form->files));
    EXPECT_EQ(view->model()->rowCount(), 2004);
    // The limit lies far below the row count, so the check fails if rows get widgets of their own.
    // The few allowed are the view's own parts, such as its viewport and scroll bars.
    EXPECT_LT(view->findChildren<QWidget*>().size(), 20);
    // Scrolling by the user moves the component's top row; the program's moves scroll the view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, 0)).center());
    QTest::keyClick(qtFocus(), Qt::Key_End);
    EXPECT_EQ(form->files->ItemIndex(), 2003);
    EXPECT_GT(form->files->TopIndex(), 1900);
    // The point lies just inside the viewport's top left corner, so the row found there is the
    // first one drawn. It must be the component's top row.
    EXPECT_EQ(view->indexAt(QPoint(5, 5)).row(), form->files->TopIndex());
}

TEST_F(InputTest, FolderListClickHighlightsAndDoubleClickOpens)
{
    auto* view = static_cast<QAbstractItemView*>(widgetOf(form->folders));
    int sub = -1;
    for (int i = 0; i < form->folders->Count(); ++i)
        if (form->folders->Item(i) == "sub")
            sub = i;
    // Without a "sub" entry the row would stay -1, and the clicks below would have no place to go.
    ASSERT_GE(sub, 0);
    const QPoint at = view->visualRect(view->model()->index(sub, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(form->folders->ItemIndex(), sub);
    // A single click moves the highlight and leaves the folder open as it was, with no event
    // logged.
    EXPECT_EQ(form->folders->Directory(), folder.Path());
    EXPECT_EQ(form->log, "");
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(form->folders->Directory(), folder / "sub");
    EXPECT_EQ(form->files->Directory(), folder / "sub");
    // Opening the folder moves the file list along with it, and the file list's change is logged
    // before that of the folder list.
    EXPECT_EQ(form->log, "change files;change folders;");
    EXPECT_EQ(view->model()->rowCount(), form->folders->Count());
    // The entries are measured in the list's font; the extent gives the scroll range.
    EXPECT_EQ(form->folders->TextWidth("sub"), QFontMetrics(view->font()).horizontalAdvance("sub"));
    form->folders->SetHorizontalExtent(view->viewport()->width() + 100);
    // The scroll range is the extent less the visible width: a viewport of 120 px gets an extent
    // of 220 and a maximum of 100.
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 100);
}

// Choosing by key takes effect at once, with no need to close the box or press Enter. The new mask
// drops c.doc, and the file list reports its change before the filter box does.
TEST_F(InputTest, ArrowKeyInTheFilterBoxChoosesTheNextMask)
{
    form->FocusControl(form->filter);
    form->log.clear();
    QTest::keyClick(qtFocus(), Qt::Key_Down);
    EXPECT_EQ(form->filter->ItemIndex(), 1);
    EXPECT_EQ(form->files->Mask(), "*.txt");
    EXPECT_EQ(form->files->Items(), (std::vector<std::string>{"a.txt", "b.txt", "d.txt"}));
    EXPECT_EQ(form->log, "change files;change filter;");
}

// The press at 170 takes hold of the first section's edge, and the positions are logged as the
// section's width.
TEST_F(InputTest, HeaderDragReachesOnSectionTrack)
{
    QWidget* w = widgetOf(form->header);
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(170, 100));
    QTest::mouseMove(w, QPoint(200, 100));
    QTest::mouseMove(w, QPoint(500, 100));
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(230, 100));
    // The move to 500 is reported as 378, so the drag is held at a limit. The release counts by
    // its own position: it ends at 230, whatever the last move said.
    EXPECT_EQ(form->log, "track begin 170;track move 200;track move 378;track end 230;");
    EXPECT_EQ(form->header->Sections()[0]->Width(), 230);
}

TEST_F(InputTest, UpDownArrowStepsItsFieldWithoutTakingTheFocus)
{
    form->FocusControl(form->edit);
    const auto arrows = widgetOf(form->numberUpDown)->findChildren<QAbstractButton*>();
    ASSERT_EQ(arrows.size(), 2);
    QTest::mouseClick(arrows[0], Qt::LeftButton);
    // The field's text is padded with blanks to five characters, so the comparison has to include
    // them.
    EXPECT_EQ(form->number->Text(), "8    ");
    EXPECT_EQ(form->ActiveControl(), form->edit);
    // Up and Down in the field step it too.
    form->FocusControl(form->number);
    QTest::keyClick(qtFocus(), Qt::Key_Down);
    // The key steps from the value the arrow left: 8 goes down to 7, in the same padded form.
    EXPECT_EQ(form->number->Text(), "7    ");
}

// Neither click may log an exit of the edit, because its exit handler would then run although the
// user never left the field.
TEST_F(InputTest, ToolButtonAndLinkClicksLeaveTheFocusWhereItIs)
{
    form->FocusControl(form->edit);
    form->log.clear();
    click(form->toolExit);
    click(form->link);
    EXPECT_EQ(form->log, "click toolExit;click link;");
    EXPECT_EQ(form->ActiveControl(), form->edit);
    EXPECT_EQ(qtFocus(), widgetOf(form->edit));
}

TEST_F(InputTest, MnemonicPressesTheButtonWithoutMovingTheFocus)
{
    form->FocusControl(form->edit);
    form->log.clear();
    QTest::keyClick(qtFocus(), Qt::Key_P, Qt::AltModifier);
    // The button is clicked from the keyboard while the edit stays active, so no exit or enter
    // stands beside the click.
    EXPECT_EQ(form->log, "click button;");
    EXPECT_EQ(form->ActiveControl(), form->edit);
    // A label's mnemonic moves the focus to its field; a check box's toggles the box there.
    form->FocusControl(form->check);
    form->log.clear();
    QTest::keyClick(qtFocus(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(form->ActiveControl(), form->edit);
    EXPECT_EQ(qtFocus(), widgetOf(form->edit));
    QTest::keyClick(qtFocus(), Qt::Key_C, Qt::AltModifier);
    // Alt+N gives the first pair, from the box to the edit. Alt+C gives the rest: the focus goes
    // back to the box first, then the box is clicked.
    EXPECT_EQ(form->log, "exit check;enter edit;exit edit;enter check;click check;");
    EXPECT_TRUE(form->check->Checked());
}

} // namespace
