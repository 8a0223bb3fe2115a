#include "ui/qt/QtLook.h"

#include <algorithm>
#include <thread>

#include <fontconfig/fontconfig.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCommonStyle>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include "platform/Threads.h"
#include "resources/Pictures.h"

namespace qlook {

namespace {

// The font configuration's reading, begun by prepareFonts. Qt reads it again on its first font
// look-up; once read, that is a look-up of the loaded configuration.
threads::JoinedThread fontConfigReading;

// The image readers' loading, begun by prepareImageReaders.
std::thread imageReaderLoading;

// A picture's path as the resources name it, ":/images/x.png".
QString resourcePath(const std::string& resource)
{
    QString path = QString::fromStdString(resource);
    if (!path.startsWith(':'))
        path = (path.startsWith('/') ? ":" : ":/") + path;
    return path;
}

// A picture as it was decoded when the program was built; a null image when it is not one of
// ours.
QImage builtInPicture(const QString& path)
{
    for (const resources::Picture& p : resources::pictures())
        if (path == QLatin1String(p.path))
            return QImage(reinterpret_cast<const uchar*>(p.pixels), p.width, p.height, p.width * 4,
                          p.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    return {};
}

// A picture of ours, or else decoded from the file or resource the path names.
QImage pictureAt(const QString& path)
{
    QImage image = builtInPicture(path);
    return image.isNull() ? QImage(path) : image;
}

QFont::StyleHint styleHintFor(const QString& name)
{
    const QString n = name.toLower();
    if (n.contains("times") || (n.contains("serif") && !n.contains("sans")))
        return QFont::Serif;
    if (n.contains("courier") || n.contains("mono") || n.contains("fixed"))
        return QFont::TypeWriter;
    return QFont::SansSerif;
}

// Words of the window face at its 11 pixels and the widths it sets them in: the layout gives
// its labels these boxes.
struct SampleWord {
    const char* text;
    int width;
};
constexpr SampleWord windowFaceSample[] = {
    {"Prefix", 26},     {"Keep", 24},    {"Original", 37}, {"Suffix", 26},
    {"Start Seq.", 48}, {"Number", 37},  {"Length", 33},   {"Seq. Number", 61},
    {"Mask", 26},       {"Version", 35}, {"E-Mail:", 35},  {"WWW: ", 33},
};
constexpr int samplePixels = 11;

bool sampleFits(const QFont& font)
{
    const QFontMetrics fm(font);
    for (const SampleWord& w : windowFaceSample)
        if (fm.horizontalAdvance(QString::fromLatin1(w.text)) > w.width)
            return false;
    return true;
}

// The first of the families this system has, by their own names (an alias the font
// configuration gives one of them for another does not count); empty when it has none. A font
// asked for by that one name is found at once: a name that is missing, or names after it, have
// the font database look for fallbacks of each face, a sort of every font of the system.
QString firstInstalled(const QStringList& wanted)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : wanted)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return {};
}

QFont standInFace()
{
    static const QString family = [] {
        const QString f = firstInstalled({"Liberation Sans", "Arial"});
        return f.isEmpty() ? QApplication::font().family() : f;
    }();
    QFont font;
    font.setFamily(family);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The face that stands in for the layout's serif face, resolved once; empty when the system
// has none of them.
const QString& serifFace()
{
    static const QString family =
        firstInstalled({"Times New Roman", "Liberation Serif", "DejaVu Serif"});
    return family;
}

// The stand-in face is wider than the window face, so it is narrowed (stretched below 100 %)
// until it sets every sample word within the window face's width: then every caption fits
// the box the layout gives it. Measured once, on the face this system really has.
int standInStretch()
{
    static const int stretch = [] {
        QFont font = standInFace();
        font.setPixelSize(samplePixels);
        const QFontMetrics fm(font);
        double ratio = 1.0;
        for (const SampleWord& w : windowFaceSample)
            ratio = std::min(ratio,
                             double(w.width) / fm.horizontalAdvance(QString::fromLatin1(w.text)));
        int s = std::clamp(int(ratio * 100), 50, 100);
        // Each letter's width is rounded to whole pixels: narrow on until the words fit.
        for (font.setStretch(s); s > 50 && !sampleFits(font); font.setStretch(s))
            s -= 2;
        return s;
    }();
    return stretch;
}

// The indicator's size a button was given, 0 for the style's own.
constexpr char indicatorSizeProperty[] = "quorvixIndicatorSize";
// The palette's roles and the font's parts set on such a button itself, before it had one.
constexpr char ownPaletteRolesProperty[] = "quorvixOwnPaletteRoles";
constexpr char ownFontPartsProperty[] = "quorvixOwnFontParts";

int indicatorSizeOf(const QWidget* w)
{
    return w ? w->property(indicatorSizeProperty).toInt() : 0;
}

// The application's style for buttons with an indicator of their own size. Every question goes
// to that style as it is asked; only the indicator's measures, its place and the caption's
// after it are answered here, and such a button is drawn from them with that style's parts.
class IndicatorSizeStyle : public QCommonStyle {
public:
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                       const QWidget* w) const override
    {
        app()->drawPrimitive(pe, opt, p, w);
    }
    void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p,
                     const QWidget* w) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(opt);
        const bool radio = ce == CE_RadioButton;
        if (!button || (ce != CE_CheckBox && !radio) || indicatorSizeOf(w) <= 0)
            return app()->drawControl(ce, opt, p, w);
        QStyleOptionButton part = *button;
        part.rect = subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, opt, w);
        app()->drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, p, w);
        part.rect = subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, opt, w);
        app()->drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, p, w);
        if (button->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*button);
            focus.rect =
                subElementRect(radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, opt, w);
            app()->drawPrimitive(PE_FrameFocusRect, &focus, p, w);
        }
    }
    QRect subElementRect(SubElement se, const QStyleOption* opt, const QWidget* w) const override
    {
        const int size = indicatorSizeOf(w);
        const bool radio = se == SE_RadioButtonIndicator || se == SE_RadioButtonContents;
        switch (size > 0 ? se : SE_CustomBase) {
        case SE_CheckBoxIndicator:
        case SE_RadioButtonIndicator:
            return alignedRect(opt->direction, Qt::AlignLeft | Qt::AlignVCenter, QSize(size, size),
                               opt->rect);
        case SE_CheckBoxContents:
        case SE_RadioButtonContents: {
            const int spacing = app()->pixelMetric(
                radio ? PM_RadioButtonLabelSpacing : PM_CheckBoxLabelSpacing, nullptr, w);
            const QRect& r = opt->rect;
            return visualRect(
                opt->direction, r,
                QRect(r.x() + size + spacing, r.y(), r.width() - size - spacing, r.height()));
        }
        case SE_CheckBoxFocusRect:
        case SE_CheckBoxClickRect:
            // Around the caption, or the square alone, placed by these measures.
            return QCommonStyle::subElementRect(se, opt, w);
        case SE_RadioButtonFocusRect:
        case SE_RadioButtonClickRect:
            // The whole item, as Qt frames an item whose indicator a style sheet sizes.
            return opt->rect;
        default:
            return app()->subElementRect(se, opt, w);
        }
    }
    int pixelMetric(PixelMetric pm, const QStyleOption* opt, const QWidget* w) const override
    {
        const int size = indicatorSizeOf(w);
        if (size > 0 && (pm == PM_IndicatorWidth || pm == PM_IndicatorHeight ||
                         pm == PM_ExclusiveIndicatorWidth || pm == PM_ExclusiveIndicatorHeight))
            return size;
        return app()->pixelMetric(pm, opt, w);
    }

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override
    {
        app()->drawComplexControl(cc, opt, p, w);
    }
    SubControl hitTestComplexControl(ComplexControl cc, const QStyleOptionComplex* opt,
                                     const QPoint& pos, const QWidget* w) const override
    {
        return app()->hitTestComplexControl(cc, opt, pos, w);
    }
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override
    {
        return app()->subControlRect(cc, opt, sc, w);
    }
    QSize sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& contents,
                           const QWidget* w) const override
    {
        return app()->sizeFromContents(ct, opt, contents, w);
    }
    int styleHint(StyleHint sh, const QStyleOption* opt, const QWidget* w,
                  QStyleHintReturn* ret) const override
    {
        return app()->styleHint(sh, opt, w, ret);
    }
    QPixmap standardPixmap(StandardPixmap sp, const QStyleOption* opt,
                           const QWidget* w) const override
    {
        return app()->standardPixmap(sp, opt, w);
    }
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* opt, const QWidget* w) const override
    {
        return app()->standardIcon(sp, opt, w);
    }
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* opt) const override
    {
        return app()->generatedIconPixmap(mode, pixmap, opt);
    }
    int layoutSpacing(QSizePolicy::ControlType c1, QSizePolicy::ControlType c2, Qt::Orientation o,
                      const QStyleOption* opt, const QWidget* w) const override
    {
        return app()->layoutSpacing(c1, c2, o, opt, w);
    }
    QRect itemTextRect(const QFontMetrics& fm, const QRect& r, int flags, bool enabled,
                       const QString& text) const override
    {
        return app()->itemTextRect(fm, r, flags, enabled, text);
    }
    QRect itemPixmapRect(const QRect& r, int flags, const QPixmap& pixmap) const override
    {
        return app()->itemPixmapRect(r, flags, pixmap);
    }
    void drawItemText(QPainter* p, const QRect& r, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override
    {
        app()->drawItemText(p, r, flags, pal, enabled, text, role);
    }
    void drawItemPixmap(QPainter* p, const QRect& r, int flags,
                        const QPixmap& pixmap) const override
    {
        app()->drawItemPixmap(p, r, flags, pixmap);
    }
    QPalette standardPalette() const override { return app()->standardPalette(); }
    void polish(QWidget* w) override { app()->polish(w); }
    void unpolish(QWidget* w) override { app()->unpolish(w); }
    void polish(QApplication* a) override { app()->polish(a); }
    void unpolish(QApplication* a) override { app()->unpolish(a); }
    void polish(QPalette& pal) override { app()->polish(pal); }

private:
    static QStyle* app() { return QApplication::style(); }
};

} // namespace

void setIndicatorSize(QAbstractButton& button, int size)
{
    size = std::max(0, size);
    const int was = indicatorSizeOf(&button);
    if (was == size)
        return;
    // Such a button looks as it did with the style sheet this replaces, which cost a style of
    // its own, parsed and matched against the button's every drawing: it takes the
    // application's colours and face for its kind, with only those set on itself over them,
    // not its parent's.
    QPalette palette = button.palette();
    QFont font = button.font();
    if (was == 0) {
        button.setProperty(ownPaletteRolesProperty, QVariant::fromValue(palette.resolveMask()));
        button.setProperty(ownFontPartsProperty, QVariant::fromValue(font.resolveMask()));
        palette = palette.resolve(QApplication::palette(&button));
        palette.setResolveMask(~QPalette::ResolveMask(0));
        font = font.resolve(QApplication::font(&button));
        font.setResolveMask(QFont::AllPropertiesResolved);
    } else if (size == 0) {
        palette.setResolveMask(
            button.property(ownPaletteRolesProperty).value<QPalette::ResolveMask>());
        font.setResolveMask(button.property(ownFontPartsProperty).toUInt());
    }
    static IndicatorSizeStyle style;
    button.setProperty(indicatorSizeProperty, size > 0 ? QVariant(size) : QVariant());
    button.setStyle(size > 0 ? &style : nullptr);
    if (was == 0 || size == 0) {
        button.setPalette(palette);
        button.setFont(font);
    }
    button.update();
}

QPalette fixedPalette()
{
    const QColor face(239, 239, 239);
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor greyed(190, 190, 190);
    QPalette p;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = g == QPalette::Disabled;
        p.setColor(g, QPalette::Window, face);
        p.setColor(g, QPalette::WindowText, off ? greyed : black);
        p.setColor(g, QPalette::Base, off ? face : white);
        p.setColor(g, QPalette::AlternateBase, QColor(247, 247, 247));
        p.setColor(g, QPalette::Text, off ? greyed : black);
        p.setColor(g, QPalette::PlaceholderText, QColor(128, 128, 128));
        p.setColor(g, QPalette::Button, face);
        p.setColor(g, QPalette::ButtonText, off ? greyed : black);
        p.setColor(g, QPalette::BrightText, white);
        p.setColor(g, QPalette::Light, white);
        p.setColor(g, QPalette::Midlight, QColor(202, 202, 202));
        p.setColor(g, QPalette::Mid, QColor(184, 184, 184));
        p.setColor(g, QPalette::Dark, QColor(159, 159, 159));
        p.setColor(g, QPalette::Shadow, QColor(118, 118, 118));
        p.setColor(g, QPalette::Highlight, off ? QColor(145, 145, 145) : QColor(48, 140, 198));
        p.setColor(g, QPalette::HighlightedText, white);
        p.setColor(g, QPalette::ToolTipBase, QColor(255, 255, 220));
        p.setColor(g, QPalette::ToolTipText, black);
        p.setColor(g, QPalette::Link, QColor(0, 0, 255));
        p.setColor(g, QPalette::LinkVisited, QColor(255, 0, 255));
    }
    return p;
}

void useFixedPalette()
{
    QApplication::setPalette(fixedPalette());
}

QIcon picture(const std::string& resource)
{
    if (resource.empty())
        return {};
    const QString path = resourcePath(resource);
    // The toolbars, the menus and the windows show the same few pictures: each is made once
    // and shared from then on.
    static QHash<QString, QIcon> made;
    if (const auto known = made.constFind(path); known != made.cend())
        return *known;
    // Both as plain pictures of their pixel sizes: the icon then draws the smallest one that
    // is large enough for the screen's scale and narrows it, so 150 % comes from the large one.
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(pictureAt(path)));
    const int dot = int(path.lastIndexOf('.'));
    const QString twice = dot > 0 ? path.left(dot) + "@2x" + path.mid(dot) : path + "@2x";
    if (const QImage large = pictureAt(twice); !large.isNull()) {
        QPixmap pixmap = QPixmap::fromImage(large);
        pixmap.setDevicePixelRatio(1.0); // its name would make it a 2x picture only
        icon.addPixmap(pixmap);
    }
    made.insert(path, icon);
    return icon;
}

QPixmap pixmap(const std::string& resource)
{
    return resource.empty() ? QPixmap() : QPixmap::fromImage(pictureAt(resourcePath(resource)));
}

PreparedImageReaders prepareImageReaders()
{
    if (!imageReaderLoading.joinable())
        imageReaderLoading = threads::StartBeside([] {
            // Asking whether a picture can be read opens every reader Qt has.
            QImageReader reader(QStringLiteral(":/images/quorvix.png"));
            reader.canRead();
        });
    return {};
}

PreparedImageReaders::~PreparedImageReaders()
{
    if (imageReaderLoading.joinable())
        imageReaderLoading.join();
}

void prepareFonts(std::function<void()> first)
{
    if (!fontConfigReading.thread.joinable())
        fontConfigReading.thread = threads::StartBeside([first = std::move(first)] {
            if (first)
                first();
            FcInit();
        });
}

QFont toQFont(const TFont& f)
{
    fontConfigReading.wait();
    const QString name = QString::fromStdString(f.Name);
    QFont font;
    // The bitmap face of the window classes is not found here: a sans-serif face stands in for
    // it at the same pixel size, narrowed to its widths.
    const bool standIn = name.compare("MS Sans Serif", Qt::CaseInsensitive) == 0 || name.isEmpty();
    if (standIn) {
        font = standInFace();
        font.setStretch(standInStretch());
    } else if (name.compare("Times New Roman", Qt::CaseInsensitive) == 0)
        font.setFamilies(serifFace().isEmpty()
                             ? QStringList{name, "Liberation Serif", "DejaVu Serif"}
                             : QStringList{serifFace()});
    else
        font.setFamily(name);
    if (!standIn) {
        font.setStyleHint(styleHintFor(name));
        // Not the narrowing of the application's font, which is the stand-in face.
        font.setStretch(QFont::Unstretched);
    }
    font.setPixelSize(std::max(1, f.Height));
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    font.setUnderline(f.Underline);
    return font;
}

void useWindowFace()
{
    QApplication::setFont(toQFont(TFont{}));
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
            for (QPalette::ColorRole r :
                 {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                p.setColor(g, r, *fg);
    }
    w.setPalette(p);
}

} // namespace qlook
