/*
 * Feeds a component's rows to Qt's views and paints them, with characters that would not show
 * drawn as marks. The model asks its callbacks at each request and stores no rows. On painting,
 * the delegate passes the name to paintName, which splits it with shownName, shortens it with
 * fittedName and draws the pieces; where that declines, the style draws the model's text. Both
 * ways pass through initStyleOption, where the component's selection and current row replace the
 * view's own.
 */
#include "ui/qt/QtRows.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QWidget>

#include "platform/Utf8.h"

namespace {

// Pads to at least four hexadecimal digits: 0xA0 gives "<U+00A0>", while a number above 0xFFFF
// keeps all its digits.
QString codeOf(char32_t c)
{
    return QStringLiteral("<U+%1>").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

// The mark of a character that would not show as itself; empty for one that does.
QString markOf(char32_t c)
{
    // The two a user meets most have pictures that the usual faces carry; the others are
    // told by their numbers.
    if (c == U'\n')
        return QStringLiteral("\u23CE");
    if (c == U'\t')
        return QStringLiteral("\u21E5");
    // The control characters of ASCII, DEL, and the second control block from 0x80 to 0x9F. Line
    // break and tab have been handled above.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return codeOf(c);
    // A blank inside the name shows as the gap it is; one of another kind would look the same.
    if (c != U' ' && (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format))
        return codeOf(c);
    return {};
}

} // namespace

bool showsPlain(std::string_view name)
{
    for (const char ch : name) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b >= 0x7F)
            return false;
    }
    // The test for an empty name comes first, since front and back need at least one character.
    return name.empty() || (name.front() != ' ' && name.back() != ' ');
}

std::vector<ShownPiece> shownName(std::string_view name)
{
    std::vector<ShownPiece> pieces;
    // Joins neighbours of the same kind, so the result alternates between plain text and marks. A
    // name without marks comes out as a single piece, which paintName relies on.
    const auto add = [&](const QString& text, bool mark) {
        if (text.isEmpty())
            return;
        if (!pieces.empty() && pieces.back().mark == mark)
            pieces.back().text += text;
        else
            pieces.push_back({text, mark});
    };
    // The blanks at either end of the name, which show as nothing (at the start, no more than
    // a shift of the name by a few pixels).
    const std::size_t leading = std::min(name.find_first_not_of(' '), name.size());
    // For a name of blanks only, leading is already the full size and the loop does not run, so
    // each blank is marked once. For " a " leading is 1 and trailing 2: mark, "a", mark.
    std::size_t trailing = name.size();
    while (trailing > leading && name[trailing - 1] == ' ')
        --trailing;
    for (std::size_t i = 0; i < name.size();) {
        if (i < leading || i >= trailing) {
            add(QStringLiteral("\u2423"), true);
            ++i;
            continue;
        }
        const std::size_t n = utf8::sequenceLength(name, i);
        // No valid sequence starts here: only this one byte is shown by its value, and decoding
        // starts afresh at the next, so a stray byte does not swallow the good characters after
        // it.
        if (n == 0) {
            add(QStringLiteral("<%1>")
                    .arg(uint(static_cast<unsigned char>(name[i])), 2, 16, QLatin1Char('0'))
                    .toUpper(),
                true);
            ++i;
            continue;
        }
        const char32_t c = utf8::decode(name, i, n);
        if (const QString mark = markOf(c); !mark.isEmpty())
            add(mark, true);
        else
            add(QString::fromUcs4(&c, 1), false);
        i += n;
    }
    return pieces;
}

std::vector<ShownPiece> fittedName(std::vector<ShownPiece> pieces, const QFontMetrics& font,
                                   int width)
{
    int whole = 0;
    for (const ShownPiece& piece : pieces)
        whole += font.horizontalAdvance(piece.text);
    if (whole <= width)
        return pieces;
    const QString ellipsis = QStringLiteral("\u2026");
    // Room for the ellipsis is set aside first. In a width narrower than the ellipsis this is
    // negative, no piece fits, and the ellipsis alone is returned.
    int room = width - font.horizontalAdvance(ellipsis);
    std::vector<ShownPiece> fitted;
    for (const ShownPiece& piece : pieces) {
        const int w = font.horizontalAdvance(piece.text);
        if (w <= room) {
            fitted.push_back(piece);
            room -= w;
            continue;
        }
        // Cut between characters as the eye sees them, never inside one.
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, piece.text);
        qsizetype keep = 0;
        // Measures the text from its start up to each boundary, as the width of a run need not be
        // the sum of its characters. The finder returns -1 past the end, which stops the loop.
        for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
            if (font.horizontalAdvance(piece.text.left(at)) > room)
                break;
            keep = at;
        }
        if (keep > 0)
            fitted.push_back({piece.text.left(keep), piece.mark});
        break;
    }
    // The ellipsis is not part of a mark, so after a mark it becomes a piece of its own in the
    // text's colour.
    if (!fitted.empty() && !fitted.back().mark)
        fitted.back().text += ellipsis;
    else
        fitted.push_back({ellipsis, false});
    return fitted;
}

bool NameDelegate::paintName(QPainter* p, QStyleOptionViewItem o, const QModelIndex& index,
                             std::string_view name) const
{
    if (showsPlain(name))
        return false;
    std::vector<ShownPiece> pieces = shownName(name);
    // A name beyond ASCII may still need no marks, such as one with accented letters; it is left
    // to the style too.
    if (pieces.empty() || (pieces.size() == 1 && !pieces[0].mark))
        return false;
    // This call is virtual, so a derived delegate's selection and focus reach the drawing. The
    // option is a copy, and the changes stay here.
    initStyleOption(&o, index);
    QString whole;
    for (const ShownPiece& piece : pieces)
        whole += piece.text;
    // The style must measure with the text that will be drawn, so the marked text goes in before
    // the rectangle is asked for. It is cleared again before drawControl, or the style would draw
    // the name under the pieces.
    o.text = whole;
    const QWidget* widget = o.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &o, widget);
    o.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &o, p, widget);

    const bool isSelected = o.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group = !o.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
                                       : o.state.testFlag(QStyle::State_Active)
                                           ? QPalette::Normal
                                           : QPalette::Inactive;
    const QColor ink =
        o.palette.color(group, isSelected ? QPalette::HighlightedText : QPalette::Text);
    const QColor ground = o.palette.color(group, isSelected ? QPalette::Highlight : QPalette::Base);
    const QColor faint =
        QColor::fromRgbF((ink.redF() + ground.redF()) / 2, (ink.greenF() + ground.greenF()) / 2,
                         (ink.blueF() + ground.blueF()) / 2);
    // The inset Qt's common style gives item text, so marked names line up with those the style
    // draws.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    textRect.adjust(margin, 0, -margin, 0);
    const QFontMetrics fm(o.font);
    if (o.textElideMode != Qt::ElideNone)
        pieces = fittedName(std::move(pieces), fm, textRect.width());
    p->save();
    p->setFont(o.font);
    p->setClipRect(textRect);
    // Centres the line in the rectangle: with a height of 20, a font height of 16 and an ascent of
    // 12, the baseline lies 2 + 12 = 14 below the top.
    const int baseline = textRect.top() + (textRect.height() - fm.height()) / 2 + fm.ascent();
    int x = textRect.left();
    for (const ShownPiece& piece : pieces) {
        p->setPen(piece.mark ? faint : ink);
        p->drawText(QPoint(x, baseline), piece.text);
        x += fm.horizontalAdvance(piece.text);
    }
    p->restore();
    return true;
}

int RowModel::rowCount(const QModelIndex& parent) const
{
    // A row has no children, so a valid parent has none. Without a count callback the model is
    // empty.
    return parent.isValid() || !count ? 0 : count();
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount({}))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    // The same text serves the screen reader's row, which takes its name from this role. The text
    // callback must be set whenever count can be above zero.
    case Qt::AccessibleTextRole:
        return text(index.row());
    case Qt::DecorationRole:
        return icon ? QVariant(icon(index.row())) : QVariant();
    case Qt::SizeHintRole:
        return rowSize ? QVariant(rowSize()) : QVariant();
    default:
        return {};
    }
}

void RowModel::resetRows()
{
    // Nothing stands between the two calls because the component's rows have already changed; the
    // pair makes the views drop their old indexes and read again.
    beginResetModel();
    endResetModel();
}

void RowModel::rowChanged(int r)
{
    const QModelIndex i = index(r);
    emit dataChanged(i, i);
}

void RowModel::allRowsChanged()
{
    const int rows = rowCount(QModelIndex());
    // An empty list has no last row to name. Unlike a reset, this keeps the view's current index
    // and scroll position.
    if (rows > 0)
        emit dataChanged(index(0), index(rows - 1));
}

void RowDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const
{
    QStyleOptionViewItem o = option;
    // Only the left edge moves: a row 200 wide with an indent of 12 becomes 188 wide. The dotted
    // frame below follows the same rectangle.
    if (indent)
        o.rect.setLeft(o.rect.left() + indent(index.row()));
    if (!name || !paintName(p, o, index, name(index.row())))
        QStyledItemDelegate::paint(p, o, index);
    // The current row of the list that has the focus wears a dotted frame in its text's
    // colour, which shows on a selected row as on any other (the style's own mark may not).
    const int row = index.row();
    if (!current || !current(row) || !focusOwner_->hasFocus())
        return;
    const bool isSelected = selected && selected(row);
    p->save();
    QPen pen(o.palette.color(isSelected ? QPalette::HighlightedText : QPalette::Text));
    pen.setStyle(Qt::DotLine);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, so the last
    // column and row are taken off to stay inside the item.
    p->drawRect(o.rect.adjusted(0, 0, -1, -1));
    p->restore();
}

void RowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const int row = index.row();
    // Set after the base call, and cleared when the callback is missing or says no, so the view's
    // own idea of the selection does not show.
    option->state.setFlag(QStyle::State_Selected, selected && selected(row));
    option->state.setFlag(QStyle::State_HasFocus,
                          current && current(row) && focusOwner_->hasFocus());
}

// Modifiers are not looked at: Shift with Down gives Down as well. For other keys the empty result
// leaves the key to the caller.
std::optional<TListKey> listKey(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Up:
        return TListKey::Up;
    case Qt::Key_Down:
        return TListKey::Down;
    case Qt::Key_Home:
        return TListKey::Home;
    case Qt::Key_End:
        return TListKey::End;
    case Qt::Key_PageUp:
        return TListKey::PageUp;
    case Qt::Key_PageDown:
        return TListKey::PageDown;
    default:
        return std::nullopt;
    }
}
