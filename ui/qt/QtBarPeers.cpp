// The tool bar with its buttons, and the status bar.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSizeGrip>
#include <QToolButton>
#include <QWidget>

#include "ui/ComCtrls.h"
#include "ui/ImgList.h"
#include "ui/qt/QtLook.h"
#include "ui/qt/QtPeer.h"
#include "ui/qt/QtPeerKinds.h"
#include "ui/qt/QtText.h"

namespace {

// A separator's widget is a hidden tool button; assistive tools hear it as the separator it is.
const char* const separatorProperty = "quorvixSeparator";

QAccessibleInterface* separatorReader(const QString&, QObject* o)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !w->property(separatorProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(w, QAccessible::Separator);
}

QIcon pictureOf(const TImageList* list, int index)
{
    return list ? qlook::picture(list->Image(index)) : QIcon();
}

// The edge lines of a tool bar: an outer and an inner line along each bordered edge, light
// where the edge is raised toward the viewer, dark where it is lowered.
class ToolBarWidget : public QWidget {
public:
    ToolBarWidget(TToolBar& bar, QWidget* parent) : QWidget(parent), bar_(bar)
    {
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const TEdgeBorders edges = bar_.EdgeBorders();
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        int inset = 0;
        for (TEdgeStyle style : {bar_.EdgeOuter(), TEdgeStyle::esRaised}) {
            if (style == TEdgeStyle::esNone)
                continue;
            const bool raised = style == TEdgeStyle::esRaised;
            const QRect r = rect().adjusted(inset, inset, -1 - inset, -1 - inset);
            p.setPen(raised ? light : dark);
            if (edges.Top)
                p.drawLine(r.topLeft(), r.topRight());
            if (edges.Left)
                p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(raised ? dark : light);
            if (edges.Bottom)
                p.drawLine(r.bottomLeft(), r.bottomRight());
            if (edges.Right)
                p.drawLine(r.topRight(), r.bottomRight());
            ++inset;
        }
    }

private:
    TToolBar& bar_;
};

class QtToolBarPeer : public QtPeer {
public:
    QtToolBarPeer(TToolBar& bar, QWidget* parent)
        : QtPeer(bar, new ToolBarWidget(bar, parent)), bar_(bar)
    {
    }

protected:
    void showLook() override
    {
        QtPeer::showLook();
        widget()->update();
        // The buttons show the bar's pictures and captions setting.
        for (int i = 0; i < bar_.ButtonCount(); ++i)
            if (QtPeer* b = of(bar_.Buttons(i)))
                b->changed(Aspect::All, -1);
    }

private:
    TToolBar& bar_;
};

// A tool button: a flat button with its picture of the bar's image list (the hot images while
// the mouse is over it). It takes no focus; a click goes to userClick. A separator shows as
// the gap it leaves.
class QtToolButtonPeer : public QtPeer {
public:
    QtToolButtonPeer(TToolButton& button, QWidget* parent)
        : QtPeer(button, new QToolButton(parent)), button_(button),
          tool_(static_cast<QToolButton*>(widget()))
    {
        tool_->setAutoRaise(true);
        connect(tool_, &QToolButton::clicked, this, [this] { button_.userClick(); });
        static const bool readerInstalled = [] {
            QAccessible::installFactory(separatorReader);
            return true;
        }();
        (void)readerInstalled;
    }

protected:
    void showVisible() override
    {
        QtPeer::showVisible();
        if (button_.Style() == TToolButtonStyle::tbsSeparator)
            tool_->hide();
    }
    void showLook() override
    {
        QtPeer::showLook();
        tool_->setProperty(separatorProperty, button_.Style() == TToolButtonStyle::tbsSeparator);
        const TToolBar* bar = button_.ToolBar();
        if (!bar)
            return;
        QIcon icon = pictureOf(bar->Images(), button_.ImageIndex());
        // The hot pictures, while the mouse is over the button.
        const QIcon hot = pictureOf(bar->HotImages(), button_.ImageIndex());
        for (const QSize& size : hot.availableSizes())
            icon.addPixmap(hot.pixmap(size), QIcon::Active);
        tool_->setIcon(icon);
        if (const TImageList* list = bar->Images())
            tool_->setIconSize(QSize(list->Width(), list->Height()));
        tool_->setToolButtonStyle(bar->ShowCaptions() ? Qt::ToolButtonTextUnderIcon
                                                      : Qt::ToolButtonIconOnly);
        showText();
        showVisible();
    }
    void showText() override { tool_->setText(qtext::toQt(button_.Caption())); }

private:
    TToolButton& button_;
    QToolButton* tool_;
};

// Panels side by side, each in a sunken frame, and a size grip in the bottom right corner.
class StatusBarWidget : public QWidget {
public:
    StatusBarWidget(TStatusBar& bar, QWidget* parent) : QWidget(parent), bar_(bar)
    {
        setAutoFillBackground(true);
        grip_ = new QSizeGrip(this);
    }
    QSizeGrip* grip_;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        auto sunken = [&](QRect r, const std::string& text, TAlignment a) {
            p.setPen(dark);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(light);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            if (text.empty())
                return;
            p.setPen(palette().color(QPalette::WindowText));
            Qt::Alignment align = Qt::AlignVCenter | Qt::AlignLeft;
            if (a == TAlignment::taCenter)
                align = Qt::AlignCenter;
            else if (a == TAlignment::taRightJustify)
                align = Qt::AlignVCenter | Qt::AlignRight;
            p.drawText(r.adjusted(3, 1, -3, -1), int(align), qtext::toQt(text));
        };
        const int h = height() - 3;
        int left = 0;
        const TStatusPanels& panels = bar_.Panels();
        for (int i = 0; i < panels.Count(); ++i) {
            const TStatusPanel* panel = panels[i];
            // A panel of width -1 (or the last one past the bar) runs to the bar's end.
            int w = panel->Width() < 0 ? width() - left : panel->Width();
            w = std::min(w, width() - left);
            if (w <= 2)
                break;
            sunken(QRect(left, 2, w - 3, h), panel->Text(), panel->Alignment());
            left += w;
        }
    }
    void resizeEvent(QResizeEvent*) override
    {
        const QSize s = grip_->sizeHint();
        grip_->setGeometry(width() - s.width(), height() - s.height(), s.width(), s.height());
    }

private:
    TStatusBar& bar_;
};

class QtStatusBarPeer : public QtPeer {
public:
    QtStatusBarPeer(TStatusBar& bar, QWidget* parent)
        : QtPeer(bar, new StatusBarWidget(bar, parent)), bar_(bar)
    {
    }

protected:
    void showLook() override
    {
        QtPeer::showLook();
        static_cast<StatusBarWidget*>(widget())->grip_->setVisible(bar_.SizeGrip());
        widget()->update();
    }
    void showText() override { widget()->update(); }
    void showItems() override { widget()->update(); }
    void showItem(int) override { widget()->update(); }

private:
    TStatusBar& bar_;
};

} // namespace

std::unique_ptr<QtPeer> makeToolBarPeer(TToolBar& bar, QWidget* parent)
{
    return std::make_unique<QtToolBarPeer>(bar, parent);
}

std::unique_ptr<QtPeer> makeToolButtonPeer(TToolButton& button, QWidget* parent)
{
    return std::make_unique<QtToolButtonPeer>(button, parent);
}

std::unique_ptr<QtPeer> makeStatusBarPeer(TStatusBar& bar, QWidget* parent)
{
    return std::make_unique<QtStatusBarPeer>(bar, parent);
}
