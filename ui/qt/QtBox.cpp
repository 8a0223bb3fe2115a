#include "ui/qt/QtBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <utility>
#include <vector>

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

} // namespace

TBoxButton showMessageBox(const TBoxRequest& box, QWidget* owner)
{
    QMessageBox mb(owner);
    mb.setIcon(boxIcon(box.icon));
    mb.setWindowTitle(qtext::toQt(box.title));
    // The system's texts end their lines the Windows way; a box shows one line break for it.
    mb.setText(qtext::toQt(box.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    mb.setTextFormat(Qt::PlainText);
    mb.setWindowModality(Qt::ApplicationModal);
    std::vector<std::pair<QAbstractButton*, TBoxButton>> buttons;
    for (TBoxButton b : box.buttons) {
        QPushButton* qb = mb.addButton(standardButton(b));
        if (!qb)
            continue;
        buttons.emplace_back(qb, b);
        if (b == box.defaultButton)
            mb.setDefaultButton(qb);
        if (b == box.escapeButton)
            mb.setEscapeButton(qb);
    }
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
