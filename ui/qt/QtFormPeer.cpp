#include "ui/qt/QtFormPeer.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include "ui/Application.h"
#include "ui/Forms.h"
#include "ui/Menus.h"
#include "ui/qt/QtFactory.h"
#include "ui/qt/QtLook.h"
#include "ui/qt/QtMenuPeer.h"
#include "ui/qt/QtText.h"

// The top-level window: the close button goes to the form, which decides; Qt's own Tab
// moves are switched off (the peers route Tab to the form's tab order).
class QtFormWindow : public QWidget {
public:
    QtFormWindow()
    {
        client = new QWidget(this);
        client->setObjectName("client");
    }
    QtFormPeer* peer = nullptr;
    QWidget* client;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        if (peer)
            peer->closeRequested();
    }
    bool focusNextPrevChild(bool) override { return true; }
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        if (peer)
            peer->placeContents();
    }
};

namespace {

QWidget* clientOf(QtFormWindow* w)
{
    return w->client;
}

// What a screen reader hears of a window: a dialog for one with a dialog frame (the About
// window) or one shown modally (the preview, whose texts a reader then reads out), else a
// frame, as the desktop calls a program's own windows; never a filler.
QAccessibleInterface* windowReader(const QString&, QObject* o)
{
    auto* w = dynamic_cast<QtFormWindow*>(o);
    if (!w || !w->peer)
        return nullptr;
    const TForm& form = w->peer->theForm();
    const bool dialog = form.BorderStyle == TBorderStyle::bsDialog || form.Modal();
    return new QAccessibleWidget(w, dialog ? QAccessible::Dialog : QAccessible::Window);
}

} // namespace

QtFormPeer::QtFormPeer(TForm& form) : QtFormPeer(form, new QtFormWindow) {}

QtFormPeer::QtFormPeer(TForm& form, QtFormWindow* window)
    : QtPeer(form, clientOf(window)), form_(form), window_(window)
{
    window_->peer = this;
    window_->setObjectName(QString::fromStdString(form.Name));
    watch(window_);
    static const bool readerInstalled = [] {
        QAccessible::installFactory(windowReader);
        return true;
    }();
    (void)readerInstalled;
}

bool QtFormPeer::takesFocus() const
{
    // A window without a frame and without a control that takes the focus (the splash) is only
    // shown: it never becomes the active window, so the keyboard and a screen reader's first
    // focus stay with the window the user works in.
    return form_.BorderStyle != TBorderStyle::bsNone || !form_.TabList().empty();
}

QtFormPeer::~QtFormPeer()
{
    for (auto& [owner, peer] : peers_)
        if (owner->Peer() == peer.get())
            owner->SetPeer(nullptr);
    if (form_.Peer() == this)
        form_.SetPeer(nullptr);
    window_->peer = nullptr;
    // The peers go first, so no widget that dies with the window talks to one of them; the
    // last adopted first, the components' before the controls'.
    while (!peers_.empty())
        peers_.pop_back();
    delete window_;
}

QWidget* QtFormPeer::window() const
{
    return window_;
}

void QtFormPeer::adopt(TPeered& owner, std::unique_ptr<TPeer> peer)
{
    owner.SetPeer(peer.get());
    peers_.emplace_back(&owner, std::move(peer));
}

void QtFormPeer::waitWithPage(const TControl& page, std::vector<TControl*> controls)
{
    waiting_.emplace_back(&page, std::move(controls));
}

bool QtFormPeer::makeWaitingPeers(const TControl& pageOrControl)
{
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        const std::vector<TControl*>& controls = it->second;
        if (it->first != &pageOrControl &&
            std::find(controls.begin(), controls.end(), &pageOrControl) == controls.end())
            continue;
        // Taken out first: the peers being made find each other as they are adopted.
        const std::vector<TControl*> page = std::move(it->second);
        waiting_.erase(it);
        createPagePeers(*this, page);
        return true;
    }
    return false;
}

void QtFormPeer::show(Aspect what, int index)
{
    switch (what) {
    case Aspect::All:
        showFrame();
        showLook();
        showText();
        showMenu();
        showBounds();
        showVisible();
        break;
    case Aspect::Focus:
        syncFocus();
        break;
    default:
        QtPeer::show(what, index);
        break;
    }
}

void QtFormPeer::showFrame()
{
    // Frame flags take effect only while the window is hidden; they are set once, before it
    // is first shown.
    if (framed_ || window_->isVisible())
        return;
    framed_ = true;
    Qt::WindowFlags flags = Qt::Window;
    switch (form_.BorderStyle) {
    case TBorderStyle::bsSizeable:
        break;
    case TBorderStyle::bsDialog:
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        break;
    case TBorderStyle::bsNone:
        flags |= Qt::FramelessWindowHint;
        break;
    }
    if (form_.StayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (!takesFocus())
        flags |= Qt::WindowDoesNotAcceptFocus;
    window_->setWindowFlags(flags);
    window_->setAttribute(Qt::WA_ShowWithoutActivating, !takesFocus());
}

void QtFormPeer::showLook()
{
    window_->setEnabled(form_.Enabled());
    window_->setFont(qlook::toQFont(form_.Font()));
    qlook::applyColors(*window_, form_.Color(), form_.Font().Color, QPalette::Window);
    if (!form_.IconResource.empty())
        window_->setWindowIcon(qlook::picture(form_.IconResource));
    showText();
}

void QtFormPeer::showText()
{
    window_->setWindowTitle(qtext::toQt(form_.Caption()));
    // A window without a caption (the splash) is named by what it shows.
    const std::string& name =
        form_.AccessibleName().empty() ? form_.Caption() : form_.AccessibleName();
    window_->setAccessibleName(qtext::toQt(name));
}

void QtFormPeer::showMenu()
{
    QMenuBar* bar = nullptr;
    if (TMainMenu* m = form_.Menu())
        if (auto* p = dynamic_cast<QtMainMenuPeer*>(m->Peer()))
            bar = p->bar();
    if (bar == menuBar_)
        return;
    if (menuBar_)
        menuBar_->hide();
    menuBar_ = bar;
    if (menuBar_)
        menuBar_->show();
    showBounds();
}

int QtFormPeer::menuHeight() const
{
    if (!menuBar_)
        return 0;
    const int h = menuBar_->heightForWidth(std::max(1, window_->width()));
    return h > 0 ? h : menuBar_->sizeHint().height();
}

void QtFormPeer::showBounds()
{
    const int w = form_.ClientWidth();
    const int h = form_.ClientHeight() + menuHeight();
    if (form_.BorderStyle == TBorderStyle::bsDialog)
        window_->setFixedSize(w, h);
    else
        window_->resize(w, h);
    placeContents();
}

void QtFormPeer::placeContents()
{
    const int mh = menuHeight();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, window_->width(), mh);
    widget()->setGeometry(0, mh, window_->width(), std::max(0, window_->height() - mh));
}

void QtFormPeer::placeOnScreen()
{
    if (placed_)
        return;
    placed_ = true;
    if (form_.Position == TPosition::poMainFormCenter) {
        const TForm* main = Application ? Application->MainForm() : nullptr;
        const auto* mainPeer =
            main && main != &form_ ? dynamic_cast<QtFormPeer*>(main->Peer()) : nullptr;
        if (mainPeer && mainPeer->window()->isVisible()) {
            const QRect frame = mainPeer->window()->frameGeometry();
            window_->move(frame.center() - QPoint(window_->width() / 2, window_->height() / 2));
            return;
        }
    }
    if (form_.Position == TPosition::poDesigned)
        return;
    QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window_->move(area.center() - QPoint(window_->width() / 2, window_->height() / 2));
}

void QtFormPeer::showVisible()
{
    if (!form_.Visible()) {
        const bool wasActive = window_->isActiveWindow();
        window_->hide();
        window_->setWindowModality(Qt::NonModal);
        // The window that had the input before this one came up gets it back.
        if (wasActive && previous_ && previous_->isVisible())
            previous_->activateWindow();
        return;
    }
    if (window_->isVisible())
        return;
    window_->setWindowModality(form_.Modal() ? Qt::ApplicationModal : Qt::NonModal);
    previous_ = QApplication::activeWindow();
    placeOnScreen();
    window_->show();
    if (!takesFocus())
        return;
    window_->activateWindow();
    syncFocus();
}

void QtFormPeer::showState()
{
    if (modalLoop_ && form_.ModalResult() != 0)
        modalLoop_->quit();
}

void QtFormPeer::syncFocus()
{
    if (!takesFocus())
        return;
    QtPeer* active = of(form_.ActiveControl());
    QWidget* target = active ? active->focusWidget() : widget();
    if (!target)
        return;
    // Every control that has the focus shows its focus mark, however the focus came there;
    // the style shows the marks only in a window the keyboard moved the focus in.
    window_->setAttribute(Qt::WA_KeyboardFocusChange);
    (active ? active : this)->quietly([target] { target->setFocus(Qt::OtherFocusReason); });
}

void QtFormPeer::closeRequested()
{
    form_.userClose();
}

void QtFormPeer::runModal()
{
    if (form_.ModalResult() != 0)
        return;
    if (!window_->isModal() && window_->isVisible()) {
        window_->hide();
        window_->setWindowModality(Qt::ApplicationModal);
        window_->show();
        window_->activateWindow();
        syncFocus();
    }
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
}

void QtFormPeer::repaintNow()
{
    if (!window_->isVisible())
        return;
    // The window paints only once the window system has put it on the screen, which takes a
    // round trip through the window manager. Until then only its replies are taken, no input,
    // and not for long: a tick wakes the wait should no reply come.
    QWindow* handle = window_->windowHandle();
    QTimer tick;
    tick.start(10);
    QElapsedTimer waited;
    waited.start();
    while (handle && !handle->isExposed() && waited.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    window_->repaint();
    // The picture is sent to the screen now, not at the next turn of a loop that is not
    // running. On X it is sent without waiting for the server to have drawn it: what the
    // program sends next is drawn after it anyway.
    auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                    ? qApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr)
        xcb_flush(connection);
    else
        QGuiApplication::sync();
}
