#pragma once
// The main window shown through the Qt host on a fresh temporary folder, its window active.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include "TestSupport.h"
#include "forms/quorv1.h"
#include "ui/qt/QtHost.h"

class MainWindowQtFixture : public ::testing::Test {
protected:
    explicit MainWindowQtFixture(std::vector<std::string> names = {"apple.txt", "berry.txt",
                                                                   "cherry.txt"})
    {
        for (const std::string& name : names)
            folder.AddFile(name, name);
        Application = &app;
        app.SetHost(&host);
        app.CreateForm(Form1);
        Form1->Show();
        window = host.WindowOf(*Form1);
        EXPECT_TRUE(window && QTest::qWaitForWindowActive(window));
    }
    ~MainWindowQtFixture() override { app.SetHost(nullptr); }

public:
    static QWidget* widgetOf(const TControl* c) { return QtHost::WidgetOf(*c); }
    static QWidget* qtFocus() { return QApplication::focusWidget(); }
    static QLineEdit* lineOf(const TControl* c) { return static_cast<QLineEdit*>(widgetOf(c)); }
    static QListView* viewOf(const TControl* c) { return static_cast<QListView*>(widgetOf(c)); }

    void clickEntry(int row)
    {
        QListView* view = viewOf(Form1->FileListBox1);
        const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = {})
    {
        QTest::keyClick(qtFocus(), k, mods);
    }
    static void type(const char* text) { QTest::keyClicks(qtFocus(), text); }

protected:

    TempFolder folder; // first: the list reads it when the window is first shown
    TApplication app;
    QtHost host; // after the application: it goes first, while the forms still live
    QWidget* window = nullptr;
};
