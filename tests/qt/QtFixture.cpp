/*
 * Fills the temporary folder before the form is created and shown through the host, then waits for
 * its window to become active and empties the log, so tests begin without start-up events. The
 * helpers reach controls through their widgets, and a polling timer handles message boxes.
 */
#include "QtFixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

QtFixture::QtFixture()
{
    folder.AddFile("a.txt");
    folder.AddFile("b.txt");
    folder.AddFile("c.doc");
    folder.AddFile("d.txt");
    folder.AddFolder("sub");
    Application = &app;
    app.SetHost(&host);
    app.CreateForm(form);
    form->Show();
    window = host.WindowOf(*form);
    EXPECT_TRUE(window && QTest::qWaitForWindowActive(window));
    form->log.clear();
}

QtFixture::~QtFixture()
{
    app.SetHost(nullptr);
}

QWidget* QtFixture::widgetOf(const TControl* c)
{
    QWidget* w = QtHost::WidgetOf(*c);
    EXPECT_NE(w, nullptr) << c->Name << " has no widget";
    return w;
}

void QtFixture::click(const TControl* c, Qt::KeyboardModifiers mods, QPoint at)
{
    QTest::mouseClick(widgetOf(c), Qt::LeftButton, mods, at);
}

QWidget* QtFixture::qtFocus()
{
    return QApplication::focusWidget();
}

void QtFixture::whenBoxShows(std::function<void(QMessageBox*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before act runs, so that an event loop inside act cannot fire it again on the
        // same box.
        timer->stop();
        timer->deleteLater();
        act(box);
    });
    timer->start();
}
