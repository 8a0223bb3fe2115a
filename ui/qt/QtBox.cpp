#include "ui/qt/QtBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStringList>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Translate.h"
#include "ui/qt/QtText.h"

namespace {

QMessageBox::StandardButton standardButton(TBoxButton b)
{
    switch (b) {
    case TBoxButton::Ok:
        return QMessageBox::Ok;
    case TBoxButton::Cancel:
        return QMessageBox::Cancel;
    case TBoxButton::Yes:
        return QMessageBox::Yes;
    case TBoxButton::No:
        return QMessageBox::No;
    case TBoxButton::None:
        break;
    }
    return QMessageBox::NoButton;
}

// The button's caption in the loaded language; in English, Qt's own.
QString buttonText(TBoxButton b)
{
    switch (b) {
    case TBoxButton::Ok:
        return qtext::toQt(l10n::translate("QtBox", "OK"));
    case TBoxButton::Cancel:
        return qtext::toQt(l10n::translate("QtBox", "Cancel"));
    case TBoxButton::Yes:
        return qtext::toQt(l10n::translate("QtBox", "&Yes"));
    case TBoxButton::No:
        return qtext::toQt(l10n::translate("QtBox", "&No"));
    case TBoxButton::None:
        break;
    }
    return {};
}

QMessageBox::Icon boxIcon(TBoxIcon icon)
{
    switch (icon) {
    case TBoxIcon::Information:
        return QMessageBox::Information;
    case TBoxIcon::Question:
        return QMessageBox::Question;
    case TBoxIcon::Warning:
        return QMessageBox::Warning;
    case TBoxIcon::Error:
        return QMessageBox::Critical;
    case TBoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The widest a line of a box's text grows before the box wraps it.
constexpr int lineWidth = 360;

// A box wraps its text between words. A long file name has no place to wrap, so it is broken
// where it reaches the line's width instead of running out past the box's edge.
QString breakLongWords(const QString& text, const QFontMetrics& fm)
{
    QStringList lines = text.split('\n');
    for (QString& line : lines) {
        QStringList words = line.split(' ');
        for (QString& word : words) {
            if (fm.horizontalAdvance(word) <= lineWidth)
                continue;
            QString broken, piece;
            QTextBoundaryFinder chars(QTextBoundaryFinder::Grapheme, word);
            int from = 0;
            for (int to = chars.toNextBoundary(); to > 0; to = chars.toNextBoundary()) {
                const QString ch = word.mid(from, to - from);
                from = to;
                if (!piece.isEmpty() && fm.horizontalAdvance(piece + ch) > lineWidth) {
                    broken += piece + '\n';
                    piece.clear();
                }
                piece += ch;
            }
            word = broken + piece;
        }
        line = words.join(' ');
    }
    return lines.join('\n');
}

} // namespace

int boxTitleRoom(const QString& title, const QWidget& box)
{
    // The window manager draws the title in a face of its own, mostly a bold one of about the
    // window's size, between the box's icon and its buttons (minimize, maximize, close).
    QFont face = QApplication::font("QMdiSubWindowTitleBar");
    face.setBold(true);
    const int bar = std::max(box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box),
                             QFontMetrics(face).height());
    return QFontMetrics(face).horizontalAdvance(title) + 4 * (bar + 6) + 24;
}

TBoxButton showMessageBox(const TBoxRequest& box, QWidget* owner)
{
    QMessageBox mb(owner);
    mb.setIcon(boxIcon(box.icon));
    mb.setWindowTitle(qtext::toQt(box.title));
    // The system's texts end their lines the Windows way; a box shows one line break for it.
    const QString text =
        qtext::toQt(box.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    mb.setText(breakLongWords(text, QFontMetrics(mb.font())));
    mb.setTextFormat(Qt::PlainText);
    mb.setWindowModality(Qt::ApplicationModal);
    std::vector<std::pair<QAbstractButton*, TBoxButton>> buttons;
    for (TBoxButton b : box.buttons) {
        QPushButton* qb = mb.addButton(standardButton(b));
        if (!qb)
            continue;
        if (!l10n::language().empty())
            qb->setText(buttonText(b));
        buttons.emplace_back(qb, b);
        if (b == box.defaultButton)
            mb.setDefaultButton(qb);
        if (b == box.escapeButton)
            mb.setEscapeButton(qb);
    }
    // A short text makes a narrow box, which would cut its title down to "..."; the box is
    // at least as wide as its whole title.
    if (auto* grid = qobject_cast<QGridLayout*>(mb.layout()))
        grid->addItem(new QSpacerItem(boxTitleRoom(mb.windowTitle(), mb), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    mb.exec();
    // The window that had the input gets it back, with the focus where it was.
    if (owner && owner->isVisible())
        owner->activateWindow();
    for (const auto& [qb, b] : buttons)
        if (mb.clickedButton() == qb)
            return b;
    // Closed without a button: the close button stands for the escape button.
    return box.escapeButton;
}
