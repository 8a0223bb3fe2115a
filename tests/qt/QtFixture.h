#pragma once
// The demonstration form shown through the Qt host in a fresh temporary folder, its window
// active, and helpers that act on the widgets of its controls as a user would.

#include <functional>

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPoint>
#include <QWidget>

#include "DemoForm.h"
#include "TestSupport.h"
#include "ui/Application.h"
#include "ui/qt/QtHost.h"

class QtFixture : public ::testing::Test {
protected:
    QtFixture();
    ~QtFixture() override;

    // The widget that shows a control.
    static QWidget* widgetOf(const TControl* c);
    // A child widget of a control's widget, of a kind.
    template <class W> static W* part(const TControl* c) { return widgetOf(c)->findChild<W*>(); }
    // A left click on a control's widget (at its middle unless told).
    static void click(const TControl* c, Qt::KeyboardModifiers mods = {}, QPoint at = {});
    // The widget that has the Qt focus now.
    static QWidget* qtFocus();

    // Runs act on the next message box as soon as it is shown.
    static void whenBoxShows(std::function<void(QMessageBox*)> act);

    TempFolder folder; // first: the lists read it when the form is first shown
    TApplication app;
    QtHost host; // after the application: it goes first, while the forms still live
    DemoForm* form = nullptr;
    QWidget* window = nullptr;
};
