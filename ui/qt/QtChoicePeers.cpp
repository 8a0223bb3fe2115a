// The drive box and the filter box: drop-down lists whose choice goes to userSelect.

#include <functional>
#include <optional>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include "ui/FileCtrl.h"
#include "ui/qt/QtPeer.h"
#include "ui/qt/QtPeerKinds.h"
#include "ui/qt/QtPictures.h"
#include "ui/qt/QtText.h"

namespace {

// What a screen reader hears of a drop-down list: a combo box named by its purpose ("Drive",
// "Filter"), whose value is the entry chosen, with its list of entries as its one child. (Qt's
// own reading on Linux names the box by its entry, "All files (*.*) combo box".)
//
// The value is also its text, read-only, since the desktop's accessibility bus carries no other
// text value of a box; and the chosen entry is the selected one of its list.
class ChoiceReader : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChoiceReader(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The chosen entry as a text nothing can edit or select.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return value().mid(start, end - start); }
    int characterCount() const override { return int(value().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    QString text(QAccessible::Text t) const override
    {
        auto* box = static_cast<QComboBox*>(widget());
        switch (t) {
        case QAccessible::Name:
            return box->accessibleName().isEmpty() ? box->currentText() : box->accessibleName();
        case QAccessible::Value:
            return box->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    int childCount() const override { return list() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? list() : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child == list() ? 0 : -1;
    }
    QStringList actionNames() const override { return {showMenuAction(), setFocusAction()}; }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            static_cast<QComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QString value() const { return static_cast<QComboBox*>(widget())->currentText(); }
    QAccessibleInterface* list() const
    {
        QAbstractItemView* view = static_cast<QComboBox*>(widget())->view();
        return view ? QAccessible::queryAccessibleInterface(view) : nullptr;
    }
};

const char* const choiceProperty = "quorvixChoice";

QAccessibleInterface* choiceReader(const QString&, QObject* o)
{
    auto* box = qobject_cast<QComboBox*>(o);
    return box && box->property(choiceProperty).toBool() ? new ChoiceReader(box) : nullptr;
}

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
        std::function<void(TListKey)> keyNav;
        // Whether picking the entry already chosen is a choice too (a drive is read again).
        bool againToo = false;
    };

    QtChoicePeer(TControl& control, QWidget* parent, Source source)
        : QtPeer(control, new QComboBox(parent)), combo_(static_cast<QComboBox*>(widget())),
          source_(std::move(source))
    {
        connect(combo_, &QComboBox::activated, this, [this](int i) { chosen(i); });
        combo_->setProperty(choiceProperty, true);
        static const bool readerInstalled = [] {
            QAccessible::installFactory(choiceReader);
            return true;
        }();
        (void)readerInstalled;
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
    void showItemIndex() override
    {
        combo_->setCurrentIndex(source_.current());
        // The list a reader looks into holds the chosen entry as its selected one.
        if (QItemSelectionModel* chosen = combo_->view()->selectionModel())
            chosen->setCurrentIndex(combo_->model()->index(combo_->currentIndex(), 0),
                                    QItemSelectionModel::ClearAndSelect);
    }

    bool keyPress(QWidget* target, QKeyEvent* e) override
    {
        // Alt+arrows and F4 open the list: the widget's; the other arrows and paging keys
        // choose in the closed box: the control's.
        const bool alt = (e->modifiers() & Qt::AltModifier) != 0;
        if (e->key() == Qt::Key_F4 || (alt && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)))
            return false;
        std::optional<TListKey> key;
        switch (e->key()) {
        case Qt::Key_Up:
            key = TListKey::Up;
            break;
        case Qt::Key_Down:
            key = TListKey::Down;
            break;
        case Qt::Key_PageUp:
            key = TListKey::PageUp;
            break;
        case Qt::Key_PageDown:
            key = TListKey::PageDown;
            break;
        case Qt::Key_Home:
            key = TListKey::Home;
            break;
        case Qt::Key_End:
            key = TListKey::End;
            break;
        default:
            return QtPeer::keyPress(target, e);
        }
        source_.keyNav(*key);
        changed(Aspect::ItemIndex, -1);
        return true;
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
    s.keyNav = [&box](TListKey k) { box.userKeyNav(k); };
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
    s.keyNav = [&box](TListKey k) { box.userKeyNav(k); };
    return std::make_unique<QtChoicePeer>(box, parent, std::move(s));
}
