// The main window's keys and clicks as a user of the platform's controls expects them, through
// real key and mouse events on the widgets.

#include <algorithm>
#include <functional>
#include <initializer_list>

#include <QLabel>

#include "MainWindowQtFixture.h"

namespace {

using KeyboardQtTest = MainWindowQtFixture;

// What the field shows selected and what the component would replace.
void expectSelectionAgrees(const TEdit* edit, QLineEdit* line)
{
    // The field on screen and the component behind it keep separate records of the selection, so
    // both are read and must give the same text.
    EXPECT_EQ(line->selectedText().toStdString(), edit->SelText());
    // A selection made backwards leaves the field's cursor at its start, while the component's
    // start plus length is always its end. The end is therefore worked out from the selection when
    // there is one: "apple" selected from 0 gives 0 + 5 = 5 on either side.
    const int caret = line->hasSelectedText()
                          ? line->selectionStart() + int(line->selectedText().size())
                          : line->cursorPosition();
    EXPECT_EQ(caret, edit->SelStart() + edit->SelLength());
}

// One way of leaving the name field and coming back. The name becomes the suffix of the generated
// test's name, so it may hold letters and digits but no blanks.
struct ReentryCase {
    const char* name;
    TAutoNextMode mode;
    // Leaves the name field and comes back to it.
    std::function<void(KeyboardQtTest&)> reenter;
};

class ReentryTest : public KeyboardQtTest, public ::testing::WithParamInterface<ReentryCase> {};

// The way back in is the parameter; the steps before and after it are the same for all the cases.
// Whichever way is taken, it must end in the name field with apple.txt still the current entry, or
// the final names on disk come out wrong.
TEST_P(ReentryTest, EndAndTypingAfterReenteringTheNameFieldAppendToTheName)
{
    Form1->rgAutoNext->SetItemIndex(GetParam().mode);
    clickEntry(0);
    tabTo(Form1->FileNameEdit);
    ASSERT_EQ(Form1->ActiveControl(), Form1->FileNameEdit);
    // The name without its extension comes up selected, so typing at this point would replace it.
    EXPECT_EQ(lineOf(Form1->FileNameEdit)->selectedText(), "apple");

    GetParam().reenter(*this);
    ASSERT_EQ(Form1->ActiveControl(), Form1->FileNameEdit);
    ASSERT_EQ(qtFocus(), widgetOf(Form1->FileNameEdit));
    // Checked before End is pressed, because End drops the selection and would hide a disagreement
    // between the two sides.
    expectSelectionAgrees(Form1->FileNameEdit, lineOf(Form1->FileNameEdit));

    // End clears the selection and puts the caret behind the last letter, so "_v2" is added to
    // "apple" instead of taking its place.
    key(Qt::Key_End);
    type("_v2");
    EXPECT_EQ(Form1->FileNameEdit->Text(), "apple_v2");
    EXPECT_EQ(lineOf(Form1->FileNameEdit)->text(), "apple_v2");
    // The rename reaches the disk when the field is left: after Tab the folder holds apple_v2.txt
    // and no apple.txt.
    key(Qt::Key_Tab);
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"apple_v2.txt", "berry.txt", "cherry.txt"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ReentryTest,
    ::testing::Values(ReentryCase{"ShiftTab", anAutoNext,
                                  [](KeyboardQtTest&) {
                                      KeyboardQtTest::key(Qt::Key_Tab);
                                      KeyboardQtTest::key(Qt::Key_Backtab, Qt::ShiftModifier);
                                  }},
                      ReentryCase{"TabRoundTheWindow", anAutoNext,
                                  [](KeyboardQtTest&) {
                                      KeyboardQtTest::tabTo(Form1->FileExtEdit);
                                      KeyboardQtTest::tabTo(Form1->FileNameEdit);
                                  }},
                      ReentryCase{"Click", anAutoNext,
                                  [](KeyboardQtTest&) {
                                      KeyboardQtTest::key(Qt::Key_Tab);
                                      // The click lands 4 pixels from the left edge, near the
                                      // start of the text, so the later End has to move the caret
                                      // for the typing to append.
                                      QTest::mouseClick(
                                          KeyboardQtTest::widgetOf(Form1->FileNameEdit),
                                          Qt::LeftButton, {}, QPoint(4, 10));
                                  }},
                      ReentryCase{"DblCheckSecondPass", anDblCheck,
                                  [](KeyboardQtTest&) {
                                      // In this mode two Enters must lead back to the name field
                                      // of the same file, not on to berry.txt; the checks that
                                      // follow depend on it.
                                      KeyboardQtTest::key(Qt::Key_Return);
                                      KeyboardQtTest::key(Qt::Key_Return);
                                  }},
                      ReentryCase{"Recycle", anRecycle,
                                  [](KeyboardQtTest&) {
                                      KeyboardQtTest::key(Qt::Key_Return);
                                      KeyboardQtTest::key(Qt::Key_Return);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardQtTest, WithTheExtensionLockedEachNextFilesNameIsTypedOver)
{
    clickEntry(0);
    // Clicking the box both disables the extension field and hands the focus to the name field,
    // which is why the typing below needs no FocusControl.
    QTest::mouseClick(widgetOf(Form1->cbFileExtEdit), Qt::LeftButton);
    ASSERT_FALSE(Form1->FileExtEdit->Enabled());
    ASSERT_EQ(qtFocus(), widgetOf(Form1->FileNameEdit));
    type("x1");
    key(Qt::Key_Return);
    // The next file came into the field that kept the focus.
    EXPECT_EQ(Form1->FileNameEdit->Text(), "berry");
    // The focus never left the field, so nothing but the loading of the next file can have
    // selected its name. Without that selection "x2" would be added to "berry" instead of
    // replacing it.
    EXPECT_EQ(lineOf(Form1->FileNameEdit)->selectedText(), "berry");
    type("x2");
    key(Qt::Key_Return);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"cherry.txt", "x1.txt", "x2.txt"}));
    EXPECT_EQ(Form1->FileNameEdit->Text(), "cherry");
}

// The keys go to whichever control has the focus, so FocusControl comes before each group of key
// presses.
TEST_F(KeyboardQtTest, SpacePressesButtonsAndTogglesBoxesArrowsMoveInARadioGroup)
{
    clickEntry(0);
    Form1->FocusControl(Form1->btnNext);
    key(Qt::Key_Space);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 1);
    EXPECT_EQ(Form1->FileNameEdit->Text(), "berry");

    Form1->FocusControl(Form1->cbFileExtEdit);
    key(Qt::Key_Space);
    EXPECT_FALSE(Form1->cbFileExtEdit->Checked());
    EXPECT_FALSE(Form1->FileExtEdit->Enabled());
    EXPECT_EQ(qtFocus(), widgetOf(Form1->FileNameEdit));

    Form1->FocusControl(Form1->rgAutoNext);
    key(Qt::Key_Down);
    EXPECT_EQ(Form1->rgAutoNext->ItemIndex(), 2);
    // Right goes one button on and Up one back, so the index returns to 2: both pairs of arrows
    // walk the same order.
    key(Qt::Key_Right);
    key(Qt::Key_Up);
    EXPECT_EQ(Form1->rgAutoNext->ItemIndex(), 2);

    Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
    Form1->FocusControl(Form1->CheckBox1);
    key(Qt::Key_Space);
    EXPECT_TRUE(Form1->CheckBox1->Checked());
    // Checking this box turns the list's extended selection off; the tests of the list's keys rely
    // on the same link.
    EXPECT_FALSE(Form1->FileListBox1->ExtendedSelect());
}

TEST_F(KeyboardQtTest, TheFirstControlOfTheTabOrderHasTheFocusWhenTheWindowIsShown)
{
    EXPECT_EQ(Form1->ActiveControl(), Form1->FilterComboBox1);
    EXPECT_EQ(qtFocus(), widgetOf(Form1->FilterComboBox1));
    key(Qt::Key_Tab);
    EXPECT_EQ(Form1->ActiveControl(), Form1->DriveComboBox1);
    EXPECT_EQ(qtFocus(), widgetOf(Form1->DriveComboBox1));
}

TEST_F(KeyboardQtTest, AClickOnAShapeALabelOrAPanelTakesNoFocus)
{
    clickEntry(0);
    Form1->FocusControl(Form1->FileNameEdit);
    // An edit is left pending on purpose. Leaving the field would rename the file, so the
    // unchanged folder below shows that the clicks did not make the field lose the focus even for
    // a moment.
    type("zz");
    // The click point is held inside small controls: one 100 pixels wide is clicked at min(220,
    // 98) = 98.
    for (const TControl* c :
         std::initializer_list<const TControl*>{Form1->Shape3, Form1->Label5, Form1->Single})
        QTest::mouseClick(widgetOf(c), Qt::LeftButton, {},
                          QPoint(std::min(220, widgetOf(c)->width() - 2),
                                 std::min(30, widgetOf(c)->height() - 2)));
    EXPECT_EQ(Form1->ActiveControl(), Form1->FileNameEdit);
    EXPECT_EQ(qtFocus(), widgetOf(Form1->FileNameEdit));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"apple.txt", "berry.txt", "cherry.txt"}));
    // The arrows still work in the field, not on the page's tabs.
    key(Qt::Key_Left);
    // Had the tabs taken the focus, Left would have gone to them. In the field it moves the caret
    // from 2, behind the typed "zz", to 1.
    EXPECT_EQ(Form1->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(Form1->FileNameEdit->SelStart(), 1);

    Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
    Form1->FocusControl(Form1->sAddinFront);
    for (const TControl* c :
         std::initializer_list<const TControl*>{Form1->Label12, Form1->Panel1, Form1->Shape2})
        QTest::mouseClick(widgetOf(c), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(Form1->ActiveControl(), Form1->sAddinFront);
}

TEST_F(KeyboardQtTest, CtrlZUndoesTheLastEditInAField)
{
    clickEntry(0);
    Form1->FocusControl(Form1->FileNameEdit);
    key(Qt::Key_End);
    type("_v2");
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Form1->FileNameEdit->Text(), "apple");
    EXPECT_EQ(lineOf(Form1->FileNameEdit)->text(), "apple");
    // Undo has a single level and undoes itself: the first Ctrl+Z gives "apple", the second brings
    // "apple_v2" back. It does not step further into the past as a plain QLineEdit would.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Form1->FileNameEdit->Text(), "apple_v2");
    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    EXPECT_EQ(lineOf(Form1->FileNameEdit)->text(), "pple_v2");
}

TEST_F(KeyboardQtTest, SpaceHeldOnAButtonClicksOnceWhenItComesUp)
{
    clickEntry(0);
    Form1->FocusControl(Form1->btnNext);
    QWidget* next = widgetOf(Form1->btnNext);
    // The last argument is the event's own time in milliseconds. The test sets these times itself,
    // so a long hold can be played without waiting for it.
    keyAt(next, QEvent::KeyPress, Qt::Key_Space, 1000);
    for (unsigned long at = 1600; at < 2000; at += 30)
        repeatAt(next, Qt::Key_Space, at);
    // Events still queued get a chance to run, so a click sent off by the press or by a repeat
    // would show in the next check.
    QTest::qWait(10);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
    keyAt(next, QEvent::KeyRelease, Qt::Key_Space, 2100);
    QTest::qWait(10);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 1);
}

// The group run fails on a name that is taken and shows why; the entry stays selected.
TEST_F(KeyboardQtTest, EnterHeldOnTheGroupRunsFailureBoxNeverRunsItAgain)
{
    // The group run would turn apple.txt into apple1.txt, so this file makes the run fail and
    // bring up the box.
    folder.AddFile("apple1.txt");
    Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
    clickEntry(0);
    ASSERT_EQ(Form1->FileListBox1->Items()[0], "apple.txt");
    Form1->FocusControl(Form1->btnGroupRename);
    QWidget* button = widgetOf(Form1->btnGroupRename);
    ASSERT_EQ(qtFocus(), button);

    int boxes = 0;
    bool stayedOpen = false;
    // The callback runs while the box is open, inside the key press that started the run. It must
    // close the box itself, or that press would not return.
    onEveryBox([&](QMessageBox* box) {
        ++boxes;
        // The Enter that ran the group is still held: its repeats do not answer the box.
        repeatAt(box, Qt::Key_Return, 1600);
        repeatAt(box, Qt::Key_Return, 1630);
        // Noted here and checked after the box has gone, since by then its visibility says nothing
        // about the repeats.
        stayedOpen = box->isVisible();
        keyAt(box, QEvent::KeyRelease, Qt::Key_Return, 1650);
        // A fresh press closes it, and is held on.
        keyAt(box, QEvent::KeyPress, Qt::Key_Return, 2000);
    });
    keyAt(button, QEvent::KeyPress, Qt::Key_Return, 1000);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(stayedOpen);
    // The focus is back on the button only once the window is active again, so the wait has to
    // come before the check and the keys below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_EQ(qtFocus(), button);
    for (unsigned long at = 2600; at < 2800; at += 30)
        repeatAt(button, Qt::Key_Return, at);
    keyAt(button, QEvent::KeyRelease, Qt::Key_Return, 2810);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(Form1->FileListBox1->Selected(0));

    // A new press on the button is the user's: it runs the group again.
    keyAt(button, QEvent::KeyPress, Qt::Key_Return, 3000);
    EXPECT_EQ(boxes, 2);
    // Neither run touched the disk: both names are still there.
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"apple.txt", "apple1.txt", "berry.txt", "cherry.txt"}));
}

TEST_F(KeyboardQtTest, ALongNameInABoxWrapsWithinTheBox)
{
    const std::string stem(160, 'n');
    folder.AddFile(stem + ".txt");
    folder.AddFile(stem + "1.txt");
    Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
    Form1->ClickRefresh(nullptr);
    // The sorted list has the three fixture files at 0 to 2. The long name comes next, at 3, ahead
    // of its "1" twin because '.' sorts before '1'.
    Form1->FileListBox1->SetSelected(3, true);
    ASSERT_EQ(Form1->FileListBox1->Items()[3], stem + ".txt");
    bool shown = false;
    onEveryBox([&](QMessageBox* box) {
        shown = true;
        // Qt gives the label that holds a message box's text this object name.
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        const QFontMetrics fm(label->font());
        // The box wraps between words; no word is wider than the box.
        for (const QString& line : label->text().split('\n'))
            for (const QString& word : line.split(' '))
                EXPECT_LE(fm.horizontalAdvance(word), label->width()) << word.toStdString();
        // The breaks put into the long name are line feeds and nothing else, so taking them out
        // must give back the whole text. The call works on a copy; the label keeps its breaks.
        EXPECT_TRUE(label->text().remove('\n').contains(
            QString::fromStdString(stem + ".txt -> " + stem + "1.txt")));
        box->accept();
    });
    Form1->btnGroupRename->userClick();
    EXPECT_TRUE(shown);
}

TEST_F(KeyboardQtTest, EnterPressedTwiceQuicklyOnTheFailureBoxRunsTheGroupOnce)
{
    folder.AddFile("apple1.txt");
    Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
    clickEntry(0);
    int boxes = 0;
    onEveryBox([&](QMessageBox* box) {
        ++boxes;
        // Only the press goes to the box. It closes the box, so its release arrives at the button,
        // as it would from a real keyboard.
        keyAt(box, QEvent::KeyPress, Qt::Key_Return, 5000);
    });
    // The mouse runs the group; the box shows why it failed.
    QTest::mouseClick(widgetOf(Form1->btnGroupRename), Qt::LeftButton);
    ASSERT_EQ(boxes, 1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* button = widgetOf(Form1->btnGroupRename);
    ASSERT_EQ(qtFocus(), button);
    // The release of the press that closed the box, and the second press right after it.
    keyAt(button, QEvent::KeyRelease, Qt::Key_Return, 5060);
    // This press comes 150 ms after the one that closed the box and must not count, although the
    // key was released in between. The one at 7000 does count.
    keyAt(button, QEvent::KeyPress, Qt::Key_Return, 5150);
    keyAt(button, QEvent::KeyRelease, Qt::Key_Return, 5210);
    EXPECT_EQ(boxes, 1);
    // A press well after that is the user's next one.
    keyAt(button, QEvent::KeyPress, Qt::Key_Return, 7000);
    EXPECT_EQ(boxes, 2);
}

// Enter on the last entry's extension asks a question, and Yes goes round to the first entry.
TEST_F(KeyboardQtTest, EnterHeldOnTheBottomQuestionDoesNotGoOnInTheField)
{
    clickEntry(2);
    Form1->FocusControl(Form1->FileExtEdit);
    QWidget* ext = widgetOf(Form1->FileExtEdit);
    int boxes = 0;
    onEveryBox([&](QMessageBox* box) {
        ++boxes;
        // The first Enter is released on the box, so that the press at 2000 counts as a new one
        // and answers it.
        keyAt(box, QEvent::KeyRelease, Qt::Key_Return, 1100);
        // Yes, held on.
        keyAt(box, QEvent::KeyPress, Qt::Key_Return, 2000);
    });
    keyAt(ext, QEvent::KeyPress, Qt::Key_Return, 1000);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* name = widgetOf(Form1->FileNameEdit);
    ASSERT_EQ(qtFocus(), name);
    // Seven repeats, from 2600 to 2780. Had one of them worked in the field, the cursor would have
    // moved on from the name.
    for (unsigned long at = 2600; at < 2800; at += 30)
        repeatAt(name, Qt::Key_Return, at);
    keyAt(name, QEvent::KeyRelease, Qt::Key_Return, 2810);
    // The repeats of the Enter that answered went nowhere: the cursor waits in the name field.
    EXPECT_EQ(Form1->ActiveControl(), Form1->FileNameEdit);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 0);
    EXPECT_EQ(lineOf(Form1->FileNameEdit)->selectedText(), "apple");
}

// Forty files: more than the file list shows at once.
class ManyFilesQtTest : public MainWindowQtFixture {
protected:
    ManyFilesQtTest() : MainWindowQtFixture(names()) {}
    // Static because it is called for the base class's argument, before this object's own part
    // exists.
    static std::vector<std::string> names()
    {
        std::vector<std::string> n = {"apple.txt", "berry.txt", "cherry.txt"};
        // 37 names, file10 to file46, bring the total to 40. Two digits throughout keep the sorted
        // order the same as the counting order, so file46.txt is at index 39.
        for (int i = 10; i < 47; ++i)
            n.push_back("file" + std::to_string(i) + ".txt");
        return n;
    }
    // The first six entries as digits, '1' for a selected one: "011000" means entries 1 and 2.
    std::string selection() const
    {
        std::string s;
        for (int i = 0; i < 6; ++i)
            s += Form1->FileListBox1->Selected(i) ? '1' : '0';
        return s;
    }
    // Whether the current entry's row is wholly in sight.
    static bool currentInView()
    {
        QAbstractItemView* view = viewOf(Form1->FileListBox1);
        const QRect row =
            view->visualRect(view->model()->index(Form1->FileListBox1->ItemIndex(), 0));
        // The row's place is measured from the top of the visible part. QRect's bottom is the last
        // pixel inside it, so in a view 100 pixels high a row may end at 99 at most.
        return row.top() >= 0 && row.bottom() < view->viewport()->height();
    }
};

TEST_F(ManyFilesQtTest, LettersJumpShiftArrowsExtendCtrlSpaceAndSpaceTurnTheEntryOver)
{
    clickEntry(0);
    type("c");
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 2);
    EXPECT_EQ(Form1->FileNameEdit->Text(), "cherry");
    // Letters typed on are read as part of the same name: "che" still fits cherry.txt, so the
    // entry stays.
    type("he");
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 2);

    Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
    clickEntry(0);
    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selection(), "111000");
    // Ctrl+Down moves the current entry to 3 and leaves the selection alone; Ctrl+Space then turns
    // that one entry over.
    key(Qt::Key_Down, Qt::ControlModifier);
    key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(selection(), "111100");
    key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(selection(), "111000");

    Form1->FocusControl(Form1->CheckBox1);
    key(Qt::Key_Space);
    ASSERT_FALSE(Form1->FileListBox1->ExtendedSelect());
    clickEntry(1);
    // With extended selection off, a plain Down moves without selecting, so entry 1 stays selected
    // while Space turns entry 2 on and off.
    key(Qt::Key_Down);
    key(Qt::Key_Space);
    EXPECT_EQ(selection(), "011000");
    key(Qt::Key_Space);
    EXPECT_EQ(selection(), "010000");
}

TEST_F(ManyFilesQtTest, TheCurrentEntryStaysWhollyInView)
{
    clickEntry(0);
    key(Qt::Key_End);
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 39);
    EXPECT_TRUE(currentInView());
    key(Qt::Key_Home);
    // Checked after each step, so that a row that is cut off midway is caught even if a later step
    // scrolls it into sight.
    for (int i = 1; i < 20; ++i) {
        key(Qt::Key_Down);
        EXPECT_TRUE(currentInView()) << "Down to " << i;
    }
    // The button moves the entry while the list does not have the focus; ten clicks take it from
    // 19 to 29.
    for (int i = 0; i < 10; ++i) {
        QTest::mouseClick(widgetOf(Form1->btnNext), Qt::LeftButton);
        EXPECT_TRUE(currentInView()) << "Next to " << Form1->FileListBox1->ItemIndex();
    }
    key(Qt::Key_PageDown);
    EXPECT_TRUE(currentInView());
}

} // namespace
