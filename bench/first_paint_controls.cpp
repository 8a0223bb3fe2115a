// What Qt itself costs for the main window's shown page: a plain Qt Widgets program with the
// same window size and the same kinds and numbers of controls as that page (counted from its
// first paint), captions in the same face at the same size, in the same style. No splash, no
// accessible names, no component layer: the floor any program showing this page with Qt's own
// controls stands on. Built with the same flags in the same tree; bench/run.sh shows it beside
// the minimal window for information, with no goal of its own.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include "FirstPaint.h"

namespace {

// Places each new control below the one before, in columns across the window.
class Placer {
public:
    explicit Placer(QWidget* parent) : parent_(parent) {}
    template <class W> W* add(W* w, int width, int height)
    {
        if (y_ + height > 400) {
            y_ = 4;
            x_ += 110;
        }
        w->setParent(parent_);
        w->setGeometry(x_, y_, width, height);
        y_ += height + 2;
        return w;
    }

private:
    QWidget* parent_;
    int x_ = 4;
    int y_ = 4;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPixelSize(11);
    QApplication::setFont(face);

    QMainWindow window;
    for (const char* menu : {"&File", "Option", "&About"})
        window.menuBar()->addMenu(QString::fromLatin1(menu));
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    for (int i = 0; i < 4; ++i)
        tools->addAction(QStringLiteral("Tool %1").arg(i));
    window.statusBar()->showMessage(QString());
    auto* page = new QWidget;
    window.setCentralWidget(page);
    Placer place(page);
    // Plain areas that fill their background: the panels, pages and fields' frames.
    for (int i = 0; i < 16; ++i) {
        auto* area = place.add(new QWidget, 100, 6);
        area->setAutoFillBackground(true);
    }
    place.add(new QFrame, 100, 4)->setFrameShape(QFrame::HLine);
    auto* tabs = place.add(new QTabBar, 108, 22);
    tabs->addTab(QStringLiteral("Single"));
    tabs->addTab(QStringLiteral("Group"));
    for (int i = 0; i < 2; ++i)
        place.add(new QComboBox, 100, 21)->addItem(QStringLiteral("All files (*.*)"));
    for (int i = 0; i < 2; ++i)
        place.add(new QListView, 100, 60);
    for (int i = 0; i < 3; ++i)
        place.add(new QGroupBox(QStringLiteral("File Name")), 100, 50);
    for (int i = 0; i < 10; ++i)
        place.add(new QRadioButton(QStringLiteral("Normal %1").arg(i)), 100, 15);
    for (int i = 0; i < 3; ++i)
        place.add(new QCheckBox(QStringLiteral("File Time")), 100, 15);
    for (int i = 0; i < 9; ++i)
        place.add(new QLineEdit(QStringLiteral("1990")), 100, 21);
    // The up-down controls' arrows.
    for (int i = 0; i < 12; ++i)
        place.add(new QToolButton, 16, 10)->setArrowType(i % 2 ? Qt::DownArrow : Qt::UpArrow);
    for (int i = 0; i < 8; ++i)
        place.add(new QPushButton(QStringLiteral("Touch File")), 70, 23);
    for (int i = 0; i < 3; ++i)
        place.add(new QLabel(QStringLiteral("Total Files")), 100, 13);
    window.resize(642, 450);
    bench::ReportFirstPaint([&] { return static_cast<QWidget*>(&window); }, nullptr);
    window.show();
    return app.exec();
}
