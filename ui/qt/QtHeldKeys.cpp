#include "ui/qt/QtHeldKeys.h"

#include <QApplication>
#include <QKeyEvent>

QtHeldKeys::QtHeldKeys()
{
    qApp->installEventFilter(this);
}

QtHeldKeys::~QtHeldKeys()
{
    if (qApp)
        qApp->removeEventFilter(this);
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
    // A fresh press starts the key's life in the window it reaches.
    if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
        held_[key->key()] = window;
        return false;
    }
    const auto it = held_.find(key->key());
    if (it == held_.end())
        return false;
    const bool elsewhere = it->second != window; // also when that window is gone
    if (type == QEvent::KeyRelease && !key->isAutoRepeat())
        held_.erase(it);
    if (!elsewhere)
        return false;
    // Taken as handled, so that no shortcut fires for it either.
    e->accept();
    return true;
}
