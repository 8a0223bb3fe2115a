#pragma once
// How the component's fonts, colours and cursors look in Qt.

#include <optional>

#include <QColor>
#include <QFont>
#include <QPalette>

#include "ui/Control.h"

namespace qlook {

// The font at its pixel height. "MS Sans Serif" and other faces this system lacks fall back
// to a face of the same kind (sans-serif, serif, fixed).
QFont toQFont(const TFont& f);

// A colour of 0x00BBGGRR or a system colour, as the palette gives it; clDefault: none.
std::optional<QColor> toQColor(TColor c, const QPalette& palette);

// Gives the widget's background role the control's colour (clDefault keeps the widget's own)
// and its text roles the font's colour.
void applyColors(QWidget& w, TColor background, TColor text, QPalette::ColorRole backgroundRole);

} // namespace qlook
