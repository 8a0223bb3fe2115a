// The main window through real widgets: a click on an entry loads it, typing a name and leaving
// the field renames the file on disk, Enter renames and moves on to the next file.

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>

#include "MainWindowQtFixture.h"
#include "ui/qt/QtPeer.h"

namespace {

using MainWindowQtTest = MainWindowQtFixture;

TEST_F(MainWindowQtTest, ClickLoadsTheEntryAndTypingANameAndTabRenamesTheFile)
{
    clickEntry(1);
    EXPECT_EQ(Form1->FileNameEdit->Text(), "berry");
    EXPECT_EQ(Form1->FileExtEdit->Text(), "txt");
    EXPECT_EQ(static_cast<QLineEdit*>(widgetOf(Form1->FileNameEdit))->text(), "berry");

    // From the list, Tab reaches the page's tabs, "Current Time", then the name field with its
    // text selected.
    QTest::keyClick(qtFocus(), Qt::Key_Tab);
    QTest::keyClick(qtFocus(), Qt::Key_Tab);
    ASSERT_EQ(Form1->ActiveControl(), Form1->btnGetLocalDT);
    QTest::keyClick(qtFocus(), Qt::Key_Tab);
    ASSERT_EQ(Form1->ActiveControl(), Form1->FileNameEdit);
    ASSERT_EQ(qtFocus(), widgetOf(Form1->FileNameEdit));
    QTest::keyClicks(qtFocus(), "blue berry");
    QTest::keyClick(qtFocus(), Qt::Key_Tab);

    EXPECT_EQ(Form1->ActiveControl(), Form1->FileExtEdit);
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"apple.txt", "blue berry.txt", "cherry.txt"}));
    EXPECT_EQ(folder.Read("blue berry.txt"), "berry.txt");
    EXPECT_EQ(Form1->FileListBox1->Items()[1], "blue berry.txt");
}

// Ctrl+Q, wherever the focus is, asks as every other way of closing does: No leaves the
// window as it was, Yes ends the program.
TEST_F(MainWindowQtTest, CtrlQAsksCloseNowWhereverTheFocusIs)
{
    std::vector<std::string> asked;
    QMessageBox::StandardButton answer = QMessageBox::No;
    onEveryBox([&](QMessageBox* box) {
        asked.push_back(box->text().toStdString());
        box->button(answer)->click();
    });
    clickEntry(1);
    const TWinControl* places[] = {Form1->FileListBox1, Form1->FileNameEdit, Form1->rgAutoNext};
    for (const TWinControl* place : places) {
        SCOPED_TRACE(place->Name);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        tabTo(place);
        ASSERT_EQ(qtFocus(), QtPeer::of(place)->focusWidget());
        key(Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(app.Terminated());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Form1->ActiveControl(), place);
    }
    EXPECT_EQ(asked, std::vector<std::string>(3, "Close Now?"));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 1);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"apple.txt", "berry.txt", "cherry.txt"}));
    answer = QMessageBox::Yes;
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_TRUE(app.Terminated());
}

TEST_F(MainWindowQtTest, TypingANameAndEnterRenamesTheFileAndLoadsTheNextOne)
{
    clickEntry(0);
    QTest::keyClick(qtFocus(), Qt::Key_Tab);
    QTest::keyClick(qtFocus(), Qt::Key_Tab);
    QTest::keyClick(qtFocus(), Qt::Key_Tab);
    ASSERT_EQ(qtFocus(), widgetOf(Form1->FileNameEdit));
    QTest::keyClicks(qtFocus(), "avocado");
    // "Auto Next": the first Enter goes on to the extension, the second to the next file.
    QTest::keyClick(qtFocus(), Qt::Key_Return);
    EXPECT_EQ(qtFocus(), widgetOf(Form1->FileExtEdit));
    QTest::keyClick(qtFocus(), Qt::Key_Return);

    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"avocado.txt", "berry.txt", "cherry.txt"}));
    EXPECT_EQ(Form1->FileListBox1->ItemIndex(), 1);
    EXPECT_EQ(Form1->FileNameEdit->Text(), "berry");
    EXPECT_EQ(Form1->ActiveControl(), Form1->FileNameEdit);
    EXPECT_EQ(qtFocus(), widgetOf(Form1->FileNameEdit));
    EXPECT_EQ(static_cast<QLineEdit*>(widgetOf(Form1->FileNameEdit))->selectedText(), "berry");
}

TEST_F(MainWindowQtTest, ArrowClickAndUpKeyStepTheDateFields)
{
    const auto arrows = widgetOf(Form1->YearUpDown)->findChildren<QAbstractButton*>();
    ASSERT_EQ(arrows.size(), 2);
    QTest::mouseClick(arrows[0], Qt::LeftButton);
    EXPECT_EQ(Form1->AdjYear->Text(), "1991");
    EXPECT_EQ(static_cast<QLineEdit*>(widgetOf(Form1->AdjYear))->text(), "1991");

    // The month field steps by its keys, and the day's maximum follows the new month.
    QTest::mouseClick(widgetOf(Form1->AdjMonth), Qt::LeftButton);
    ASSERT_EQ(qtFocus(), widgetOf(Form1->AdjMonth));
    QTest::keyClick(qtFocus(), Qt::Key_Up);
    EXPECT_EQ(Form1->AdjMonth->Text(), "2");
    EXPECT_EQ(static_cast<QLineEdit*>(widgetOf(Form1->AdjMonth))->text(), "2");
    EXPECT_EQ(Form1->DayUpDown->Max(), 28);
}

// The Group page's widgets are made when it first shows, or when one is asked for before: what
// was set on its controls while it was hidden shows on them either way.
class HiddenPageQtTest : public MainWindowQtFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(HiddenPageQtTest, ShowsWhatWasSetOnItsControlsWhileHidden)
{
    const bool askedBefore = GetParam();
    const std::string prefix = askedBefore ? "early_" : "late_";
    Form1->sAddinFront->SetText(prefix);
    Form1->cbLeading0->SetChecked(!askedBefore);
    Form1->btnGroupRename->SetEnabled(askedBefore);
    if (askedBefore) {
        ASSERT_TRUE(widgetOf(Form1->sAddinFront));
        EXPECT_FALSE(widgetOf(Form1->sAddinFront)->isVisible());
        EXPECT_EQ(lineOf(Form1->sAddinFront)->text().toStdString(), prefix);
    }
    Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
    QApplication::processEvents();
    EXPECT_TRUE(widgetOf(Form1->sAddinFront)->isVisible());
    EXPECT_EQ(lineOf(Form1->sAddinFront)->text().toStdString(), prefix);
    EXPECT_EQ(static_cast<QCheckBox*>(widgetOf(Form1->cbLeading0))->isChecked(), !askedBefore);
    EXPECT_EQ(widgetOf(Form1->btnGroupRename)->isEnabled(), askedBefore);
    // Tab reaches the page's fields, as on a page made at once.
    tabTo(Form1->sAddinFront);
    EXPECT_EQ(qtFocus(), widgetOf(Form1->sAddinFront));
    Form1->cmdActiveSingleClick(Form1->cmdActiveSingle);
    QApplication::processEvents();
    EXPECT_FALSE(widgetOf(Form1->sAddinFront)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(PageShownFirstOrWidgetAskedFirst, HiddenPageQtTest, ::testing::Bool());

} // namespace
