// Developer tool: renders the program's windows for a folder to PNG files without running the
// message loop. Usage: quorvix-screenshot OUT_PREFIX [FOLDER]
// writes OUT_PREFIX-splash.png, OUT_PREFIX-single.png, OUT_PREFIX-group.png and
// OUT_PREFIX-about.png. The windows speak the language the locale variables ask for
// (LANGUAGE=de quorvix-screenshot ...).

#include <unistd.h>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <string>

#include "app/StartUp.h"
#include "forms/about.h"
#include "forms/quorv1.h"
#include "forms/splash.h"
#include "platform/Translate.h"
#include "ui/Application.h"
#include "ui/qt/QtHost.h"

namespace {

void settle()
{
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
}

bool save(QWidget* window, const std::string& path)
{
    if (!window)
        return false;
    settle();
    QPixmap shot = window->grab();
    return shot.save(QString::fromStdString(path));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_PREFIX [FOLDER]\n", argv[0]);
        return 2;
    }
    const std::string prefix = argv[1];
    if (argc > 2 && chdir(argv[2]) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    QApplication qtApp(argc, argv);
    // In the language the locale variables ask for, as the program starts.
    l10n::loadTranslation();
    TApplication app;
    Application = &app;
    QtHost host;
    app.SetHost(&host);
    CreateWindows(app);
    bool ok = save(host.WindowOf(*SplashForm), prefix + "-splash.png");

    // What the message loop's start does: the main window shows and the splash goes.
    Form1->Show();
    QWidget* window = host.WindowOf(*Form1);
    if (!window)
        return 1;
    if (Form1->FileListBox1->Count() > 1)
        Form1->FileListBox1->userSelect(1, false, false);
    ok = save(window, prefix + "-single.png") && ok;
    Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
    Form1->ClickSelAll(Form1->Button2);
    ok = save(window, prefix + "-group.png") && ok;

    // Shown without its modal loop, which would wait for the user.
    AboutBox->Show();
    ok = save(host.WindowOf(*AboutBox), prefix + "-about.png") && ok;
    AboutBox->Hide();
    return ok ? 0 : 1;
}
