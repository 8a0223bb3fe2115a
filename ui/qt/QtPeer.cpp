#include "ui/qt/QtPeer.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "ui/ComCtrls.h"
#include "ui/Forms.h"
#include "ui/StdCtrls.h"
#include "ui/qt/QtFormPeer.h"
#include "ui/qt/QtHeldKeys.h"
#include "ui/qt/QtLook.h"
#include "ui/qt/QtMenuPeer.h"
#include "ui/qt/QtText.h"

namespace {

// Blocks the signals of the peer's objects for as long as it lives, and restores them after.
class Blocker {
public:
    explicit Blocker(const std::vector<QPointer<QObject>>& objects)
    {
        for (const QPointer<QObject>& o : objects)
            if (o)
                saved_.emplace_back(o, o->blockSignals(true));
    }
    ~Blocker()
    {
        // Showing the state may have deleted some of them (items shown anew).
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            if (it->first)
                it->first->blockSignals(it->second);
    }
    Blocker(const Blocker&) = delete;
    Blocker& operator=(const Blocker&) = delete;

private:
    std::vector<std::pair<QPointer<QObject>, bool>> saved_;
};

bool isTabKey(const QKeyEvent* e)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    return e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
}

bool isCtrlTab(const QKeyEvent* e)
{
    return (e->modifiers() & Qt::ControlModifier) &&
           (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab);
}

} // namespace

QtPeer::QtPeer(TControl& control, QWidget* widget) : control_(control), widget_(widget)
{
    blocked_.push_back(widget_);
    watch(widget_);
}

QtPeer::~QtPeer() = default;

namespace {

QtFormPeer* formPeerOf(const TControl& c)
{
    TForm* form = c.GetParentForm();
    return form ? dynamic_cast<QtFormPeer*>(form->Peer()) : nullptr;
}

} // namespace

QtPeer* QtPeer::of(const TControl* c)
{
    if (!c)
        return nullptr;
    if (auto* p = dynamic_cast<QtPeer*>(c->Peer()))
        return p;
    // A control of a page not shown yet gets its peer, and its page's controls theirs, when
    // it is asked for.
    if (QtFormPeer* form = formPeerOf(*c); form && form->makeWaitingPeers(*c))
        return dynamic_cast<QtPeer*>(c->Peer());
    return nullptr;
}

void QtPeer::changed(Aspect what, int index)
{
    quietly([&] { show(what, index); });
}

void QtPeer::quietly(const std::function<void()>& write)
{
    Blocker quiet(blocked_);
    ++depth_;
    write();
    --depth_;
}

void QtPeer::show(Aspect what, int index)
{
    switch (what) {
    case Aspect::All:
        showBounds();
        showVisible();
        showLook();
        showText();
        showItems();
        showItemIndex();
        showState();
        showSelection();
        break;
    case Aspect::Bounds:
        showBounds();
        break;
    case Aspect::Text:
        showText();
        showLook();
        break;
    case Aspect::Items:
        showItems();
        break;
    case Aspect::Item:
        showItem(index);
        break;
    case Aspect::Selection:
        showSelection();
        break;
    case Aspect::ItemIndex:
        showItemIndex();
        break;
    case Aspect::State:
        showState();
        break;
    case Aspect::Visible:
        showVisible();
        break;
    case Aspect::Focus:
        break;
    }
}

void QtPeer::showBounds()
{
    if (QtPeer* parent = of(control_.Parent()); parent && parent->placeChild(control_, widget_))
        return;
    if (control_.Align() != TAlign::alNone) {
        if (QtPeer* parent = of(control_.Parent()))
            parent->placeAlignedChildren();
        return;
    }
    // A width or height below zero shows as nothing.
    widget_->setGeometry(control_.Left(), control_.Top(), std::max(0, control_.Width()),
                         std::max(0, control_.Height()));
}

void QtPeer::placeAlignedChildren()
{
    auto* self = dynamic_cast<TWinControl*>(&control_);
    if (!self)
        return;
    const QWidget* area = childArea();
    const int width = area->width();
    int top = 0;
    int bottom = area->height();
    std::vector<QtPeer*> clients;
    for (TControl* c : self->Controls()) {
        QtPeer* p = of(c);
        if (!p || c->Align() == TAlign::alNone || !c->Visible())
            continue;
        const int h = std::max(0, c->Height());
        switch (c->Align()) {
        case TAlign::alTop:
            p->widget()->setGeometry(0, top, width, h);
            top += h;
            break;
        case TAlign::alBottom:
            bottom -= h;
            p->widget()->setGeometry(0, bottom, width, h);
            break;
        case TAlign::alClient:
            clients.push_back(p);
            break;
        case TAlign::alNone:
            break;
        }
    }
    for (QtPeer* p : clients)
        p->widget()->setGeometry(0, top, width, std::max(0, bottom - top));
}

void QtPeer::showVisible()
{
    const TWinControl* parent = control_.Parent();
    const bool visible = control_.Visible() && (!parent || parent->ChildShowing(&control_));
    // A page's controls are made as it first shows.
    if (visible && dynamic_cast<const TTabSheet*>(&control_))
        if (QtFormPeer* form = formPeerOf(control_))
            form->makeWaitingPeers(control_);
    widget_->setVisible(visible);
    if (control_.Align() != TAlign::alNone)
        showBounds();
}

void QtPeer::showLook()
{
    widget_->setEnabled(control_.Enabled());
    widget_->setFont(qlook::toQFont(control_.Font()));
    qlook::applyColors(*widget_, control_.Color(), control_.Font().Color, colorRole());
    widget_->setToolTip(control_.ShowHint() ? qtext::toQt(control_.Hint()) : QString());
    showFocusable();
    if (control_.Cursor() == TCursor::crHandPoint)
        widget_->setCursor(Qt::PointingHandCursor);
    else
        widget_->unsetCursor();
    showAccessibleName();
}

std::string QtPeer::accessibleCaption() const
{
    std::string name = qtext::stripMnemonic(control_.Caption());
    if (name.empty())
        name = control_.Hint();
    return name;
}

void QtPeer::showAccessibleName()
{
    // The component's own name first, then the label that names the control, then what it
    // shows; never the layout's internal name, which tells a user nothing.
    std::string name = control_.AccessibleName();
    if (name.empty())
        for (const auto& [label, caption] : labelNames_)
            name += (name.empty() ? "" : " ") + caption;
    if (name.empty())
        name = accessibleCaption();
    // Blanks that keep a caption clear of a box beside it are not spoken.
    const QString shown = qtext::toQt(name).simplified();
    if (widget_->accessibleName() != shown)
        widget_->setAccessibleName(shown);
}

void QtPeer::setLabelName(const TControl& label, const std::string& caption)
{
    const std::string name = qtext::stripMnemonic(caption);
    auto it = std::find_if(labelNames_.begin(), labelNames_.end(),
                           [&](const auto& entry) { return entry.first == &label; });
    if (it == labelNames_.end())
        labelNames_.emplace_back(&label, name);
    else
        it->second = name;
    showAccessibleName();
}

void QtPeer::sayFocusable(QWidget* w)
{
    // Assistive tools read a widget's focus policy as whether it takes the focus. Qt itself
    // never moves the focus: the peers take Tab, clicks go to the form, and the window refuses
    // Qt's own moves. A disabled control takes no focus, so it says so too.
    auto* win = dynamic_cast<TWinControl*>(&control_);
    if (!w || !win || !win->Focusable() || dynamic_cast<TForm*>(win))
        return;
    w->setFocusPolicy(win->IsEnabledChain() ? Qt::TabFocus : Qt::NoFocus);
}

void QtPeer::alsoBlock(QObject* o)
{
    blocked_.erase(std::remove_if(blocked_.begin(), blocked_.end(),
                                  [](const QPointer<QObject>& p) { return p.isNull(); }),
                   blocked_.end());
    blocked_.push_back(o);
}

void QtPeer::watch(QWidget* w)
{
    w->setFocusPolicy(Qt::NoFocus);
    // A click belongs to the control it lands on: one on a label, a shape, a panel or an
    // empty part of a page does not go on to the page control behind, which would take the
    // focus (and the field that had it would rename).
    w->setAttribute(Qt::WA_NoMousePropagation);
    w->installEventFilter(this);
}

void QtPeer::focusGivenByQt()
{
    // Qt gives a window that it activates without a focused widget the first one that takes
    // the focus; the form's focus is the only one, so the Qt focus goes back where it says.
    TForm* f = form();
    if (!f || showingState() || f->ActiveControl() == &control_ || dynamic_cast<TForm*>(&control_))
        return;
    if (auto* formPeer = dynamic_cast<QtFormPeer*>(of(f)))
        formPeer->syncFocus();
}

bool QtPeer::eventFilter(QObject* watched, QEvent* e)
{
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target)
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        return mousePress(target, static_cast<QMouseEvent*>(e));
    case QEvent::MouseButtonDblClick:
        return mouseDoubleClick(target, static_cast<QMouseEvent*>(e));
    case QEvent::KeyPress:
        if (isShiftF10(static_cast<QKeyEvent*>(e)))
            return openContextMenuByKey(target);
        return keyPress(target, static_cast<QKeyEvent*>(e));
    case QEvent::FocusIn:
        if (target->focusPolicy() != Qt::NoFocus)
            focusGivenByQt();
        return false;
    case QEvent::KeyRelease:
        return keyRelease(target, static_cast<QKeyEvent*>(e));
    case QEvent::Shortcut:
        return shortcut(target);
    case QEvent::ContextMenu:
        if (!control_.PopupMenu)
            return false;
        showPopupMenu(*control_.PopupMenu, static_cast<QContextMenuEvent*>(e)->globalPos());
        return true;
    case QEvent::Resize:
        if (target == childArea())
            placeAlignedChildren();
        return false;
    default:
        return false;
    }
}

bool QtPeer::isShiftF10(const QKeyEvent* e)
{
    return e->key() == Qt::Key_F10 && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

bool QtPeer::openContextMenuByKey(QWidget* target)
{
    // Shift+F10 is the menu key's twin: the control's pop-up menu (or the widget's own, as in
    // a field) opens where the menu key opens it, at the focus mark.
    const QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &menu);
    return true;
}

bool QtPeer::mousePress(QWidget*, QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        focusByMouse();
    return false;
}

bool QtPeer::mouseDoubleClick(QWidget* target, QMouseEvent* e)
{
    // The second press of a double click moves the focus like the first.
    return mousePress(target, e);
}

void QtPeer::focusByMouse()
{
    auto* w = dynamic_cast<TWinControl*>(&control_);
    if (!w || !w->CanFocus())
        return;
    if (TForm* f = form())
        f->userFocus(w);
}

bool QtPeer::ctrlTab(bool backward)
{
    (void)backward;
    return false;
}

bool QtPeer::keyPress(QWidget*, QKeyEvent* e)
{
    TForm* f = form();
    if (isTabKey(e)) {
        if (f)
            f->userTab(e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (isCtrlTab(e)) {
        const bool backward = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
        for (const TControl* c = &control_; c; c = c->Parent())
            if (QtPeer* p = of(c); p && p->ctrlTab(backward))
                return true;
        return true;
    }
    if (!dynamic_cast<TWinControl*>(&control_))
        return false;
    auto& self = static_cast<TWinControl&>(control_);
    const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        self.userEnterKey(QtHeldKeys::repeated(e));
        return true;
    case Qt::Key_Escape:
        self.userEscapeKey(QtHeldKeys::repeated(e));
        return true;
    case Qt::Key_Space:
        if (!plain)
            break;
        self.userSpaceDown(QtHeldKeys::repeated(e));
        return true;
    default:
        break;
    }
    const QString text = e->text();
    if ((e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || text.size() != 1)
        return false;
    const char16_t ch = text[0].unicode();
    if (ch < 0x20 || ch >= 0x7F)
        return false;
    static_cast<TWinControl&>(control_).userKey(char(ch));
    return true;
}

bool QtPeer::keyRelease(QWidget*, QKeyEvent* e)
{
    if (!dynamic_cast<TWinControl*>(&control_) || e->key() != Qt::Key_Space || e->isAutoRepeat())
        return false;
    QPointer<QtPeer> self(this);
    QtHeldKeys::whenReallyUp(e, [self] {
        if (self)
            static_cast<TWinControl&>(self->control()).userSpaceUp();
    });
    return true;
}
