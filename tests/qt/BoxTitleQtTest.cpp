// A message box is at least as wide as its whole title, which the window manager draws beside
// the frame's icon and buttons: a short text makes no box that cuts its title to "...".

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTest>

#include "QtFixture.h"

namespace {

using BoxTitleTest = QtFixture;

TEST_F(BoxTitleTest, EveryBoxIsAtLeastAsWideAsItsWholeTitle)
{
    QFont face = QApplication::font("QMdiSubWindowTitleBar");
    face.setBold(true);
    for (const char* title :
         {"Quorvix", "Question", "Quorvix - a title far longer than its text"}) {
        SCOPED_TRACE(title);
        int width = 0, needed = 0;
        whenBoxShows([&](QMessageBox* box) {
            width = box->width();
            // The title itself, and room for an icon and three buttons of the title bar's height.
            const int bar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
            needed = QFontMetrics(face).horizontalAdvance(title) + 4 * bar;
            box->close();
        });
        app.MessageBox("Access is denied.", title, MB_OK);
        EXPECT_GT(needed, 0);
        EXPECT_GE(width, needed);
    }
}

} // namespace
