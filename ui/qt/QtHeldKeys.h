#pragma once
// A key held down belongs to the window that got its press. Its auto-repeats and its release
// go nowhere else: Enter that closed a box, held on or let go, never acts in the window
// beneath, and a key held while a box comes up does not answer the box.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>

class QtHeldKeys : public QObject {
public:
    // Watches every key of the application while it lives.
    QtHeldKeys();
    ~QtHeldKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::map<int, QPointer<QWidget>> held_; // key -> the window its press went to
};
