// Quorvix's entry: start-up order and the message loop.

#include <iostream>

#include <QApplication>

#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "journal/Journal.h"
#include "ui/Application.h"
#include "ui/qt/QtHost.h"
#include "ui/qt/QtLook.h"

int main(int argc, char** argv)
{
    // Read before Qt starts: help and version need no display, and a folder is entered before
    // anything reads the current directory.
    const cmdline::Request request =
        cmdline::parse(std::vector<std::string>(argv + 1, argv + argc));
    // The journal keeps to its newest runs; a start that renames or undoes is the time.
    if (request.action == cmdline::Action::Window || request.action == cmdline::Action::Undo ||
        request.action == cmdline::Action::History)
        TJournal().Compact();
    std::string startEntry; // a file given in place of the folder
    if (const std::optional<int> exitCode =
            cmdline::carryOut(request, std::cout, std::cerr, &startEntry))
        return *exitCode;

    // The fonts' configuration is read while Qt connects to the display.
    qlook::prepareFonts();
    QApplication qtApp(argc, argv);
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
    try {
        CreateWindows(app, startEntry);
        app.Run();
    } catch (const Exception& e) {
        // An error that escapes start-up is shown like any other, then the program ends.
        app.ShowException(e);
    }
    return 0;
}
