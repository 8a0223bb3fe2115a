#include "ui/qt/QtMenuPeer.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/Menus.h"
#include "ui/qt/QtText.h"

namespace {

// Qt reads "&" in menu texts as the platform does: "&F" marks F, "&&" is "&".
QString menuText(const TMenuItem& item)
{
    return qtext::toQt(item.Caption());
}

} // namespace

void fillMenu(QMenu& qmenu, const TMenuItem& item, QObject* context,
              const std::function<void(TMenuItem*)>& choose)
{
    for (int i = 0; i < item.Count(); ++i) {
        TMenuItem* sub = item.Items(i);
        if (!sub->Visible())
            continue;
        if (sub->Caption() == "-") {
            qmenu.addSeparator();
            continue;
        }
        if (sub->Count() > 0) {
            QMenu* child = qmenu.addMenu(menuText(*sub));
            child->setEnabled(sub->Enabled());
            fillMenu(*child, *sub, context, choose);
            continue;
        }
        QAction* a = qmenu.addAction(menuText(*sub));
        a->setEnabled(sub->Enabled());
        // A menu of the bar keeps its actions while closed: the key works anywhere in the
        // window, and not while a modal box holds it.
        if (!sub->ShortCut().empty())
            a->setShortcut(QKeySequence(qtext::toQt(sub->ShortCut()), QKeySequence::PortableText));
        QObject::connect(a, &QAction::triggered, context, [choose, sub] { choose(sub); });
    }
}

QtMainMenuPeer::QtMainMenuPeer(TMainMenu& menu, QMenuBar* bar) : menu_(menu), bar_(bar)
{
    build();
}

QtMainMenuPeer::~QtMainMenuPeer() = default;

void QtMainMenuPeer::changed(Aspect, int)
{
    // Building the bar again while an item's OnClick runs would delete the action that is
    // still delivering its signal: it waits until the handler returns.
    if (choosing_) {
        rebuildPending_ = true;
        return;
    }
    build();
}

void QtMainMenuPeer::choose(TMenuItem* item)
{
    choosing_ = true;
    item->userClick();
    choosing_ = false;
    if (rebuildPending_) {
        rebuildPending_ = false;
        build();
    }
}

void QtMainMenuPeer::build()
{
    bar_->clear();
    for (QMenu* m : menus_)
        delete m;
    menus_.clear();
    const TMenuItem& top = menu_.Items();
    auto chooser = [this](TMenuItem* item) { choose(item); };
    for (int i = 0; i < top.Count(); ++i) {
        TMenuItem* item = top.Items(i);
        if (!item->Visible())
            continue;
        if (item->Count() == 0) {
            // A top item without sub-items is a command on the bar itself.
            QAction* a = bar_->addAction(menuText(*item));
            a->setEnabled(item->Enabled());
            connect(a, &QAction::triggered, this, [this, item] { choose(item); });
            continue;
        }
        QMenu* m = bar_->addMenu(menuText(*item));
        menus_.push_back(m);
        m->setEnabled(item->Enabled());
        fillMenu(*m, *item, this, chooser);
    }
}

void showPopupMenu(TPopupMenu& menu, const QPoint& globalPos)
{
    menu.userPopup();
    QMenu qmenu;
    TMenuItem* chosen = nullptr;
    fillMenu(qmenu, menu.Items(), &qmenu, [&chosen](TMenuItem* item) { chosen = item; });
    if (qmenu.isEmpty())
        return;
    qmenu.exec(globalPos);
    // The menu is closed before the chosen item's handler runs.
    if (chosen)
        chosen->userClick();
}
