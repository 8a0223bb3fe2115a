// The folder list and the file list: row views over models that read the components' rows.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include "ui/FileCtrl.h"
#include "ui/qt/QtPeer.h"
#include "ui/qt/QtPeerKinds.h"
#include "ui/qt/QtPictures.h"
#include "ui/qt/QtRowReader.h"
#include "ui/qt/QtRows.h"
#include "ui/qt/QtRowsView.h"
#include "ui/qt/QtText.h"

namespace {

bool has(const QInputEvent* e, Qt::KeyboardModifier m)
{
    return (e->modifiers() & m) != 0;
}

// A printable character typed without Ctrl or Alt, which a list searches its entries for.
std::optional<std::string> typedChar(const QKeyEvent* e)
{
    if (has(e, Qt::ControlModifier) || has(e, Qt::AltModifier))
        return std::nullopt;
    const QString t = e->text();
    if (t.isEmpty() || t.size() > 2 || t[0].unicode() <= 0x20 || t[0].unicode() == 0x7F)
        return std::nullopt;
    return qtext::fromQt(t);
}

// A name as the rows draw it, marks and all.
QString shownText(const std::string& name)
{
    if (showsPlain(name))
        return qtext::toQt(name);
    QString text;
    for (const ShownPiece& piece : shownName(name))
        text += piece.text;
    return text;
}

class QtRowsPeer;

// Whether a screen reader listens: only then do the lists keep their rows for it, which costs
// a walk over every entry at each selection change. When one comes, every list shows its rows.
class ReaderWatch : public QAccessible::ActivationObserver {
public:
    static ReaderWatch& instance()
    {
        static ReaderWatch* watch = [] {
            auto* w = new ReaderWatch;
            QAccessible::installActivationObserver(w);
            return w;
        }();
        return *watch;
    }
    bool listening() const { return active_ || QAccessible::isActive(); }
    void accessibilityActiveChanged(bool active) override;
    std::vector<QtRowsPeer*> lists;

private:
    bool active_ = false;
};

// What both lists share: the view, its model and delegate, and the row under the mouse.
class QtRowsPeer : public QtPeer {
public:
    QtRowsPeer(TControl& control, QWidget* parent)
        : QtPeer(control, new QtRowsView(parent)), view_(static_cast<QtRowsView*>(widget()))
    {
        // Before anything the view does can make a reader ask for it.
        qrows::readAsRows(view_);
        model_ = new RowModel;
        model_->setParent(view_);
        delegate_ = new RowDelegate(view_);
        delegate_->setParent(view_);
        view_->setModel(model_);
        view_->setItemDelegate(delegate_);
        // The component keeps the selection; the view only draws it.
        view_->setSelectionMode(QAbstractItemView::NoSelection);
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view_->setTextElideMode(Qt::ElideNone);
        view_->setDragEnabled(false);
        // The component places the rows; a current row set for assistive tools moves nothing.
        view_->setAutoScroll(false);
        watch(view_->viewport());
        ReaderWatch::instance().lists.push_back(this);
    }
    ~QtRowsPeer() override
    {
        auto& lists = ReaderWatch::instance().lists;
        lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
    }

    static bool readersListening() { return ReaderWatch::instance().listening(); }

protected:
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    void showSelection() override
    {
        showRowsToAssistiveTools();
        view_->viewport()->update();
    }
    void showItemIndex() override
    {
        showRowsToAssistiveTools();
        view_->viewport()->update();
    }

    // Screen readers read the current row and the selected rows from the view's selection
    // model, so it holds the component's, in runs of selected rows: after a click and Down a
    // reader names the file now current.
    void showRowsToAssistiveTools()
    {
        if (!readersListening())
            return;
        const int n = model_->rowCount({});
        QItemSelection rows;
        int start = -1;
        for (int i = 0; i <= n; ++i) {
            const bool on = i < n && delegate_->selected(i);
            if (on && start < 0)
                start = i;
            if (!on && start >= 0) {
                rows.select(model_->index(start), model_->index(i - 1));
                start = -1;
            }
        }
        QItemSelectionModel* model = view_->selectionModel();
        if (model->selection() != rows)
            model->select(rows, QItemSelectionModel::ClearAndSelect);
        const int current = currentEntry();
        const QModelIndex index =
            current >= 0 && current < n ? model_->index(current) : QModelIndex();
        if (view_->currentIndex() != index || !index.isValid())
            view_->setCurrentIndex(index);
    }
    // The component's current entry (its ItemIndex).
    virtual int currentEntry() const = 0;
    // A left press on a row goes to the list; one below the last row only moves the focus.
    virtual void rowPressed(int row, const QMouseEvent* e) = 0;
    bool mousePress(QWidget*, QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return false;
        const int row = rowAt(e);
        if (row < 0)
            focusByMouse();
        else
            rowPressed(row, e);
        return true;
    }
    // A printable character goes to the list's type-ahead; other keys to the peer base.
    virtual void typeChar(const std::string& ch, unsigned long at) = 0;
    bool keyPress(QWidget* target, QKeyEvent* e) override
    {
        if (const auto ch = typedChar(e)) {
            typeChar(*ch, e->timestamp());
            return true;
        }
        return QtPeer::keyPress(target, e);
    }

    friend class ReaderWatch;

    // The row at a point of the viewport; -1 below the last one.
    int rowAt(const QMouseEvent* e) const { return view_->indexAt(e->position().toPoint()).row(); }

    QtRowsView* view_;
    RowModel* model_;
    RowDelegate* delegate_;
};

// Watching from the program's start: a reader may come before the first list.
[[maybe_unused]] const ReaderWatch& readerWatch = ReaderWatch::instance();

void ReaderWatch::accessibilityActiveChanged(bool active)
{
    active_ = active;
    if (listening())
        for (QtRowsPeer* list : lists)
            list->showRowsToAssistiveTools();
}

// The path from "/" to the current folder and its subfolders, indented by level, each with a
// folder picture. A click moves the highlight; a double-click or Enter opens the folder.
class QtFolderListPeer : public QtRowsPeer {
public:
    QtFolderListPeer(TDirectoryListBox& list, QWidget* parent)
        : QtRowsPeer(list, parent), list_(list)
    {
        model_->count = [this] { return list_.Count(); };
        model_->text = [this](int i) { return qtext::toQt(list_.Item(i)); };
        model_->icon = [this](int i) { return qpictures::folder(i <= currentRow()); };
        model_->rowSize = [this] {
            return QSize(
                std::max({list_.HorizontalExtent(), deepestRow_, view_->viewport()->width()}),
                rowHeight);
        };
        delegate_->selected = [this](int i) { return i == list_.ItemIndex(); };
        delegate_->current = [this](int i) { return i == list_.ItemIndex(); };
        delegate_->indent = [this](int i) { return list_.ItemIndent(i); };
        delegate_->name = [this](int i) { return std::string_view(list_.Item(i)); };
        // The count handler measures the entries in the list's own font.
        list_.Measurer = [this](const std::string& text) {
            return QFontMetrics(view_->font()).horizontalAdvance(qtext::toQt(text));
        };
    }
    ~QtFolderListPeer() override { list_.Measurer = nullptr; }

protected:
    int currentEntry() const override { return list_.ItemIndex(); }
    void showItems() override
    {
        deepestRow_ = 0;
        const QFontMetrics fm(view_->font());
        for (int i = 0; i < list_.Count(); ++i)
            deepestRow_ = std::max(deepestRow_, list_.ItemIndent(i) + pictureRoom +
                                                    fm.horizontalAdvance(shownText(list_.Item(i))));
        model_->resetRows();
        showItemIndex();
    }
    void showItemIndex() override
    {
        QtRowsPeer::showItemIndex();
        keepHighlightInSight();
        // A path wider than the list brings its horizontal scroll bar once the view has laid
        // out its rows anew, after this; the bar takes the bottom row's room, so the highlight
        // is brought into sight again then.
        QTimer::singleShot(0, this, [this, view = QPointer<QtRowsView>(view_)] {
            if (view)
                keepHighlightInSight();
        });
    }
    void keepHighlightInSight()
    {
        const int i = list_.ItemIndex();
        if (i < 0 || i >= list_.Count())
            return;
        view_->scrollTo(model_->index(i));
        showAcross(list_.ItemIndent(i));
    }
    // A folder deep down a long path is indented past the list's width: the list scrolls
    // sideways to the highlighted folder's picture and the start of its name, so it never
    // shows a blank stretch of indent where the current folder is.
    void showAcross(int indent)
    {
        QScrollBar* bar = view_->horizontalScrollBar();
        const int width = view_->viewport()->width();
        const int left = std::max(0, indent - TDirectoryListBox::IndentStep);
        if (indent < bar->value() || indent + pictureRoom > bar->value() + width)
            bar->setValue(left);
    }
    // The horizontal extent.
    void showState() override { view_->doItemsLayout(); }

    void rowPressed(int row, const QMouseEvent*) override
    {
        pressedRow_ = row;
        list_.userHighlight(row);
    }
    bool mousePress(QWidget* target, QMouseEvent* e) override
    {
        pressedRow_ = -1;
        return QtRowsPeer::mousePress(target, e);
    }
    bool mouseDoubleClick(QWidget*, QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return false;
        // The double-click opens the folder its first click pressed: that click may have
        // scrolled a row cut by the bottom edge into sight, moving the next row under the mouse.
        const int row = pressedRow_ >= 0 ? pressedRow_ : rowAt(e);
        pressedRow_ = -1;
        if (row >= 0 && row < list_.Count())
            list_.userOpen(row);
        return true;
    }
    bool keyPress(QWidget* target, QKeyEvent* e) override
    {
        if (const auto key = listKey(e)) {
            list_.userKeyNav(*key);
            return true;
        }
        return QtRowsPeer::keyPress(target, e);
    }
    void typeChar(const std::string& ch, unsigned long at) override { list_.userTypeChar(ch, at); }

private:
    static constexpr int rowHeight = TDirectoryListBox::RowHeight;
    // The picture beside a name and the gaps around it, as the count handler allows for it.
    static constexpr int pictureRoom = 38;
    // The width the widest row needs with its indent: deep in a long path the indents alone
    // can be wider than the extent the count handler measures from the names.
    int deepestRow_ = 0;
    // The row the last press fell on, which a double-click that follows it opens.
    int pressedRow_ = -1;

    // The current folder: the last entry of the path down to it.
    int currentRow() const
    {
        for (int i = 0; i < list_.Count(); ++i)
            if (list_.ItemIsCurrent(i))
                return i;
        return -1;
    }

    TDirectoryListBox& list_;
};

// The files of the folder. The model reads the component's entries directly, so a reading
// costs one reset however many entries there are, and only the rows in sight are drawn.
class QtFileListPeer : public QtRowsPeer {
public:
    QtFileListPeer(TFileListBox& list, QWidget* parent) : QtRowsPeer(list, parent), list_(list)
    {
        model_->count = [this] { return list_.Count(); };
        model_->text = [this](int i) { return qtext::toQt(list_.Item(i)); };
        model_->rowSize = [this] { return QSize(1, list_.ItemHeight()); };
        // The list and the view count the same rows, so the list's moves keep the current
        // entry wholly in sight.
        list_.RowsInView = [this] { return view_->rowsInSight(); };
        delegate_->selected = [this](int i) { return list_.Selected(i); };
        delegate_->current = [this](int i) { return i == list_.FocusIndex(); };
        delegate_->name = [this](int i) { return list_.ItemView(i); };
        // The user's scrolling moves the component's top row.
        // (The scroll bars keep their signals: the view scrolls by them.)
        connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
            if (!showingState())
                list_.SetTopIndex(v);
        });
    }

    ~QtFileListPeer() override
    {
        list_.RowsInView = nullptr;
        list_.MeasureItemHeight = nullptr;
    }

protected:
    void showLook() override
    {
        QtRowsPeer::showLook();
        // Rows are the font's line spacing, room for what hangs below the line (an underscore,
        // a "g") included, so no name is cut at the bottom; the list learns that height. A list
        // that has no rows yet, and whose height nothing asked for, measures it when first
        // asked, in the font it has then: its start draws no row.
        if (rowHeight_ == 0 && list_.Count() == 0) {
            list_.MeasureItemHeight = [this] { return rowHeight_ = lineSpacing(); };
            return;
        }
        const int line = lineSpacing();
        if (rowHeight_ != line) {
            rowHeight_ = line;
            list_.SetItemHeight(line);
            model_->resetRows();
            showState();
        }
    }
    int currentEntry() const override { return list_.ItemIndex(); }
    void showItems() override
    {
        model_->resetRows();
        showRowsToAssistiveTools();
        showState();
    }
    void showItem(int i) override
    {
        if (i < 0)
            model_->allRowsChanged();
        else if (i < list_.Count())
            model_->rowChanged(i);
    }
    // The top row and the selection mode.
    void showState() override
    {
        qrows::sayMultiSelect(view_, list_.MultiSelect());
        view_->verticalScrollBar()->setValue(list_.TopIndex());
        view_->viewport()->update();
    }

    void rowPressed(int row, const QMouseEvent* e) override
    {
        list_.userSelect(row, has(e, Qt::ShiftModifier), has(e, Qt::ControlModifier));
    }
    bool mouseDoubleClick(QWidget*, QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return false;
        list_.userDoubleClick(rowAt(e), has(e, Qt::ShiftModifier), has(e, Qt::ControlModifier));
        return true;
    }
    bool keyPress(QWidget* target, QKeyEvent* e) override
    {
        std::optional<TListKey> key = listKey(e);
        // Space (with Ctrl too) turns the current entry over; Space alone reaches OnKeyPress
        // as a typed character first.
        if (e->key() == Qt::Key_Space && !has(e, Qt::AltModifier)) {
            if (!has(e, Qt::ControlModifier) && !list_.userKey(' '))
                return true;
            key = TListKey::Space;
        }
        if (key) {
            list_.userKeyNav(*key, has(e, Qt::ShiftModifier), has(e, Qt::ControlModifier));
            return true;
        }
        if (e->matches(QKeySequence::SelectAll)) {
            list_.userSelectAll();
            return true;
        }
        return QtRowsPeer::keyPress(target, e);
    }
    void typeChar(const std::string& ch, unsigned long at) override { list_.userTypeChar(ch, at); }

private:
    TFileListBox& list_;
    int rowHeight_ = 0;

    int lineSpacing() const { return QFontMetrics(view_->font()).lineSpacing(); }
};

} // namespace

std::unique_ptr<QtPeer> makeFolderListPeer(TDirectoryListBox& list, QWidget* parent)
{
    return std::make_unique<QtFolderListPeer>(list, parent);
}

std::unique_ptr<QtPeer> makeFileListPeer(TFileListBox& list, QWidget* parent)
{
    return std::make_unique<QtFileListPeer>(list, parent);
}
