// Built with the program's own main(): watches the main window's first paint, and switches
// between the "Single" and the "Group" page for the memory after page switches.

#include <QCoreApplication>
#include <QWidget>

#include "FirstPaint.h"
#include "forms/quorv1.h"
#include "ui/qt/QtHost.h"

namespace {

void watchMainWindow()
{
    bench::ReportFirstPaint(
        []() -> QWidget* {
            QWidget* w = Form1 ? QtHost::WidgetOf(*Form1) : nullptr;
            return w ? w->window() : nullptr;
        },
        [] {
            static bool group = false;
            group = !group;
            if (group)
                Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
            else
                Form1->cmdActiveSingleClick(Form1->cmdActiveSingle);
        });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchMainWindow)
