// Quorvix's entry: start-up order and the message loop.

#include <functional>
#include <iostream>
#include <memory>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "forms/quorv1.h"
#include "journal/Journal.h"
#include "platform/Translate.h"
#include "ui/Application.h"
#include "ui/qt/QtHost.h"
#include "ui/qt/QtLook.h"

namespace {

// Calls then once, when the main window has been painted for the first time.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(std::function<void()> then) : then_(std::move(then))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (then_ && e->type() == QEvent::Paint && target == mainWindow()) {
            // The window's widgets are painted and flushed in this pass: go on after it.
            QTimer::singleShot(0, this, std::exchange(then_, nullptr));
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    static QObject* mainWindow()
    {
        QWidget* w = Form1 ? QtHost::WidgetOf(*Form1) : nullptr;
        return w ? w->window() : nullptr;
    }

    std::function<void()> then_;
};

QObject* whenMainWindowPainted(std::function<void()> then)
{
    return new FirstPaintWatch(std::move(then));
}

} // namespace

int main(int argc, char** argv)
{
    // The language first: the command line's help and its faults are told in it.
    l10n::loadTranslation();
    // Read before Qt starts: help and version need no display, and a folder is entered before
    // anything reads the current directory.
    const cmdline::Request request =
        cmdline::parse(std::vector<std::string>(argv + 1, argv + argc));
    // The journal keeps to its newest runs; a command of its own compacts it first, the window
    // once it has been painted.
    if (request.action == cmdline::Action::Undo || request.action == cmdline::Action::History ||
        request.action == cmdline::Action::Group)
        TJournal().Compact();
    std::string startEntry; // a file given in place of the folder
    if (const std::optional<int> exitCode =
            cmdline::carryOut(request, std::cout, std::cerr, &startEntry))
        return *exitCode;

    // The session bus's connection and the fonts' configuration are made ready while Qt connects
    // to the display.
    qlook::prepareFonts(platformLoading(request.platform));
    prepareSessionBus(request.platform);
    QApplication qtApp(argc, argv);
    l10n::useInQt();
    // The image readers Qt looks through for its own pictures are loaded while the windows are
    // made.
    const qlook::PreparedImageReaders imageReaders = qlook::prepareImageReaders();
    QApplication::setApplicationName("quorvix");
    QApplication::setApplicationVersion(QUORVIX_VERSION);
    QApplication::setDesktopFileName("quorvix");
    // The layout is drawn for this style's measures, whatever the desktop's; a style the user
    // names on the command line or in QT_STYLE_OVERRIDE wins.
    if (!request.styleGiven && qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"))
        QApplication::setStyle(QStringLiteral("Fusion"));
    TApplication app; // declared before the host: the host's peers go first at the end
    Application = &app;
    QtHost host;
    app.SetHost(&host);
    // Every window and box of the program shows its icon, not only the main window.
    QApplication::setWindowIcon(qlook::picture(":/images/quorvix.png"));
    TJournalUpkeep upkeep;
    const std::unique_ptr<QObject> afterFirstPaint(whenMainWindowPainted([&] { upkeep.Start(); }));
    try {
        CreateWindows(app, startEntry);
        app.Run();
    } catch (const Exception& e) {
        // An error that escapes start-up is shown like any other, then the program ends.
        app.ShowException(e);
    }
    return 0;
}
