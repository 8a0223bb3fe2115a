#include <functional>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "ui/Forms.h"
#include "ui/StdCtrls.h"
#include "ui/qt/QtPeer.h"
#include "ui/qt/QtPeerKinds.h"
#include "ui/qt/QtText.h"

namespace {

// A label's widget. A link shows the focus mark around its caption while it has the focus, and
// a screen reader's "press" opens it.
class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent) : QLabel(parent) {}
    bool link = false;
    std::function<void()> press;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QLabel::paintEvent(e);
        if (!link || !hasFocus())
            return;
        QPainter p(this);
        QStyleOptionFocusRect mark;
        mark.initFrom(this);
        mark.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &p, this);
    }
};

// What a screen reader hears of a link label: a link, named by its caption, that a press opens.
class LinkReader : public QAccessibleWidget {
public:
    explicit LinkReader(LabelWidget* w) : QAccessibleWidget(w, QAccessible::Link) {}
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& action) override
    {
        auto* w = static_cast<LabelWidget*>(widget());
        if (action == pressAction() && w->press)
            w->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* linkReader(const QString&, QObject* o)
{
    auto* w = dynamic_cast<LabelWidget*>(o);
    return w && w->link ? new LinkReader(w) : nullptr;
}

// A caption. It takes no focus unless it is a link; a click (press and release on it) runs its
// OnClick, so a link label opens its link.
class QtLabelPeer : public QtPeer {
public:
    QtLabelPeer(TLabel& label, QWidget* parent)
        : QtPeer(label, new LabelWidget(parent)), label_(label),
          qlabel_(static_cast<LabelWidget*>(widget()))
    {
        qlabel_->setTextFormat(Qt::PlainText);
        qlabel_->link = label_.Link();
        qlabel_->press = [this] { label_.userClick(); };
        static const bool readerInstalled = [] {
            QAccessible::installFactory(linkReader);
            return true;
        }();
        (void)readerInstalled;
    }

protected:
    void showText() override
    {
        // A label that titles a field shows its "&" mnemonic, which moves the focus there;
        // any other shows its caption plain.
        QtPeer* field = of(label_.FocusControl());
        qlabel_->setBuddy(field ? field->widget() : nullptr);
        qlabel_->setText(field ? qtext::toQt(label_.Caption())
                               : qtext::toQt(qtext::stripMnemonic(label_.Caption())));
        showBounds();
        if (QtPeer* field = of(label_.FocusControl()))
            field->setLabelName(label_, label_.Caption());
    }
    void showLook() override
    {
        qlabel_->link = label_.Link();
        QtPeer::showLook();
        qlabel_->setAutoFillBackground(label_.Color() != clDefault);
        Qt::Alignment a = Qt::AlignTop;
        switch (label_.Alignment()) {
        case TAlignment::taLeftJustify:
            a |= Qt::AlignLeft;
            break;
        case TAlignment::taRightJustify:
            a |= Qt::AlignRight;
            break;
        case TAlignment::taCenter:
            a |= Qt::AlignHCenter;
            break;
        }
        qlabel_->setAlignment(a);
        if (QtPeer* field = of(label_.FocusControl()))
            field->setLabelName(label_, label_.Caption());
    }
    void showBounds() override
    {
        if (!label_.AutoSize() || label_.Align() != TAlign::alNone) {
            QtPeer::showBounds();
            return;
        }
        // As large as its caption, measured in its own font.
        qlabel_->setGeometry(label_.Left(), label_.Top(), qlabel_->sizeHint().width(),
                             qlabel_->sizeHint().height());
    }
    bool shortcut(QWidget*) override
    {
        TWinControl* field = label_.FocusControl();
        if (TForm* f = form(); f && field)
            f->userFocus(field);
        return true;
    }
    bool mousePress(QWidget*, QMouseEvent* e) override
    {
        pressed_ = e->button() == Qt::LeftButton;
        return false;
    }
    bool mouseDoubleClick(QWidget*, QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            label_.userDblClick();
        return false;
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && watched == qlabel_) {
            auto* me = static_cast<QMouseEvent*>(e);
            const bool click = pressed_ && me->button() == Qt::LeftButton &&
                               qlabel_->rect().contains(me->position().toPoint());
            pressed_ = false;
            if (click)
                label_.userClick();
            return false;
        }
        return QtPeer::eventFilter(watched, e);
    }

private:
    TLabel& label_;
    LabelWidget* qlabel_;
    bool pressed_ = false;
};

} // namespace

std::unique_ptr<QtPeer> makeLabelPeer(TLabel& label, QWidget* parent)
{
    return std::make_unique<QtLabelPeer>(label, parent);
}
