#include "ui/qt/QtLook.h"

#include <QApplication>
#include <QString>
#include <QWidget>

namespace qlook {

namespace {

QFont::StyleHint styleHintFor(const QString& name)
{
    const QString n = name.toLower();
    if (n.contains("times") || (n.contains("serif") && !n.contains("sans")))
        return QFont::Serif;
    if (n.contains("courier") || n.contains("mono") || n.contains("fixed"))
        return QFont::TypeWriter;
    return QFont::SansSerif;
}

} // namespace

QFont toQFont(const TFont& f)
{
    const QString name = QString::fromStdString(f.Name);
    QFont font;
    // The bitmap face of the window classes is not found here: a sans-serif face of about its
    // widths stands in for it at the same pixel size, else the system's sans-serif.
    if (name.compare("MS Sans Serif", Qt::CaseInsensitive) == 0 || name.isEmpty())
        font.setFamilies({"Liberation Sans", "Arial", QApplication::font().family()});
    else if (name.compare("Times New Roman", Qt::CaseInsensitive) == 0)
        font.setFamilies({name, "Liberation Serif", "DejaVu Serif"});
    else
        font.setFamily(name);
    font.setStyleHint(styleHintFor(name));
    font.setPixelSize(std::max(1, f.Height));
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    font.setUnderline(f.Underline);
    return font;
}

std::optional<QColor> toQColor(TColor c, const QPalette& palette)
{
    if (c == clDefault)
        return std::nullopt;
    if (IsSystemColor(c)) {
        switch (c) {
        case clWindow:
            return palette.color(QPalette::Base);
        case clWindowText:
            return palette.color(QPalette::Text);
        case clBtnFace:
            return palette.color(QPalette::Button);
        case clBtnText:
            return palette.color(QPalette::ButtonText);
        default:
            return std::nullopt;
        }
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void applyColors(QWidget& w, TColor background, TColor text, QPalette::ColorRole backgroundRole)
{
    const QPalette base = QApplication::palette(&w);
    QPalette p = w.palette();
    if (auto bg = toQColor(background, base)) {
        p.setColor(backgroundRole, *bg);
        if (backgroundRole != QPalette::Window)
            p.setColor(QPalette::Window, *bg);
        w.setAutoFillBackground(true);
    }
    // Disabled controls keep the style's greyed text.
    if (auto fg = toQColor(text, base)) {
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                p.setColor(g, r, *fg);
    }
    w.setPalette(p);
}

} // namespace qlook
