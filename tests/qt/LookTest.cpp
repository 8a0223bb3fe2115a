// The windows keep their own light colours on a desktop with a dark theme: every control's
// text stands out from what it is drawn on.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

#include "TestSupport.h"
#include "forms/quorv1.h"
#include "ui/qt/QtHost.h"
#include "ui/qt/QtLook.h"

namespace {

// A dark desktop theme's palette, in force before the program makes its windows.
struct DarkDesktop {
    DarkDesktop()
    {
        QPalette dark(QColor(53, 53, 53), QColor(42, 42, 42));
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(r, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        QApplication::setPalette(dark);
    }
    ~DarkDesktop() { qlook::useFixedPalette(); }
};

class LookTest : public ::testing::Test {
protected:
    LookTest()
    {
        folder.AddFile("a.txt");
        Application = &app;
        app.SetHost(&host);
        app.CreateForm(Form1);
        Form1->Show();
        window = host.WindowOf(*Form1);
        EXPECT_TRUE(window && QTest::qWaitForWindowExposed(window));
    }
    ~LookTest() override
    {
        app.SetHost(nullptr);
        Form1 = nullptr;
    }

    DarkDesktop desktop; // first: the theme is there before the program starts
    TempFolder folder;
    TApplication app;
    QtHost host;
    QWidget* window = nullptr;
};

bool showsText(const QWidget& w)
{
    return qobject_cast<const QLabel*>(&w) || qobject_cast<const QAbstractButton*>(&w) ||
           qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractItemView*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QGroupBox*>(&w) ||
           qobject_cast<const QTabBar*>(&w) || qobject_cast<const QMenuBar*>(&w);
}

// Fields and lists draw their text on their base, everything else on its background role.
std::pair<QColor, QColor> textAndGround(const QWidget& w)
{
    const QPalette& p = w.palette();
    if (qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
        qobject_cast<const QComboBox*>(&w))
        return {p.color(QPalette::Text), p.color(QPalette::Base)};
    return {p.color(w.foregroundRole()), p.color(w.backgroundRole())};
}

TEST_F(LookTest, UnderADarkThemeEveryControlKeepsDarkTextOnLightFaces)
{
    EXPECT_EQ(window->palette().color(QPalette::Window),
              qlook::fixedPalette().color(QPalette::Window));
    for (bool groupPage : {false, true}) {
        if (groupPage)
            Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
        int looked = 0;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || !w->isEnabled() || !showsText(*w))
                continue;
            ++looked;
            const auto [text, ground] = textAndGround(*w);
            EXPECT_GE(ground.lightness() - text.lightness(), 90)
                << qPrintable(w->objectName()) << " " << w->metaObject()->className() << ": text "
                << qPrintable(text.name()) << " on " << qPrintable(ground.name());
        }
        EXPECT_GT(looked, 30);
    }
}

} // namespace
