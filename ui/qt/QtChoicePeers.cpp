// The drive box and the filter box: drop-down lists whose choice goes to userSelect.

#include <functional>

#include <QComboBox>
#include <QKeyEvent>

#include "ui/FileCtrl.h"
#include "ui/qt/QtPeer.h"
#include "ui/qt/QtPeerKinds.h"
#include "ui/qt/QtPictures.h"
#include "ui/qt/QtText.h"

namespace {

// A drop-down list of the component's entries. The user's choice of another entry (mouse or
// arrow keys) goes to select; the widget then shows the component's entry again.
class QtChoicePeer : public QtPeer {
public:
    struct Source {
        std::function<int()> count;
        std::function<std::string(int)> item;
        std::function<QIcon(int)> icon; // may be empty
        std::function<int()> current;
        std::function<void(int)> select;
        // Whether picking the entry already chosen is a choice too (a drive is read again).
        bool againToo = false;
    };

    QtChoicePeer(TControl& control, QWidget* parent, Source source)
        : QtPeer(control, new QComboBox(parent)), combo_(static_cast<QComboBox*>(widget())),
          source_(std::move(source))
    {
        connect(combo_, &QComboBox::activated, this, [this](int i) { chosen(i); });
    }

protected:
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    void showItems() override
    {
        combo_->clear();
        for (int i = 0; i < source_.count(); ++i) {
            const QString text = qtext::toQt(source_.item(i));
            if (source_.icon)
                combo_->addItem(source_.icon(i), text);
            else
                combo_->addItem(text);
        }
        showItemIndex();
    }
    void showItemIndex() override { combo_->setCurrentIndex(source_.current()); }

    bool keyPress(QWidget* target, QKeyEvent* e) override
    {
        // Arrows and paging keys choose in the widget; the rest is the control's.
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_F4:
            return false;
        default:
            return QtPeer::keyPress(target, e);
        }
    }

private:
    void chosen(int i)
    {
        if (i != source_.current() || source_.againToo)
            source_.select(i);
        changed(Aspect::ItemIndex, -1);
    }

    QComboBox* combo_;
    Source source_;
};

} // namespace

std::unique_ptr<QtPeer> makeDrivePeer(TDriveComboBox& box, QWidget* parent)
{
    QtChoicePeer::Source s;
    s.count = [&box] { return box.Count(); };
    s.item = [&box](int i) { return box.Item(i); };
    s.icon = [&box](int i) { return qpictures::drive(box.Drives()[std::size_t(i)].Kind); };
    s.current = [&box] { return box.Drive(); };
    s.select = [&box](int i) { box.userSelect(i); };
    s.againToo = true;
    return std::make_unique<QtChoicePeer>(box, parent, std::move(s));
}

std::unique_ptr<QtPeer> makeFilterPeer(TFilterComboBox& box, QWidget* parent)
{
    QtChoicePeer::Source s;
    s.count = [&box] { return box.Count(); };
    s.item = [&box](int i) { return box.Item(i); };
    s.current = [&box] { return box.ItemIndex(); };
    s.select = [&box](int i) { box.userSelect(i); };
    return std::make_unique<QtChoicePeer>(box, parent, std::move(s));
}
