#include <algorithm>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QPushButton>
#include <QStyle>

#include "ui/StdCtrls.h"
#include "ui/qt/QtLook.h"
#include "ui/qt/QtPeer.h"
#include "ui/qt/QtPeerKinds.h"
#include "ui/qt/QtText.h"

namespace {

// The whole rectangle of a check box takes the click, not only its square and caption.
class CheckBoxWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A push button or a bit button. The press moves the focus; the click (release on the button)
// goes to userClick, whose own focus move then finds the focus in place. An "&" mnemonic
// presses the button without moving the focus.
class QtButtonPeer : public QtPeer {
public:
    QtButtonPeer(TButton& button, QWidget* parent)
        : QtPeer(button, new QPushButton(parent)), button_(button),
          push_(static_cast<QPushButton*>(widget()))
    {
        push_->setAutoDefault(false);
        connect(push_, &QPushButton::clicked, this, [this] { button_.userClick(); });
    }

protected:
    void showText() override { push_->setText(qtext::toQt(button_.Caption())); }
    void showLook() override
    {
        QtPeer::showLook();
        push_->setDefault(button_.Default());
    }
    bool shortcut(QWidget*) override
    {
        if (button_.IsEnabledChain() && button_.IsShowing())
            button_.Click();
        return true;
    }

private:
    TButton& button_;
    QPushButton* push_;
};

// A check box. Qt toggles its widget on a click before it tells; the component decides and
// the widget then shows the component's state again.
class QtCheckBoxPeer : public QtPeer {
public:
    QtCheckBoxPeer(TCheckBox& box, QWidget* parent)
        : QtPeer(box, new CheckBoxWidget(parent)), box_(box),
          check_(static_cast<QCheckBox*>(widget()))
    {
        connect(check_, &QCheckBox::clicked, this, [this] { userClicked(); });
    }

protected:
    void showText() override
    {
        // As narrow as its square, the box shows the square alone.
        const int square = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
        const bool boxOnly = box_.Width() <= square + 4;
        check_->setText(boxOnly ? QString() : qtext::toQt(box_.Caption()));
    }
    void showBounds() override
    {
        QtPeer::showBounds();
        showSquare();
        showText();
    }
    void showLook() override
    {
        QtPeer::showLook();
        // A box lies on a coloured shape of its page, not in it: it paints the colour itself.
        check_->setAutoFillBackground(box_.Color() != clDefault);
        showSquare();
    }
    // A box narrower than the style's square gets a smaller square, so it shows whole. The
    // small square is filled with the box's colour, as its background.
    void showSquare()
    {
        const int square = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
        const bool small = box_.Width() < square + 1;
        qlook::setIndicatorSize(*check_, small ? std::max(6, box_.Width() - 1) : 0);
        const std::optional<QColor> color =
            small ? qlook::toQColor(box_.Color(), check_->palette()) : std::nullopt;
        QPalette p = check_->palette();
        const QPalette inherited = QApplication::palette(check_);
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button})
            p.setColor(role, color ? *color : inherited.color(role));
        if (color || filledSquare_)
            check_->setPalette(p);
        filledSquare_ = color.has_value();
    }
    void showState() override
    {
        // A grayed state comes only from the program; a click never makes one.
        check_->setTristate(box_.State() == TCheckBoxState::cbGrayed);
        switch (box_.State()) {
        case TCheckBoxState::cbUnchecked:
            check_->setCheckState(Qt::Unchecked);
            break;
        case TCheckBoxState::cbChecked:
            check_->setCheckState(Qt::Checked);
            break;
        case TCheckBoxState::cbGrayed:
            check_->setCheckState(Qt::PartiallyChecked);
            break;
        }
    }
    bool shortcut(QWidget*) override
    {
        userClicked();
        return true;
    }

private:
    void userClicked()
    {
        box_.userClick();
        changed(Aspect::State, -1);
    }

    TCheckBox& box_;
    QCheckBox* check_;
    bool filledSquare_ = false; // the square has the box's colour
};

} // namespace

std::unique_ptr<QtPeer> makeButtonPeer(TButton& button, QWidget* parent)
{
    return std::make_unique<QtButtonPeer>(button, parent);
}

std::unique_ptr<QtPeer> makeCheckBoxPeer(TCheckBox& box, QWidget* parent)
{
    return std::make_unique<QtCheckBoxPeer>(box, parent);
}
