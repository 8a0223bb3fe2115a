#pragma once
// The main window shown through the Qt host on a fresh temporary folder, its window active.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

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
    static QAbstractItemView* viewOf(const TControl* c)
    {
        return static_cast<QAbstractItemView*>(widgetOf(c));
    }

    void clickEntry(int row)
    {
        QAbstractItemView* view = viewOf(Form1->FileListBox1);
        const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers mods = {})
    {
        QTest::keyClick(qtFocus(), k, mods);
    }
    static void type(const char* text) { QTest::keyClicks(qtFocus(), text); }
    // Tab until c has the focus (at most once round the window).
    static void tabTo(const TWinControl* c)
    {
        for (int i = 0; i < 60 && Form1->ActiveControl() != c; ++i)
            key(Qt::Key_Tab);
    }
    // A key event at a time (ms), as the window system sends it.
    static void keyAt(QWidget* to, QEvent::Type type, Qt::Key k, unsigned long at)
    {
        QKeyEvent e(type, k, Qt::NoModifier, k == Qt::Key_Return ? "\r" : QString());
        e.setTimestamp(at);
        QApplication::sendEvent(to, &e);
    }
    // The keyboard's auto-repeat of a held key as X sends it: a release and a press at the same
    // time, not marked as a repeat.
    static void repeatAt(QWidget* to, Qt::Key k, unsigned long at)
    {
        keyAt(to, QEvent::KeyRelease, k, at);
        keyAt(to, QEvent::KeyPress, k, at);
    }

    // Runs act once on every message box as soon as it shows, for as long as the test runs.
    void onEveryBox(std::function<void(QMessageBox*)> act)
    {
        boxWatch_ = std::make_unique<QTimer>();
        boxWatch_->setInterval(5);
        QObject::connect(boxWatch_.get(), &QTimer::timeout, [this, act] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == lastBox_)
                return;
            lastBox_ = box;
            act(box);
        });
        boxWatch_->start();
    }

protected:
    TempFolder folder; // first: the list reads it when the window is first shown
    TApplication app;
    QtHost host; // after the application: it goes first, while the forms still live
    QWidget* window = nullptr;

private:
    std::unique_ptr<QTimer> boxWatch_;
    QPointer<QMessageBox> lastBox_;
};
