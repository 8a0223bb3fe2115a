// Developer tool: renders the main window of a folder to PNG files, one per page, without
// running the message loop. Usage: quorvix-screenshot OUT_PREFIX [FOLDER]
// writes OUT_PREFIX-single.png and OUT_PREFIX-group.png.

#include <unistd.h>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <string>

#include "forms/quorv1.h"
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
    TApplication app;
    Application = &app;
    QtHost host;
    app.SetHost(&host);
    app.CreateForm(Form1);
    Form1->Show();
    QWidget* window = host.WindowOf(*Form1);
    if (!window)
        return 1;
    if (Form1->FileListBox1->Count() > 1)
        Form1->FileListBox1->userSelect(1, false, false);
    bool ok = save(window, prefix + "-single.png");
    Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
    Form1->ClickSelAll(Form1->Button2);
    ok = save(window, prefix + "-group.png") && ok;
    return ok ? 0 : 1;
}
