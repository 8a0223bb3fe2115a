#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QWidget>

#include "ui/ComCtrls.h"
#include "ui/qt/QtPeer.h"
#include "ui/qt/QtPeerKinds.h"
#include "ui/qt/QtText.h"

namespace {

// Tabs of one fixed width when the page control asks for one.
class TabBar : public QTabBar {
public:
    using QTabBar::QTabBar;
    int fixedWidth = 0;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize s = QTabBar::tabSizeHint(index);
        if (fixedWidth > 0)
            s.setWidth(fixedWidth);
        return s;
    }
};

// A row of tabs over a framed page area. The pages are the tab sheets' own widgets, placed in
// the frame and shown or hidden as the component says. A click on a tab goes to userSelectTab
// (the tabs take the focus first); Qt's tab bar never changes the page by itself.
class QtPageControlPeer : public QtPeer {
public:
    QtPageControlPeer(TPageControl& pages, QWidget* parent)
        : QtPeer(pages, new QWidget(parent)), pages_(pages)
    {
        frame_ = new QFrame(widget());
        frame_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        tabs_ = new TabBar(widget());
        tabs_->setDrawBase(false);
        tabs_->setExpanding(false);
        watch(tabs_);
        alsoBlock(tabs_);
    }

    QWidget* focusWidget() const override { return tabs_; }

    bool placeChild(const TControl& child, QWidget* w) override
    {
        if (!dynamic_cast<const TTabSheet*>(&child))
            return false;
        w->setGeometry(frame_->geometry().adjusted(4, 4, -4, -4));
        return true;
    }

protected:
    void showBounds() override
    {
        QtPeer::showBounds();
        placeParts();
    }
    void showLook() override
    {
        QtPeer::showLook();
        // The tabs hold the focus for the pages: a reader names them as the page control.
        tabs_->setAccessibleName(widget()->accessibleName());
        tabs_->fixedWidth = pages_.TabWidth();
        tabs_->setFont(widget()->font());
        // The tab bar measures its tabs again only when their texts change.
        for (int i = 0; i < tabs_->count(); ++i)
            tabs_->setTabText(i, tabs_->tabText(i));
        placeParts();
    }
    void showItems() override
    {
        while (tabs_->count() > 0)
            tabs_->removeTab(0);
        for (int i = 0; i < pages_.PageCount(); ++i)
            tabs_->addTab(caption(i));
        placeParts();
        showState();
    }
    void showItem(int i) override
    {
        if (i >= 0 && i < tabs_->count())
            tabs_->setTabText(i, caption(i));
    }
    void showState() override
    {
        tabs_->setCurrentIndex(pages_.ActivePageIndex());
        for (int i = 0; i < pages_.PageCount(); ++i)
            if (QtPeer* page = of(pages_.Pages(i)))
                page->changed(Aspect::Visible, -1);
    }

    bool mousePress(QWidget* target, QMouseEvent* e) override
    {
        // Only the tabs take the focus; the frame around the pages does not.
        if (target != tabs_ || e->button() != Qt::LeftButton)
            return false;
        const int i = tabs_->tabAt(e->position().toPoint());
        if (i < 0) {
            focusByMouse();
            return true;
        }
        pages_.userSelectTab(i);
        changed(Aspect::State, -1);
        return true;
    }
    bool keyPress(QWidget* target, QKeyEvent* e) override
    {
        const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
            pages_.userArrow(e->key() == Qt::Key_Right);
            changed(Aspect::State, -1);
            return true;
        }
        return QtPeer::keyPress(target, e);
    }
    bool ctrlTab(bool backward) override
    {
        pages_.userCtrlTab(backward);
        changed(Aspect::State, -1);
        return true;
    }

private:
    QString caption(int i) const
    {
        return qtext::toQt(qtext::stripMnemonic(pages_.Pages(i)->Caption()));
    }

    void placeParts()
    {
        const int w = widget()->width();
        const int h = widget()->height();
        const int tabHeight = tabs_->sizeHint().height();
        tabs_->setGeometry(2, 0, std::max(0, w - 4), tabHeight);
        frame_->setGeometry(0, tabHeight - 1, w, std::max(0, h - tabHeight + 1));
        frame_->lower();
        for (int i = 0; i < pages_.PageCount(); ++i)
            if (QtPeer* page = of(pages_.Pages(i)))
                page->changed(Aspect::Bounds, -1);
    }

    TPageControl& pages_;
    QFrame* frame_;
    TabBar* tabs_;
};

} // namespace

std::unique_ptr<QtPeer> makePageControlPeer(TPageControl& pages, QWidget* parent)
{
    return std::make_unique<QtPageControlPeer>(pages, parent);
}
