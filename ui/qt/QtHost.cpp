#include "ui/qt/QtHost.h"

#include <dlfcn.h>

#include <cstdlib>
#include <system_error>
#include <thread>

#include <QApplication>
#include <QDBusConnection>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QThread>
#include <QWidget>

#include "platform/Threads.h"
#include "ui/qt/QtBox.h"
#include "ui/qt/QtFactory.h"
#include "ui/qt/QtFormPeer.h"
#include "ui/qt/QtHeldKeys.h"
#include "ui/qt/QtLook.h"
#include "ui/qt/QtPictures.h"

namespace {

// The session bus's connection, begun by prepareSessionBus. Joined by the host, or at the
// latest when the program ends.
threads::JoinedThread sessionBusConnection;

// The platform Qt is told to take: the one named on the command line, else its environment's.
std::string_view namedPlatform(std::string_view platform)
{
    if (platform.empty())
        if (const char* set = std::getenv("QT_QPA_PLATFORM"))
            platform = set;
    return platform;
}

bool desktopPlatform(std::string_view platform)
{
    platform = namedPlatform(platform);
    // Qt's default here is the X display's platform; a list names the one tried first.
    return platform.empty() || platform.starts_with("xcb") || platform.starts_with("wayland");
}

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

void prepareSessionBus(std::string_view platform)
{
    if (sessionBusConnection.thread.joinable() || !desktopPlatform(platform))
        return;
    // Qt takes the first thread that asks for its own thread object as the program's main
    // thread: this one, before the bus's thread can.
    (void)QThread::currentThread();
    try {
        sessionBusConnection.thread = threads::StartBeside([] { QDBusConnection::sessionBus(); });
    } catch (const std::system_error&) {
        // No thread to be had: the bridge connects when the first window shows.
    }
}

std::function<void()> platformLoading(std::string_view platform)
{
    platform = namedPlatform(platform);
    // Without a name, Qt takes the X display's platform, unless the session is a Wayland one.
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const bool wayland =
        isSet("WAYLAND_DISPLAY") || (session && std::string_view(session) == "wayland");
    const bool x = platform.empty() ? isSet("DISPLAY") && !wayland : platform == "xcb";
    if (!x || isSet("QT_PLUGIN_PATH") || isSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        return {};
    const std::string library =
        QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms/libqxcb.so";
    return [library] {
        // Loaded as Qt loads its plugins; left loaded, as Qt leaves it.
        ::dlopen(library.c_str(), RTLD_LAZY);
    };
}

QtHost::QtHost() : heldKeys_(std::make_unique<QtHeldKeys>())
{
    // Windows are hidden, never closed by Qt: the application ends when it is terminated.
    QApplication::setQuitOnLastWindowClosed(false);
    // The windows read the same under any desktop theme, dark ones included.
    qlook::useFixedPalette();
    qlook::useWindowFace();
    qpictures::withoutIconTheme();
}

QtHost::~QtHost()
{
    sessionBusConnection.wait();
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
