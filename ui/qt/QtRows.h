#pragma once
// What the list peers share: a model that reads a component's rows where they are (no copy,
// no widget per row), and a delegate that shows the component's selection and current row.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <QAbstractListModel>
#include <QFontMetrics>
#include <QIcon>
#include <QStyledItemDelegate>

#include "ui/FileCtrl.h"

class QKeyEvent;

// A name as a list draws it: what would not show as itself, or would look like another
// character, is drawn as a mark in a lighter colour, so two names never look alike. A blank at
// either end shows as "␣", a line break as "⏎", a tab as "⇥", a byte that is not UTF-8 by its value
// ("<FF>"), and another control character, a blank other than the space or an invisible
// character by its number ("<U+000D>", "<U+00A0>", "<U+200B>"). The name itself stays as it is.
struct ShownPiece {
    QString text;
    bool mark = false;
    bool operator==(const ShownPiece&) const = default;
};
std::vector<ShownPiece> shownName(std::string_view name);
// The quick look before shownName: true for a name that surely shows as it is (ASCII without
// a control character or a blank at either end).
bool showsPlain(std::string_view name);
// The pieces as they fit in width pixels of the font: all of them, or where they do not fit,
// as many characters as leave room for a "…" after them.
std::vector<ShownPiece> fittedName(std::vector<ShownPiece> pieces, const QFontMetrics& font,
                                   int width);

// Draws names with their marks, wherever a view shows a file's name.
class NameDelegate : public QStyledItemDelegate {
protected:
    // Draws the item as the style does (background, selection, picture, focus) with name for
    // its text, piece by piece: the characters in the item's text colour, the marks halfway to
    // the background; cut with a "…" unless the view lets text run past the item's edge. For a
    // name that shows as it is, draws nothing and returns false: the style draws it as any text.
    bool paintName(QPainter* p, QStyleOptionViewItem o, const QModelIndex& index,
                   std::string_view name) const;
};

class RowModel : public QAbstractListModel {
public:
    std::function<int()> count;
    std::function<QString(int)> text;
    std::function<QIcon(int)> icon; // may be empty
    std::function<QSize()> rowSize;

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The component read its rows anew.
    void resetRows();
    // Row r has new text.
    void rowChanged(int r);
    // Every row may have new text; the rows are the same.
    void allRowsChanged();
};

class RowDelegate : public NameDelegate {
public:
    explicit RowDelegate(QWidget* focusOwner) : focusOwner_(focusOwner) {}
    std::function<bool(int)> selected;
    std::function<bool(int)> current;
    std::function<int(int)> indent; // may be empty
    // The row's name as it is on disk, drawn with its marks (may be empty: the text as it is).
    std::function<std::string_view(int)> name;

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QWidget* focusOwner_;
};

// The list key a key press stands for, if any: the same keys walk every list.
std::optional<TListKey> listKey(const QKeyEvent* e);
