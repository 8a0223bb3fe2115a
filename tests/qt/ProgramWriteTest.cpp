// What the program writes into a control shows in its widget and never comes back as the
// user's input: the window runs exactly the events that the same writes run without any
// widgets at all.

#include <functional>
#include <ostream>
#include <string>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "QtFixture.h"

namespace {

// The table's functions stand outside the fixture and cannot call its protected widgetOf, so they
// use this one, which does not report a missing widget.
QWidget* widgetOf(const TControl* c)
{
    return QtHost::WidgetOf(*c);
}
QLineEdit* lineOf(const TControl* c)
{
    return static_cast<QLineEdit*>(widgetOf(c));
}
// Gives null when the control's widget is not an item view; rowsShown uses the result unchecked,
// so pass it only list controls.
QAbstractItemView* viewOf(const TControl* list)
{
    return qobject_cast<QAbstractItemView*>(widgetOf(list));
}
// Counts the rows of the view's own model, so comparing it with the component's Count() reveals a
// view that missed a change.
int rowsShown(const TControl* list)
{
    return viewOf(list)->model()->rowCount();
}

// One case of the table. write runs twice, on the twin and on the shown form, so it must act only
// on the form it is given and leave the folder as it was. name becomes part of the test's name:
// letters, digits and underscores only, and no duplicates.
struct ProgramWrite {
    const char* name;
    std::function<void(DemoForm&, const TempFolder&)> write;
    // What the widgets of the shown form must show afterwards.
    std::function<void(const DemoForm&)> shown;
};

// GoogleTest finds this by the parameter's type and prints the case by name instead of as raw
// bytes.
void PrintTo(const ProgramWrite& w, std::ostream* os)
{
    *os << w.name;
}

class ProgramWriteTest : public QtFixture, public ::testing::WithParamInterface<ProgramWrite> {
protected:
    // The same form with no widgets, shown in the same folder.
    void showTwin()
    {
        // The host is away only while the twin is shown, so the twin gets no widgets; it must be
        // back before the real form is used again.
        app.SetHost(nullptr);
        twin.Show();
        app.SetHost(&host);
        twin.log.clear();
    }
    DemoForm twin;
};

TEST_P(ProgramWriteTest, ShowsInTheWidgetAndRunsOnlyTheProgramsOwnEvents)
{
    showTwin();
    // Both forms start from the same focused control, so a write that depends on the focus takes
    // the same path in each. The logs are emptied after this, leaving only the events of the
    // write.
    form->FocusControl(form->edit);
    twin.FocusControl(twin.edit);
    form->log.clear();
    twin.log.clear();

    GetParam().write(twin, folder);
    GetParam().write(*form, folder);
    // The twin's log is the reference: if a widget's change signal came back as user input, the
    // shown form would log an extra event here.
    EXPECT_EQ(form->log, twin.log);
    GetParam().shown(*form);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, ProgramWriteTest,
    ::testing::Values(
        // The widget's caret moves when it takes the new text; the field's stays at the start.
        ProgramWrite{"SetText", [](DemoForm& f, const TempFolder&) { f.edit->SetText("abc"); },
                     [](const DemoForm& f) {
                         EXPECT_EQ(lineOf(f.edit)->text(), "abc");
                         EXPECT_EQ(lineOf(f.edit)->cursorPosition(), 0);
                         EXPECT_EQ(f.edit->SelStart(), 0);
                         EXPECT_EQ(f.edit->SelLength(), 0);
                     }},
        ProgramWrite{"SetSelection",
                     [](DemoForm& f, const TempFolder&) {
                         f.edit->SetText("abc");
                         f.edit->SetSelStart(1);
                         f.edit->SetSelLength(1);
                     },
                     [](const DemoForm& f) {
                         // Start 1, counted from 0, and length 1 pick the "b" out of "abc".
                         EXPECT_EQ(lineOf(f.edit)->selectedText(), "b");
                         EXPECT_EQ(f.edit->SelStart(), 1);
                         EXPECT_EQ(f.edit->SelLength(), 1);
                     }},
        ProgramWrite{"SetChecked",
                     [](DemoForm& f, const TempFolder&) { f.check->SetChecked(true); },
                     [](const DemoForm& f) {
                         EXPECT_TRUE(static_cast<QAbstractButton*>(widgetOf(f.check))->isChecked());
                     }},
        ProgramWrite{"SetItemIndexOfTheRadioGroup",
                     [](DemoForm& f, const TempFolder&) { f.radio->SetItemIndex(2); },
                     [](const DemoForm& f) {
                         const auto buttons = widgetOf(f.radio)->findChildren<QRadioButton*>();
                         // Guards buttons[2], the third button; on failure it leaves only this
                         // function.
                         ASSERT_GT(buttons.size(), 2);
                         EXPECT_TRUE(buttons[2]->isChecked());
                     }},
        ProgramWrite{"SetItemIndexOfTheFileList",
                     [](DemoForm& f, const TempFolder&) { f.files->SetItemIndex(2); },
                     [](const DemoForm& f) {
                         // The view draws the current entry from the component.
                         EXPECT_EQ(f.files->ItemIndex(), 2);
                         // The fixture's four files, a.txt, b.txt, c.doc and d.txt; the folder
                         // "sub" is not among them.
                         EXPECT_EQ(rowsShown(f.files), 4);
                     }},
        ProgramWrite{"AListReadingByMask",
                     [](DemoForm& f, const TempFolder&) {
                         f.files->SetMask("*.txt");
                         f.files->Update();
                     },
                     [](const DemoForm& f) {
                         // The mask drops c.doc, which leaves three of the four files.
                         EXPECT_EQ(f.files->Count(), 3);
                         EXPECT_EQ(rowsShown(f.files), 3);
                     }},
        ProgramWrite{"AListReadingByTheFilterBox",
                     [](DemoForm& f, const TempFolder&) { f.filter->SetItemIndex(1); },
                     [](const DemoForm& f) {
                         EXPECT_EQ(qobject_cast<QComboBox*>(widgetOf(f.filter))->currentIndex(), 1);
                         EXPECT_EQ(rowsShown(f.files), f.files->Count());
                     }},
        ProgramWrite{"AListReadingOfAnotherFolder",
                     [](DemoForm& f, const TempFolder& dir) {
                         // Goes into the empty folder and back, so the lists must follow two
                         // changes and end where they began.
                         f.folders->SetDirectory(dir / "sub");
                         f.folders->SetDirectory(dir.Path());
                     },
                     [](const DemoForm& f) {
                         EXPECT_EQ(rowsShown(f.files), f.files->Count());
                         EXPECT_EQ(rowsShown(f.folders), f.folders->Count());
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
