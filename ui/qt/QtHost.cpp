#include "ui/qt/QtHost.h"

#include <QApplication>
#include <QDBusConnection>
#include <QSessionManager>
#include <QWidget>

#include "ui/qt/QtBox.h"
#include "ui/qt/QtFactory.h"
#include "ui/qt/QtFormPeer.h"
#include "ui/qt/QtHeldKeys.h"
#include "ui/qt/QtLook.h"
#include "ui/qt/QtPictures.h"

QtHost::QtHost() : heldKeys_(std::make_unique<QtHeldKeys>())
{
    // Windows are hidden, never closed by Qt: the application ends when it is terminated.
    QApplication::setQuitOnLastWindowClosed(false);
    // The windows read the same under any desktop theme, dark ones included.
    qlook::useFixedPalette();
    qlook::useWindowFace();
    qpictures::withoutIconTheme();
    // The first window to show starts the accessibility bridge, which waits for the session
    // bus's connection: the connection is made meanwhile, beside the windows being made (once
    // the window face is resolved, which the first window waits for sooner).
    const QString platform = QGuiApplication::platformName();
    if (platform == "xcb" || platform == "wayland")
        sessionBus_ = std::thread([] { QDBusConnection::sessionBus(); });
}

QtHost::~QtHost()
{
    if (sessionBus_.joinable())
        sessionBus_.join();
    // Newest first, as the application destroys its forms.
    while (!forms_.empty())
        forms_.pop_back();
}

TBoxButton QtHost::ShowBox(const TBoxRequest& box)
{
    // Right after a box closed, the window it returned to may not be active yet.
    QWidget* owner = QApplication::activeWindow();
    if (!owner && boxOwner_ && boxOwner_->isVisible())
        owner = boxOwner_;
    boxOwner_ = owner;
    return showMessageBox(box, owner);
}

void QtHost::CreatePeers(TForm& form)
{
    if (PeerOf(form))
        return;
    forms_.push_back(createFormPeers(form));
}

void QtHost::Repaint(TForm& form)
{
    if (QtFormPeer* p = PeerOf(form))
        p->repaintNow();
}

void QtHost::RunModal(TForm& form)
{
    if (QtFormPeer* p = PeerOf(form))
        p->runModal();
}

void QtHost::RunLoop()
{
#ifndef QT_NO_SESSIONMANAGER
    // When the desktop session ends, the main window is asked as on every other way of
    // closing it: No refuses the log-off, Yes ends the program.
    const QMetaObject::Connection sessionEnd =
        QObject::connect(qApp, &QGuiApplication::commitDataRequest, [](QSessionManager& manager) {
            TForm* main = Application ? Application->MainForm() : nullptr;
            if (!main)
                return;
            // Without leave to ask, the session ends: the program holds nothing unsaved.
            if (!manager.allowsInteraction())
                return;
            if (!main->CloseQuery()) {
                manager.cancel();
                return;
            }
            manager.release();
            Application->Terminate();
        });
#endif
    looping_ = true;
    QApplication::exec();
    looping_ = false;
#ifndef QT_NO_SESSIONMANAGER
    QObject::disconnect(sessionEnd);
#endif
}

void QtHost::Quit()
{
    // Only a running loop is ended: an exit asked for before would end every event loop,
    // boxes included, as soon as it starts. And exit, not quit: quit would ask every window
    // to close, and ours ask the user.
    if (looping_)
        QCoreApplication::exit(0);
}

QtFormPeer* QtHost::PeerOf(const TForm& form) const
{
    for (const auto& p : forms_)
        if (&p->theForm() == &form)
            return p.get();
    return nullptr;
}

QWidget* QtHost::WindowOf(const TForm& form) const
{
    QtFormPeer* p = PeerOf(form);
    return p ? p->window() : nullptr;
}

QWidget* QtHost::WidgetOf(const TControl& control)
{
    QtPeer* p = QtPeer::of(&control);
    return p ? p->widget() : nullptr;
}
