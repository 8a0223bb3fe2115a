#include "ui/qt/QtHost.h"

#include <QApplication>
#include <QWidget>

#include "ui/qt/QtBox.h"
#include "ui/qt/QtFactory.h"
#include "ui/qt/QtFormPeer.h"

QtHost::QtHost()
{
    // Windows are hidden, never closed by Qt: the application ends when it is terminated.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtHost::~QtHost()
{
    // Newest first, as the application destroys its forms.
    while (!forms_.empty())
        forms_.pop_back();
}

TBoxButton QtHost::ShowBox(const TBoxRequest& box)
{
    return showMessageBox(box);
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
    QApplication::exec();
}

void QtHost::Quit()
{
    // exit, not quit: quit would ask every window to close, and ours ask the user.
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
