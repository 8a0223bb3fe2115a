#pragma once
// A key held down belongs to the window that got its press. Its auto-repeats and its release
// go nowhere else: Enter that closed a box, held on or let go, never acts in the window
// beneath, and a key held while a box comes up does not answer the box. So does a second press
// that follows the first quickly, as a user does who presses twice to be sure: the press after
// the one that closed a box is the box's too, not the window's beneath.
//
// The keyboard's auto-repeat does not always come marked as such: under X it may come as a
// release and a new press at the very same time. Those are repeats too, and peers ask here
// (repeated) rather than the event.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

class QKeyEvent;

class QtHeldKeys : public QObject {
public:
    // Watches every key of the application while it lives.
    QtHeldKeys();
    ~QtHeldKeys() override;

    // Whether a key press is the auto-repeat of a key held down.
    static bool repeated(const QKeyEvent* e);
    // Runs done once the key of a release is really up: not when the release turns out to be
    // half of an auto-repeat, whose press comes at the same time right after it.
    static void whenReallyUp(const QKeyEvent* release, std::function<void()> done);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Held {
        QPointer<QWidget> window; // the window its fresh press went to
        unsigned long lastAt = 0; // the time of the key's last press or release
        bool released = false;
        unsigned long pressedAt = 0; // the time of its fresh press
    };
    bool isRepeat(const QKeyEvent* e) const;
    // A fresh press right after the key's last one, in another window: meant for that one.
    bool pressedTwiceQuickly(const QKeyEvent* e, const QWidget* window) const;

    std::map<int, Held> held_;
    std::map<int, std::function<void()>> pendingUp_; // key -> what its release does
    const QKeyEvent* judged_ = nullptr; // the press last looked at, and whether it repeats
    int judgedKey_ = 0;
    bool judgedRepeat_ = false;
};
