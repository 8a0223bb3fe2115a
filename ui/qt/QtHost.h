#pragma once
// The windowing side of the application on Qt Widgets: real windows for the forms, real modal
// message boxes, and the Qt event loop.
//
//     QApplication qapp(argc, argv);
//     TApplication app;           // before the host: the host goes first at the end
//     Application = &app;
//     QtHost host;
//     app.SetHost(&host);
//     ... create the forms, then app.Run();
//
// The host owns the peers and windows of every form it has shown. It must be destroyed while
// the forms still live (declare it after the application object), since it detaches each
// peer from its component.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "ui/Application.h"

class QtFormPeer;
class QtHeldKeys;
class QtPeer;
class TControl;

// Starts connecting to the desktop's session bus on a thread of its own; to be called before the
// application object. The first window shown starts the accessibility bridge, which waits for
// that connection, and where no bus runs, for the attempt to start one (a process of its own):
// begun first, it is made while Qt connects to the display, and no window waits for it. Only
// for a desktop's platforms (xcb, wayland: platform, the one named on the command line, or else
// the one Qt is told by its environment, or Qt's default); the host waits for the thread when
// it goes.
void prepareSessionBus(std::string_view platform);

// Where Qt is to show its windows on an X display from its own library (platform: as for
// prepareSessionBus), the loading of that library, to be run on a thread of its own before the
// application object: Qt then finds it loaded, its relocations done, once it has looked through
// its platforms. Empty elsewhere: on any other platform, or where Qt may take it from another
// folder than its own.
std::function<void()> platformLoading(std::string_view platform);

class QtHost : public TDialogHost {
public:
    QtHost();
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    TBoxButton ShowBox(const TBoxRequest& box) override;
    void CreatePeers(TForm& form) override;
    void Repaint(TForm& form) override;
    void RunModal(TForm& form) override;
    void RunLoop() override;
    void Quit() override;

    // The form's peer and window once it has been shown (nullptr before).
    QtFormPeer* PeerOf(const TForm& form) const;
    QWidget* WindowOf(const TForm& form) const;
    // The widget that shows a control (nullptr when it has no peer of this host).
    static QWidget* WidgetOf(const TControl& control);

private:
    std::unique_ptr<QtHeldKeys> heldKeys_;
    std::vector<std::unique_ptr<QtFormPeer>> forms_;
    bool looping_ = false;
    QPointer<QWidget> boxOwner_; // the window the last box returned the input to
};
