// The window side: modal boxes and forms, closing, layout and menus.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "QtFixture.h"
#include "RightClick.h"
#include "ui/qt/QtHost.h"

namespace {

using WindowTest = QtFixture;

// The cast is unchecked, so c must be a control whose widget really is a QLineEdit, as form->edit
// is here.
QLineEdit* lineOf(const TControl* c)
{
    return static_cast<QLineEdit*>(QtHost::WidgetOf(*c));
}

TEST_F(WindowTest, ModalBoxAnsweredByYesThenByEscTakesNoFocusEvents)
{
    form->FocusControl(form->edit);
    // The focus move just made can log events of its own; clearing them leaves only what the boxes
    // cause.
    form->log.clear();
    bool inputWhileOpen = false;
    // The answer has to be set up first, because MessageBox returns only once the box is answered.
    // The callback runs inside that call, so the locals it holds by reference are still alive.
    whenBoxShows([&](QMessageBox* box) {
        EXPECT_EQ(box->text(), "Close Now?");
        EXPECT_EQ(box->windowTitle(), "Question");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()),
                  box->button(QMessageBox::Yes));
        // The other windows take no input meanwhile (a click as the window system gives it).
        QWidget* target = widgetOf(form->check);
        // The event goes to the window's handle, so the check box's centre is first mapped to
        // window coordinates.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          target->mapTo(window, target->rect().center()));
        // A ticked box or any logged event counts as input getting through. It has to be read
        // here, while the box is still open.
        inputWhileOpen = form->check->Checked() || !form->log.empty();
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    EXPECT_EQ(app.MessageBox("Close Now?", "Question", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_FALSE(inputWhileOpen);
    // The box has no Cancel button, and Esc counts as No, hence IDNO.
    whenBoxShows([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(app.MessageBox("Close Now?", "Question", MB_YESNO | MB_ICONQUESTION), IDNO);
    // The window becomes active again through later window system events, and the focus checks
    // below mean nothing until it has.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(qtFocus(), widgetOf(form->edit));
    EXPECT_EQ(form->ActiveControl(), form->edit);
    // Two boxes took the keyboard and gave it back, yet the field reported neither an exit nor an
    // enter.
    EXPECT_EQ(form->log, "");
    // Once the box is gone, the same click reaches the window.
    QWidget* target = widgetOf(form->check);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      target->mapTo(window, target->rect().center()));
    // This also shows that the click hits its target, so the silence during the box came from the
    // box and not from a miss.
    EXPECT_EQ(form->log, "exit edit;enter check;click check;");
}

TEST_F(WindowTest, ErrorBoxShowsTheMessageWithItsIconAndOk)
{
    whenBoxShows([](QMessageBox* box) {
        // ShowException adds the full stop: the exception's own text ends at "5".
        EXPECT_EQ(box->text(), "I/O error 5.");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->buttons().size(), 1);
        box->close(); // the close button answers as Esc does
    });
    app.ShowException(Exception("I/O error 5"));
}

// A modal form with an OK button that Enter presses.
class OkForm : public TForm {
public:
    OkForm()
    {
        SetCaption("About");
        SetClientSize(200, 100);
        BorderStyle = TBorderStyle::bsDialog;
        ok = new TButton(this);
        ok->SetBounds(60, 60, 75, 25);
        ok->SetCaption("OK");
        // The button has no OnClick handler; this result alone makes a press end ShowModal, which
        // then returns mrOk.
        ok->SetModalResult(mrOk);
        ok->SetDefault(true);
    }
    TButton* ok;
};

// One way to end the dialog. act gets the dialog's window and must bring the modal run to its end,
// because it is called just once; result is what ShowModal must then return.
struct ModalCase {
    const char* name;
    std::function<void(QWidget*)> act;
    int result;
};

// GoogleTest finds this overload by the argument's type and prints the row's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const ModalCase& c, std::ostream* os)
{
    *os << c.name;
}

class ModalFormTest : public QtFixture, public ::testing::WithParamInterface<ModalCase> {};

TEST_P(ModalFormTest, ModalFormRunsUntilItHasAModalResult)
{
    OkForm* dialog = nullptr;
    // This fills in dialog, which the timer's lambda below copies by value, so the form has to
    // exist before the lambda is made.
    app.CreateOwnedForm(dialog);
    form->FocusControl(form->edit);
    form->log.clear();
    // ShowModal blocks, so the dialog is driven by a timer that fires inside its event loop. The
    // timer has no parent and frees itself after its last tick.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [this, timer, dialog] {
        QWidget* w = host.WindowOf(*dialog);
        // Until the dialog is shown, modal and active, a key could find no focus widget. Returning
        // early leaves the timer running, so the test looks again 10 ms later.
        if (!w || QApplication::activeModalWidget() != w || !w->isActiveWindow())
            return;
        // Stopping comes before act, so that events handled during act cannot start it a second
        // time. deleteLater is needed because the timer is still in the middle of its own signal.
        timer->stop();
        timer->deleteLater();
        EXPECT_EQ(w->windowTitle(), "About");
        EXPECT_EQ(w->size(), QSize(200, 100));
        GetParam().act(w);
    });
    timer->start();
    EXPECT_EQ(dialog->ShowModal(), GetParam().result);
    // The form outlives its modal run: its window can still be looked up and is merely hidden.
    EXPECT_FALSE(host.WindowOf(*dialog)->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(qtFocus(), widgetOf(form->edit));
    // As with the message box, the main form's field has the focus again without having logged an
    // exit or an enter.
    EXPECT_EQ(form->log, "");
}

// Enter goes to whichever widget has the focus, while the other row closes the window itself. The
// last lambda turns each row's name into part of the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, ModalFormTest,
    ::testing::Values(ModalCase{"EnterPressesOk",
                                [](QWidget*) {
                                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                },
                                mrOk},
                      ModalCase{"CloseButtonCancels", [](QWidget* w) { w->close(); }, mrCancel}),
    [](const auto& info) { return std::string(info.param.name); });

// What a border style must give: every flag in present, no flag in absent. Flags in neither set
// are not checked.
struct FrameCase {
    const char* name;
    TBorderStyle style;
    bool stayOnTop;
    Qt::WindowFlags present;
    Qt::WindowFlags absent;
    bool fixedSize;
};

void PrintTo(const FrameCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrameTest : public QtFixture, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameTest, BorderStyleGivesTheFrameAndTheClientSizeStays)
{
    TForm* other = nullptr;
    app.CreateOwnedForm(other);
    other->SetClientSize(168, 178);
    // The style is set after the client size, so the size check below also shows that choosing a
    // frame does not eat into the 168 by 178.
    other->BorderStyle = GetParam().style;
    other->StayOnTop = GetParam().stayOnTop;
    other->Position = TPosition::poScreenCenter;
    other->Show();
    QWidget* w = host.WindowOf(*other);
    ASSERT_NE(w, nullptr);
    const Qt::WindowFlags flags = w->windowFlags();
    // Comparing with the whole mask demands every flag in it; a plain test for non-zero would be
    // content with one. An empty absent mask, as in the last row, passes by itself.
    EXPECT_EQ(flags & GetParam().present, GetParam().present);
    EXPECT_EQ(flags & GetParam().absent, Qt::WindowFlags());
    EXPECT_EQ(w->size(), QSize(168, 178));
    // A window that cannot be resized has equal minimum and maximum sizes.
    EXPECT_EQ(w->minimumSize() == w->maximumSize(), GetParam().fixedSize);
    // Centred on the screen, give or take the frame's edges.
    const QPoint off = w->geometry().center() - w->screen()->availableGeometry().center();
    // The length is |dx| + |dy|: an offset of 2 and 2 passes, 3 and 2 does not.
    EXPECT_LE(off.manhattanLength(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FrameTest,
    ::testing::Values(FrameCase{"Sizeable", TBorderStyle::bsSizeable, false, Qt::Window,
                                Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, false},
                      FrameCase{"Dialog", TBorderStyle::bsDialog, false,
                                Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                                Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint, true},
                      FrameCase{"NoneOnTop",
                                TBorderStyle::bsNone,
                                true,
                                Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint,
                                {},
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, CloseButtonAsksTheFormWhichDecides)
{
    // mayClose is still false here, so the form is asked, refuses, and the window stays. Once it
    // agrees, closing the window also ends the application.
    window->close();
    EXPECT_EQ(form->log, "close query;");
    EXPECT_TRUE(window->isVisible());
    form->mayClose = true;
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(app.Terminated());
}

TEST_F(WindowTest, NameThatIsNotUtf8KeepsItsBytesUnlessTheUserEditsThem)
{
    // The byte 0xFF never occurs in valid UTF-8, so the widget shows U+FFFD (bytes EF BF BD) in
    // its place while the field keeps the original byte. A hex escape in a literal runs on through
    // hex digits; it ends here because "." is not one.
    const std::string name = "a\xff.txt";
    form->edit->SetText(name);
    EXPECT_EQ(lineOf(form->edit)->text(), QString::fromUtf8("a\xEF\xBF\xBD.txt"));
    form->FocusControl(form->edit);
    // Caret moves are the widget's own; the field learns them as byte offsets.
    QTest::keyClick(qtFocus(), Qt::Key_Home);
    QTest::keyClick(qtFocus(), Qt::Key_Right);
    QTest::keyClick(qtFocus(), Qt::Key_Right);
    // The caret stands after "a" and the odd character. That is byte 2 of the field's text,
    // although the character shown in place of 0xFF would itself take three bytes.
    EXPECT_EQ(form->edit->SelStart(), 2);
    // Moving the caret must not copy the shown text back, or 0xFF would turn into EF BF BD.
    EXPECT_EQ(form->edit->Text(), name);
    QTest::keyClicks(qtFocus(), "x");
    // The "x" goes in at byte 2, between 0xFF and the dot, and the bytes on both sides stay as
    // they were.
    EXPECT_EQ(form->edit->Text(), "a\xffx.txt");
    // A paste and Delete change only what they touch.
    QApplication::clipboard()->setText("Z");
    QTest::keyClick(qtFocus(), Qt::Key_End);
    QTest::keyClick(qtFocus(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->edit->Text(), "a\xffx.txtZ");
    QTest::keyClick(qtFocus(), Qt::Key_Home);
    QTest::keyClick(qtFocus(), Qt::Key_Delete);
    EXPECT_EQ(form->edit->Text(), "\xffx.txtZ");
    QTest::keyClick(qtFocus(), Qt::Key_Delete);
    // The widget counts the replacement character as one, and deleting it takes exactly the one
    // byte 0xFF from the field.
    EXPECT_EQ(form->edit->Text(), "x.txtZ");
}

TEST_F(WindowTest, ControlsKeepTheirPixelsWhileTheBarsFollowTheWindow)
{
    EXPECT_EQ(widgetOf(form->edit)->geometry(), QRect(390, 74, 120, 21));
    EXPECT_EQ(widgetOf(form->toolBar)->geometry(), QRect(0, 0, 640, 45));
    EXPECT_EQ(widgetOf(form->statusBar)->geometry(), QRect(0, 398, 640, 22));
    // The client area is 420 high, as the status bar ends at 398 + 22. What the window has beyond
    // that is the menu bar.
    const int menuHeight = window->height() - 420;
    EXPECT_GT(menuHeight, 0);
    // Adding the menu's height makes the client area exactly 500 high, which puts the status bar
    // at 500 - 22 = 478.
    window->resize(800, 500 + menuHeight);
    EXPECT_EQ(widgetOf(form->toolBar)->geometry(), QRect(0, 0, 800, 45));
    EXPECT_EQ(widgetOf(form->statusBar)->geometry(), QRect(0, 478, 800, 22));
    EXPECT_EQ(widgetOf(form->edit)->geometry(), QRect(390, 74, 120, 21));
    // A divider width below zero shows as no width.
    form->drives->SetWidth(-11);
    EXPECT_EQ(widgetOf(form->drives)->width(), 0);
}

TEST_F(WindowTest, LookFollowsTheComponents)
{
    EXPECT_EQ(window->windowTitle(), "Demo");
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(widgetOf(form->edit)->font().pixelSize(), 11);
    // A field is named by the label whose FocusControl it is; a caption loses its "&".
    EXPECT_EQ(widgetOf(form->edit)->accessibleName(), "Name");
    EXPECT_EQ(widgetOf(form->check)->accessibleName(), "Check");
    EXPECT_EQ(widgetOf(form->link)->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(widgetOf(form->link)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(widgetOf(form->panel)->palette().color(QPalette::Window), QColor(0, 128, 0));
    // A hint needs both its text and ShowHint: the tool tip stays empty after SetHint and appears
    // only with SetShowHint(true).
    EXPECT_TRUE(widgetOf(form->button)->toolTip().isEmpty());
    form->button->SetHint("Presses");
    EXPECT_TRUE(widgetOf(form->button)->toolTip().isEmpty());
    form->button->SetShowHint(true);
    EXPECT_EQ(widgetOf(form->button)->toolTip(), "Presses");
    form->edit->SetEnabled(false);
    EXPECT_FALSE(widgetOf(form->edit)->isEnabled());
    form->check->SetVisible(false);
    EXPECT_FALSE(widgetOf(form->check)->isVisible());
    // The image learnt its picture's size.
    EXPECT_EQ(form->image->PictureWidth(), QPixmap(":/images/about.png").width());
    // A picture that failed to load has width 0 on both sides, and the comparison above would
    // still pass.
    EXPECT_GT(form->image->PictureWidth(), 0);
}

TEST_F(WindowTest, MenuBarItemsRunTheirCommandsAndDisabledOnesCannot)
{
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> top = bar->actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0]->text(), "&File");
    EXPECT_FALSE(top[1]->isEnabled());
    EXPECT_EQ(top[2]->menu(), nullptr); // "&About" is a command on the bar
    // Triggering a disabled action does nothing, so this one leaves no entry in the log below; the
    // other two appear in the order they were triggered.
    top[1]->trigger();
    top[2]->trigger();
    top[0]->menu()->actions()[0]->trigger();
    EXPECT_EQ(form->log, "about item;exit item;");
    // A changed item shows at once.
    form->optionItem->SetEnabled(true);
    // The actions are fetched again, so the check holds even if the bar put a new action in place
    // of the one kept in top.
    EXPECT_TRUE(bar->actions()[1]->isEnabled());
}

// The drop-down menus and the boxes are windows of their own: they read in the window's face
// all the same, not in the desktop's.
TEST_F(WindowTest, MenusAndBoxesUseTheWindowsFace)
{
    const QFontInfo face(window->font());
    // QFontInfo tells which font is really used, not which was asked for, so family and size are
    // compared on it; the stretch is compared on the fonts themselves.
    auto sameFace = [&](const QWidget& w) {
        const QFontInfo f(w.font());
        return f.family() == face.family() && f.pixelSize() == face.pixelSize() &&
               w.font().stretch() == window->font().stretch();
    };
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->actions()[0]->menu(), nullptr);
    EXPECT_TRUE(sameFace(*bar->actions()[0]->menu()));
    bool boxInFace = false;
    whenBoxShows([&](QMessageBox* box) {
        // Qt gives the label with the box's text this object name; asking for any QLabel might
        // find the icon's. If there is none, the flag stays false and the test fails without a
        // crash.
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        boxInFace = label && sameFace(*label);
        box->close();
    });
    app.MessageBox("Close Now?", "Question", MB_YESNO | MB_ICONQUESTION);
    EXPECT_TRUE(boxInFace);
}

TEST_F(WindowTest, RightClickOpensThePopUpMenuWithItsDisabledEntry)
{
    bool sawDisabledDelete = false;
    // In a scroll area the viewport receives the mouse, so the right click has to go there and not
    // to the list widget.
    QWidget* view = widgetOf(form->files)->findChild<QWidget*>("qt_scrollarea_viewport");
    ASSERT_NE(view, nullptr);
    rightClick(view, [&](QMenu* menu) {
        // The count is tested first, so an empty menu gives false before its first entry is
        // touched.
        sawDisabledDelete = menu->actions().size() == 1 &&
                            menu->actions()[0]->text() == "&Delete" &&
                            !menu->actions()[0]->isEnabled();
        menu->close();
    });
    EXPECT_TRUE(sawDisabledDelete);
    EXPECT_EQ(form->log, "");
}

// A list that gets the focus with no current entry shows the focus mark on its first row, as
// the caret stands there, and makes it neither current nor selected.
TEST_F(WindowTest, FocusedListWithoutACurrentEntryMarksItsFirstRow)
{
    ASSERT_EQ(form->files->ItemIndex(), -1);
    auto* view = qobject_cast<QAbstractItemView*>(widgetOf(form->files));
    ASSERT_NE(view, nullptr);
    // Counts the pixels on the top edge of the first row that have exactly the text colour, which
    // is where the focus mark leaves its dots.
    auto markedDots = [&] {
        const QRect row = view->visualRect(view->model()->index(0, 0));
        const QImage shot = view->viewport()->grab().toImage();
        const QColor text = view->palette().color(QPalette::Text);
        int dots = 0;
        for (int x = row.left(); x < row.right(); ++x)
            dots += shot.pixelColor(x, row.top()) == text;
        return dots;
    };
    form->FocusControl(form->edit);
    // The baseline: without the focus nothing on that edge has the text colour, so dots found
    // later come from the mark and not from the letters.
    EXPECT_EQ(markedDots(), 0);
    form->FocusControl(form->files);
    ASSERT_EQ(qtFocus(), widgetOf(form->files));
    EXPECT_GT(markedDots(), 3);
    // The mark is only drawn: the list still has no current entry and no selected one.
    EXPECT_EQ(form->files->ItemIndex(), -1);
    EXPECT_EQ(form->files->SelCount(), 0);
    form->FocusControl(form->edit);
    EXPECT_EQ(markedDots(), 0);
}

TEST_F(WindowTest, ShiftF10OpensThePopUpMenuAsTheMenuKeyDoes)
{
    bool opened = false;
    QTimer timer; // gone with the test, whether the menu opened or not
    timer.setInterval(10);
    // The menu may hold up the key press until it closes, so a timer started beforehand looks for
    // it and closes it.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer.stop();
        opened = !menu->actions().isEmpty() && menu->actions()[0]->text() == "&Delete";
        menu->close();
    });
    timer.start();
    form->FocusControl(form->files);
    ASSERT_EQ(qtFocus(), widgetOf(form->files));
    QTest::keyClick(qtFocus(), Qt::Key_F10, Qt::ShiftModifier);
    // There is no wait before this check, so the menu must have opened and been seen before
    // keyClick returned.
    EXPECT_TRUE(opened);
    EXPECT_EQ(form->log, "");
}

} // namespace
