#include <QToolButton>
#include <QWidget>

#include "platform/Translate.h"
#include "ui/UpDown.h"
#include "ui/qt/QtPeer.h"
#include "ui/qt/QtPeerKinds.h"
#include "ui/qt/QtText.h"

namespace {

// Two arrow buttons, one above the other. A click steps the number of the attached field;
// holding an arrow down repeats it. The arrows take no focus: the field keeps it.
class QtUpDownPeer : public QtPeer {
public:
    QtUpDownPeer(TUpDown& upDown, QWidget* parent)
        : QtPeer(upDown, new QWidget(parent)), upDown_(upDown)
    {
        up_ = arrow(Qt::UpArrow, true);
        down_ = arrow(Qt::DownArrow, false);
    }

protected:
    void showBounds() override
    {
        QtPeer::showBounds();
        const int w = widget()->width();
        const int h = widget()->height();
        up_->setGeometry(0, 0, w, h / 2);
        down_->setGeometry(0, h / 2, w, h - h / 2);
    }

private:
    QToolButton* arrow(Qt::ArrowType type, bool up)
    {
        auto* b = new QToolButton(widget());
        b->setArrowType(type);
        b->setAutoRepeat(true);
        b->setAccessibleName(qtext::toQt(up ? l10n::translate("TUpDown", "Up")
                                            : l10n::translate("TUpDown", "Down")));
        watch(b);
        alsoBlock(b);
        connect(b, &QToolButton::clicked, this, [this, up] { upDown_.userStep(up); });
        return b;
    }

    TUpDown& upDown_;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace

std::unique_ptr<QtPeer> makeUpDownPeer(TUpDown& upDown, QWidget* parent)
{
    return std::make_unique<QtUpDownPeer>(upDown, parent);
}
