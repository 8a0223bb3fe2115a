/*
 * Shows a label component in a QLabel and turns mouse input on it into the component's click and
 * double-click. Caption, look and bounds flow from the component to the widget, while the mouse
 * handlers and the mnemonic call back into the component or its form. A click spans two handlers:
 * the press is noted in one, and the event filter completes it on release.
 */
#include <QLabel>
#include <QMouseEvent>

#include "ui/Forms.h"
#include "ui/StdCtrls.h"
#include "ui/qt/QtPeer.h"
#include "ui/qt/QtPeerKinds.h"
#include "ui/qt/QtText.h"

namespace {

// A caption. It takes no focus; a click (press and release on it) runs its OnClick, so a link
// label opens its link.
class QtLabelPeer : public QtPeer {
public:
    QtLabelPeer(TLabel& label, QWidget* parent)
        : QtPeer(label, new QLabel(parent)), label_(label), qlabel_(static_cast<QLabel*>(widget()))
    {
        qlabel_->setTextFormat(Qt::PlainText);
    }

protected:
    void showText() override
    {
        // A label that titles a field shows its "&" mnemonic, which moves the focus there;
        // any other shows its caption plain.
        QtPeer* field = of(label_.FocusControl());
        // QLabel treats "&" as a mnemonic only while it has a buddy and otherwise draws it, hence
        // the stripped caption when the focus control has no peer.
        qlabel_->setBuddy(field ? field->widget() : nullptr);
        qlabel_->setText(field ? qtext::toQt(label_.Caption())
                               : qtext::toQt(qtext::stripMnemonic(label_.Caption())));
        // An auto-sized label takes its size from the text just set, so this must follow setText.
        showBounds();
        if (QtPeer* field = of(label_.FocusControl()))
            field->setLabelName(label_, label_.Caption());
    }
    void showLook() override
    {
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
        // An aligned label keeps the component's bounds even when AutoSize is on.
        if (!label_.AutoSize() || label_.Align() != TAlign::alNone) {
            QtPeer::showBounds();
            return;
        }
        // As large as its caption, measured in its own font.
        qlabel_->setGeometry(label_.Left(), label_.Top(), qlabel_->sizeHint().width(),
                             qlabel_->sizeHint().height());
    }
    // The mnemonic counts as handled even when there is no form or field to move the focus to.
    bool shortcut(QWidget*) override
    {
        TWinControl* field = label_.FocusControl();
        if (TForm* f = form(); f && field)
            f->userFocus(field);
        return true;
    }
    bool mousePress(QWidget*, QMouseEvent* e) override
    {
        // Pressing any other button clears an earlier left press, so its release makes no click.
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
            // Qt sends the release to the pressed widget even when the mouse has left it, so the
            // position is checked: dragging off the label cancels the click.
            const bool click = pressed_ && me->button() == Qt::LeftButton &&
                               qlabel_->rect().contains(me->position().toPoint());
            // Cleared before the handler runs, which may start a nested event loop.
            pressed_ = false;
            if (click)
                label_.userClick();
            return false;
        }
        return QtPeer::eventFilter(watched, e);
    }

private:
    TLabel& label_;
    QLabel* qlabel_;
    bool pressed_ = false;
};

} // namespace

std::unique_ptr<QtPeer> makeLabelPeer(TLabel& label, QWidget* parent)
{
    return std::make_unique<QtLabelPeer>(label, parent);
}
