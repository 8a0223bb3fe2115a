#pragma once
// How the component's fonts, colours and cursors look in Qt.

#include <functional>
#include <optional>

#include <string>

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>

#include "ui/Control.h"

class QAbstractButton;

namespace qlook {

// The windows' own light colours: black text on white fields and grey faces. They do not
// follow the desktop's theme, since the layout's coloured pages and its black fonts are drawn
// for these, and a dark theme would leave black text on dark faces.
QPalette fixedPalette();
// Makes it the application's palette.
void useFixedPalette();

// A picture of the resources (":/images/x.png", or "images/x.png") with its twice-as-large
// drawing ("x@2x.png") beside it when there is one, so it is sharp on screens scaled to 150 %
// and 200 %. Our own pictures come as they were decoded when the program was built; others are
// decoded from the resources. An empty path gives no picture.
QIcon picture(const std::string& resource);

// The picture itself, at its own size; none for an empty path.
QPixmap pixmap(const std::string& resource);

// Starts loading, on a thread of its own, the image readers Qt asks about every picture it
// decodes itself (the style's own arrows, the message boxes' icons): each of them is opened
// and asked before Qt's own reader, so the first picture would wait for all of them. To be
// called once Qt has started; the guard waits for the thread when it goes, which is to be
// before the application object.
class PreparedImageReaders {
public:
    PreparedImageReaders() = default;
    PreparedImageReaders(const PreparedImageReaders&) = delete;
    PreparedImageReaders& operator=(const PreparedImageReaders&) = delete;
    ~PreparedImageReaders();
};
[[nodiscard]] PreparedImageReaders prepareImageReaders();

// Starts reading the system's font configuration on a thread of its own, to be called before
// Qt connects to the display: its files are parsed while the display and the style start, and
// the first font look-up waits only for what is left of it. first, when given, runs on that
// thread before: work Qt needs sooner (loading the display platform's library).
void prepareFonts(std::function<void()> first = {});

// Makes the window face (the layout's default font) the application's font: the menus and
// the boxes, which are windows of their own and take nothing from the window they belong to,
// read in the face of the windows.
void useWindowFace();

// The font at its pixel height. "MS Sans Serif" and other faces this system lacks fall back
// to a face of the same kind (sans-serif, serif, fixed).
QFont toQFont(const TFont& f);

// A colour of 0x00BBGGRR or a system colour, as the palette gives it; clDefault: none.
std::optional<QColor> toQColor(TColor c, const QPalette& palette);

// Gives a check box or a radio button a square or round indicator of size pixels, smaller than
// its style's, drawn by the application's style in that size with the caption right after it;
// 0 gives it the style's own indicator again. The button's style answers with those measures,
// so what asks it where the caption goes learns where it is drawn.
void setIndicatorSize(QAbstractButton& button, int size);

// Gives the widget's background role the control's colour (clDefault keeps the widget's own)
// and its text roles the font's colour.
void applyColors(QWidget& w, TColor background, TColor text, QPalette::ColorRole backgroundRole);

} // namespace qlook
