#include "ui/qt/QtHeldKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace {

QtHeldKeys* instance = nullptr;

} // namespace

QtHeldKeys::QtHeldKeys()
{
    instance = this;
    qApp->installEventFilter(this);
}

QtHeldKeys::~QtHeldKeys()
{
    if (instance == this)
        instance = nullptr;
    if (qApp)
        qApp->removeEventFilter(this);
}

bool QtHeldKeys::repeated(const QKeyEvent* e)
{
    if (e->isAutoRepeat())
        return true;
    return instance && instance->judged_ == e && instance->judgedKey_ == e->key() &&
           instance->judgedRepeat_;
}

void QtHeldKeys::whenReallyUp(const QKeyEvent* release, std::function<void()> done)
{
    if (release->isAutoRepeat())
        return;
    if (!instance || release->timestamp() == 0) {
        done(); // no time to tell a repeat by
        return;
    }
    const int key = release->key();
    QtHeldKeys* self = instance;
    self->pendingUp_[key] = std::move(done);
    // The press of a repeat is already waiting to be delivered: it goes first and cancels.
    QTimer::singleShot(0, self, [self, key] {
        const auto it = self->pendingUp_.find(key);
        if (it == self->pendingUp_.end())
            return;
        std::function<void()> run = std::move(it->second);
        self->pendingUp_.erase(it);
        run();
    });
}

namespace {

// Two presses of a key this close are one gesture of the user's.
constexpr unsigned long quickPresses = 350; // ms

} // namespace

bool QtHeldKeys::pressedTwiceQuickly(const QKeyEvent* e, const QWidget* window) const
{
    const auto it = held_.find(e->key());
    if (it == held_.end() || it->second.window == window)
        return false;
    const unsigned long at = e->timestamp();
    const unsigned long before = it->second.pressedAt;
    return at != 0 && before != 0 && at >= before && at - before < quickPresses;
}

bool QtHeldKeys::isRepeat(const QKeyEvent* e) const
{
    if (e->isAutoRepeat())
        return true;
    const auto it = held_.find(e->key());
    if (it == held_.end())
        return false;
    // A press at the very time of the key's release is the other half of a repeat. Any other
    // press is a fresh one, also when the release never came here (a window blocked by a box
    // takes no keys, and a release in it is lost).
    const Held& h = it->second;
    return h.released && e->timestamp() != 0 && h.lastAt == e->timestamp();
}

bool QtHeldKeys::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type type = e->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto* key = static_cast<QKeyEvent*>(e);
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (type == QEvent::ShortcutOverride) {
        // Asked before the press itself: it changes nothing, only goes where the press will.
        const auto it = held_.find(key->key());
        const bool elsewhere = it != held_.end() && it->second.window != window;
        if (!elsewhere || (!isRepeat(key) && !pressedTwiceQuickly(key, window)))
            return false;
    } else if (type == QEvent::KeyPress) {
        // A press no widget took goes on to the parents: it was judged at the first.
        if (key == judged_ && key->key() == judgedKey_)
            return false;
        const bool repeat = isRepeat(key);
        if (repeat)
            pendingUp_.erase(key->key());
        judged_ = key;
        judgedKey_ = key->key();
        judgedRepeat_ = repeat;
        Held& h = held_[key->key()];
        if (!repeat && pressedTwiceQuickly(key, window)) {
            // The second press of a quick pair goes where the first went; its release too.
            h.released = false;
            h.lastAt = h.pressedAt = key->timestamp();
            e->accept();
            return true;
        }
        if (!repeat) {
            // A fresh press starts the key's life in the window it reaches.
            h = Held{window, key->timestamp(), false, key->timestamp()};
            return false;
        }
        h.released = false;
        h.lastAt = key->timestamp();
        if (h.window == window)
            return false;
    } else {
        judged_ = nullptr;
        const auto it = held_.find(key->key());
        if (it == held_.end())
            return false;
        if (!key->isAutoRepeat()) {
            it->second.released = true;
            it->second.lastAt = key->timestamp();
        }
        if (it->second.window == window)
            return false;
    }
    // Taken as handled, so that no shortcut fires for it either.
    e->accept();
    return true;
}
