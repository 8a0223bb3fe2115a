#pragma once
// Menus: the form window's menu bar from its main menu, and pop-up menus on a right-click.

#include <functional>
#include <vector>

#include <QObject>
#include <QPoint>

#include "ui/Control.h"

class QMenu;
class QMenuBar;
class TMainMenu;
class TMenuItem;
class TPopupMenu;

// Shows a main menu in a menu bar; any change of an item builds the bar again.
class QtMainMenuPeer : public QObject, public TPeer {
public:
    QtMainMenuPeer(TMainMenu& menu, QMenuBar* bar);
    ~QtMainMenuPeer() override;

    void changed(Aspect what, int index) override;
    TMainMenu& menu() const { return menu_; }
    QMenuBar* bar() const { return bar_; }

private:
    void build();
    void choose(TMenuItem* item);

    TMainMenu& menu_;
    QMenuBar* bar_;
    bool choosing_ = false; // an item's OnClick runs: its action must live on
    bool rebuildPending_ = false;
    std::vector<QMenu*> menus_; // the drop-down menus of the bar as last built
};

// Opens the control's pop-up menu at a screen position and runs the item the user chooses.
void showPopupMenu(TPopupMenu& menu, const QPoint& globalPos);

// Fills a Qt menu with the sub-items of item; choose runs for a chosen command.
void fillMenu(QMenu& qmenu, const TMenuItem& item, QObject* context,
              const std::function<void(TMenuItem*)>& choose);
