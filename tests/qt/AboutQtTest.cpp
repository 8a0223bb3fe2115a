// The splash and About windows through the real peers: the splash's window is gone once the
// main window shows; the toolbar opens the About window, and Enter presses "OK" and closes it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "TestSupport.h"
#include "app/StartUp.h"
#include "forms/about.h"
#include "forms/quorv1.h"
#include "forms/splash.h"
#include "ui/qt/QtHost.h"

namespace {

class AboutQtTest : public ::testing::Test {
protected:
    AboutQtTest()
    {
        folder.AddFile("a.txt", "a");
        Application = &app;
        app.SetHost(&host);
        CreateWindows(app);
        Form1->Show();
        main = host.WindowOf(*Form1);
        EXPECT_TRUE(main && QTest::qWaitForWindowActive(main));
    }
    ~AboutQtTest() override
    {
        app.SetHost(nullptr);
        SplashForm = nullptr;
        Form1 = nullptr;
        AboutBox = nullptr;
    }

    TempFolder folder; // first: the list reads it when the window is first shown
    TApplication app;
    QtHost host; // after the application: it goes first, while the forms still live
    QWidget* main = nullptr;
};

TEST_F(AboutQtTest, EnterOnTheAboutWindowPressesOkAndClosesIt)
{
    QWidget* splash = host.WindowOf(*SplashForm);
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->isVisible());
    // The splash is only shown, never activated: the keyboard's (and a reader's) first focus
    // is the main window's.
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(splash->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_FALSE(main->windowFlags() & Qt::WindowDoesNotAcceptFocus);

    // The About window's showing runs its own loop: Enter is pressed from there once it is up.
    bool pressed = false;
    bool wasModal = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* about = host.WindowOf(*AboutBox);
        if (!about || !about->isVisible() || !about->isActiveWindow())
            return;
        poll.stop();
        wasModal = about->isModal() && QApplication::activeModalWidget() == about;
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : about, Qt::Key_Return);
        pressed = true;
    });
    // Should Enter not close it, the test ends the showing itself rather than hang.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the About window was still showing";
        AboutBox->SetModalResult(mrCancel);
    });
    poll.start();
    guard.start(5000);

    QTest::mouseClick(QtHost::WidgetOf(*Form1->ToolButton4), Qt::LeftButton);
    guard.stop();

    EXPECT_TRUE(pressed);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(AboutBox->Showing());
    EXPECT_FALSE(host.WindowOf(*AboutBox)->isVisible());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(main));
    EXPECT_FALSE(app.Terminated());
}

} // namespace
