// The least a Qt Widgets program does to show a window with a list: the yardstick for the
// program's start to first paint. Built with the same flags in the same tree.

#include <QApplication>
#include <QListView>
#include <QMainWindow>

#include "FirstPaint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto* list = new QListView;
    window.setCentralWidget(list);
    window.resize(642, 450);
    bench::ReportFirstPaint([&] { return static_cast<QWidget*>(&window); }, nullptr);
    window.show();
    return app.exec();
}
