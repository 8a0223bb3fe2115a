// Quorvix's entry: start-up order and the message loop.

#include <QApplication>

#include "forms/quorv1.h"
#include "ui/Application.h"
#include "ui/qt/QtHost.h"

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    TApplication app; // declared before the host: the host's peers go first at the end
    Application = &app;
    QtHost host;
    app.SetHost(&host);
    try {
        app.Initialize();
        app.CreateForm(Form1);
        app.Run();
    } catch (const Exception& e) {
        // An error that escapes start-up is shown like any other, then the program ends.
        app.ShowException(e);
    }
    return 0;
}
