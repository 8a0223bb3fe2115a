#include <functional>
#include <utility>

#include <QKeyEvent>
#include <QLineEdit>

#include "ui/StdCtrls.h"
#include "ui/qt/QtPeer.h"
#include "ui/qt/QtPeerKinds.h"
#include "ui/qt/QtText.h"

namespace {

bool isPrintable(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

// The widget drops its selection when it loses the focus, and may keep only a caret when it
// gets the focus back, while the field still holds what was selected. So on every way in (Tab,
// a click, the program's focus move, the window coming back) the widget shows the field's
// selection again: what it shows selected is what typing replaces.
class LineWidget : public QLineEdit {
public:
    LineWidget(QWidget* parent, std::function<void()> gotFocus)
        : QLineEdit(parent), gotFocus_(std::move(gotFocus))
    {
    }

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        gotFocus_();
    }

private:
    std::function<void()> gotFocus_;
};

// A one-line edit field, plain or masked. Typed characters, Backspace and Enter go to the
// component, which keeps text, caret and selection as bytes; the widget shows them. What the
// widget edits by itself (paste, cut, undo, an input method) comes back as userEdit, with
// every character outside the edited stretch kept as the component's bytes, and caret moves
// come back as userSetSelection.
class QtEditPeer : public QtPeer {
public:
    QtEditPeer(TCustomEdit& edit, QWidget* parent)
        : QtPeer(edit, new LineWidget(parent, [this] { changed(Aspect::Selection, -1); })),
          edit_(edit), line_(static_cast<QLineEdit*>(widget()))
    {
        line_->setContextMenuPolicy(Qt::DefaultContextMenu);
        connect(line_, &QLineEdit::textEdited, this, [this](const QString& t) { edited(t); });
        connect(line_, &QLineEdit::cursorPositionChanged, this, [this] { caretMoved(); });
        connect(line_, &QLineEdit::selectionChanged, this, [this] { caretMoved(); });
    }

protected:
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }

    void showLook() override
    {
        QtPeer::showLook();
        switch (edit_.Alignment()) {
        case TAlignment::taLeftJustify:
            line_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            break;
        case TAlignment::taRightJustify:
            line_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            break;
        case TAlignment::taCenter:
            line_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            break;
        }
    }
    void showText() override
    {
        shown_ = qtext::toQt(edit_.Text());
        if (line_->text() != shown_)
            line_->setText(shown_);
        showSelection();
    }
    void showSelection() override
    {
        const std::string& t = edit_.Text();
        const int start = qtext::qtPos(t, edit_.SelStart());
        const int end = qtext::qtPos(t, edit_.SelStart() + edit_.SelLength());
        if (end > start)
            line_->setSelection(start, end - start);
        else
            line_->setCursorPosition(start);
    }

    bool keyPress(QWidget* target, QKeyEvent* e) override
    {
        const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        switch (e->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (plain)
                edit_.userArrow(e->key() == Qt::Key_Up);
            return true;
        case Qt::Key_Backspace:
            if (plain)
                edit_.userType("\b");
            return true;
        case Qt::Key_Delete:
            if (plain && !(e->modifiers() & Qt::ShiftModifier)) {
                edit_.userDelete();
                return true;
            }
            return false; // Shift+Delete cuts: the widget does it
        default:
            break;
        }
        // The field keeps what undoing brings back; the widget's own history is not the field's.
        if (e->matches(QKeySequence::Undo)) {
            edit_.userUndo();
            return true;
        }
        if (e->matches(QKeySequence::Redo))
            return true;
        if (plain && isPrintable(e->text())) {
            edit_.userType(qtext::fromQt(e->text()));
            return true;
        }
        return QtPeer::keyPress(target, e);
    }

private:
    void edited(const QString& now)
    {
        const std::string text = qtext::mergeEdit(edit_.Text(), shown_, now);
        shown_ = now;
        const auto [start, length] = widgetSelection(text);
        edit_.userEdit(text, start, length);
    }

    void caretMoved()
    {
        // Losing the focus deselects the widget, not the field; and while an edit is under
        // way the widget's text is ahead of the component's.
        if (showingState() || !line_->hasFocus() || line_->text() != shown_)
            return;
        const auto [start, length] = widgetSelection(edit_.Text());
        if (start != edit_.SelStart() || length != edit_.SelLength())
            edit_.userSetSelection(start, length);
    }

    // The widget's selection as byte offsets into text, which the widget shows.
    std::pair<int, int> widgetSelection(const std::string& text) const
    {
        int from = line_->cursorPosition();
        int to = from;
        if (line_->hasSelectedText()) {
            from = line_->selectionStart();
            to = from + int(line_->selectedText().size());
        }
        const int start = qtext::bytePos(text, from);
        return {start, qtext::bytePos(text, to) - start};
    }

    TCustomEdit& edit_;
    QLineEdit* line_;
    QString shown_; // what the widget shows of the component's text
};

} // namespace

std::unique_ptr<QtPeer> makeEditPeer(TCustomEdit& edit, QWidget* parent)
{
    return std::make_unique<QtEditPeer>(edit, parent);
}
