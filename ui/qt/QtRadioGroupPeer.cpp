#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>

#include "ui/Forms.h"
#include "ui/StdCtrls.h"
#include "ui/qt/QtLook.h"
#include "ui/qt/QtPeer.h"
#include "ui/qt/QtPeerKinds.h"
#include "ui/qt/QtText.h"

namespace {

// The whole rectangle of an item takes the click.
class RadioItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// The group's frame with its caption set into the frame's top line, both clear of the items,
// which the group places from below the caption's height down. The frame is the group's own
// drawing: a style's group frame may start below its caption, across the first row of items.
class RadioFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        const QString caption = title();
        const QRect captionRect(
            captionLeft, 0, fm.horizontalAdvance(caption, Qt::TextShowMnemonic) + 2, fm.height());
        if (!caption.isEmpty())
            p.setClipRegion(QRegion(rect()) - QRegion(captionRect.adjusted(-2, 0, 2, 0)));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::Window).darker(130), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect().adjusted(0, fm.height() / 2, -1, -1)).translated(0.5, 0.5),
                          2, 2);
        p.setClipping(false);
        if (!caption.isEmpty())
            style()->drawItemText(&p, captionRect,
                                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                  palette(), isEnabled(), caption, QPalette::WindowText);
    }

private:
    static constexpr int captionLeft = 8;
};

// A framed group of radio buttons laid out in columns filled top to bottom. The group is one
// control: the press on any of its buttons moves the focus to the group, the click checks the
// item through userSelect, and the widgets then show the component's item again.
class QtRadioGroupPeer : public QtPeer {
public:
    QtRadioGroupPeer(TRadioGroup& group, QWidget* parent)
        : QtPeer(group, new RadioFrame(parent)), group_(group),
          box_(static_cast<QGroupBox*>(widget()))
    {
    }

    QWidget* focusWidget() const override
    {
        const int i = group_.ItemIndex();
        if (i >= 0 && i < int(buttons_.size()))
            return buttons_[std::size_t(i)];
        if (buttons_.empty())
            return box_;
        return buttons_.front();
    }
    void showFocusable() override
    {
        for (QRadioButton* b : buttons_)
            sayFocusable(b);
    }

protected:
    void showText() override { box_->setTitle(qtext::toQt(group_.Caption())); }
    void showBounds() override
    {
        QtPeer::showBounds();
        placeButtons();
    }
    void showItems() override
    {
        for (QRadioButton* b : buttons_)
            delete b;
        buttons_.clear();
        const auto& items = group_.Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            QRadioButton* b = new RadioItem(qtext::toQt(items[i]), box_);
            watch(b);
            alsoBlock(b);
            connect(b, &QRadioButton::clicked, this, [this, i] { userClicked(int(i)); });
            b->show();
            buttons_.push_back(b);
        }
        placeButtons();
        showItemIndex();
        showFocusable();
    }
    void showItemIndex() override
    {
        // The items are exclusive, so assistive tools hear them as radio buttons; but no item
        // checked is a state of the component too, which an exclusive item refuses.
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            buttons_[i]->setAutoExclusive(false);
            buttons_[i]->setChecked(int(i) == group_.ItemIndex());
        }
        for (QRadioButton* b : buttons_)
            b->setAutoExclusive(true);
        // The focus rectangle follows the checked item while the group has the focus.
        if (group_.Focused() && box_->window()->isActiveWindow())
            focusWidget()->setFocus(Qt::OtherFocusReason);
    }
    bool keyPress(QWidget* target, QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            group_.userArrow(false);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            group_.userArrow(true);
            return true;
        default:
            return QtPeer::keyPress(target, e);
        }
    }
    bool shortcut(QWidget*) override
    {
        if (TForm* f = form())
            f->userFocus(&group_);
        return true;
    }

private:
    void userClicked(int i)
    {
        group_.userSelect(i);
        changed(Aspect::ItemIndex, -1);
    }

    void placeButtons()
    {
        const int rows = group_.ItemRows();
        if (rows == 0)
            return;
        const int columns = std::max(1, group_.Columns());
        const int top = QFontMetrics(box_->font()).height() + 2;
        const int rowHeight = std::max(1, (box_->height() - top - 4) / rows);
        const int columnWidth = std::max(1, (box_->width() - 8) / columns);
        // Rows closer than the style's round indicator get a smaller one, so the items do not
        // run into each other.
        const int indicator =
            QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight);
        const int size = rowHeight < indicator ? std::max(6, rowHeight - 2) : 0;
        for (std::size_t i = 0; i < buttons_.size(); ++i) {
            qlook::setIndicatorSize(*buttons_[i], size);
            const int col = group_.ItemColumn(int(i));
            const int row = group_.ItemRow(int(i));
            buttons_[i]->setGeometry(8 + col * columnWidth, top + row * rowHeight, columnWidth - 4,
                                     rowHeight);
        }
    }

    TRadioGroup& group_;
    QGroupBox* box_;
    std::vector<QRadioButton*> buttons_;
};

} // namespace

std::unique_ptr<QtPeer> makeRadioGroupPeer(TRadioGroup& group, QWidget* parent)
{
    return std::make_unique<QtRadioGroupPeer>(group, parent);
}
