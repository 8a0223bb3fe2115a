#include "ui/qt/QtLook.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace qlook {

namespace {

// The font configuration's reading, begun by prepareFonts. Qt reads it again on its first font
// look-up; once read, that is a look-up of the loaded configuration. Joined at the latest when
// the program ends, so the thread never outlives the library it runs in.
struct FontConfigReading {
    std::thread thread;
    ~FontConfigReading() { wait(); }
    void wait()
    {
        if (thread.joinable())
            thread.join();
    }
};
FontConfigReading fontConfigReading;

// A picture's path as the resources name it, ":/images/x.png".
QString resourcePath(const std::string& resource)
{
    QString path = QString::fromStdString(resource);
    if (!path.startsWith(':'))
        path = (path.startsWith('/') ? ":" : ":/") + path;
    return path;
}

// A picture and its twice-as-large drawing, decoded; the large one is null when there is none.
struct DecodedPicture {
    QImage normal;
    QImage large;
};

DecodedPicture decode(const QString& path)
{
    DecodedPicture d;
    d.normal = QImage(path);
    const int dot = int(path.lastIndexOf('.'));
    const QString twice = dot > 0 ? path.left(dot) + "@2x" + path.mid(dot) : path + "@2x";
    if (QFile::exists(twice))
        d.large = QImage(twice);
    return d;
}

// The pictures the first windows show, decoded by preparePictures on a thread of its own while
// Qt starts. Each is decoded once, by the thread or, when the window needs it before the thread
// came to it, by the window's own thread. Joined before Qt ends, by the guard preparePictures
// gives.
class PictureReading {
public:
    void start(const std::vector<std::string>& resources)
    {
        if (thread_.joinable())
            return;
        for (const std::string& r : resources)
            entries_.push_back({resourcePath(r), State::Waiting, {}});
        thread_ = std::thread([this] { readAll(); });
    }

    // The picture of the path if it is one of the prepared, taken from the thread's work; none
    // otherwise.
    std::optional<DecodedPicture> take(const QString& path)
    {
        std::unique_lock lock(mutex_);
        for (Entry& e : entries_) {
            if (e.path != path)
                continue;
            if (e.state == State::Waiting) {
                e.state = State::Taken;
                lock.unlock();
                return decode(path);
            }
            done_.wait(lock, [&e] { return e.state != State::Reading; });
            if (e.state != State::Read)
                return std::nullopt;
            e.state = State::Taken;
            return std::move(e.picture);
        }
        return std::nullopt;
    }

    void wait()
    {
        if (thread_.joinable())
            thread_.join();
    }

private:
    enum class State { Waiting, Reading, Read, Taken };
    struct Entry {
        QString path;
        State state;
        DecodedPicture picture;
    };

    void readAll()
    {
        for (std::size_t i = 0;; ++i) {
            QString path;
            {
                std::lock_guard lock(mutex_);
                if (i >= entries_.size())
                    return;
                if (entries_[i].state != State::Waiting)
                    continue;
                entries_[i].state = State::Reading;
                path = entries_[i].path;
            }
            DecodedPicture d = decode(path);
            {
                std::lock_guard lock(mutex_);
                entries_[i].picture = std::move(d);
                entries_[i].state = State::Read;
            }
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable done_;
    std::vector<Entry> entries_; // fixed once the thread runs
    std::thread thread_;
};
PictureReading pictureReading;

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

} // namespace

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
    // The toolbars, the menus and the windows show the same few pictures: each is decoded once
    // and shared from then on.
    static QHash<QString, QIcon> decoded;
    if (const auto known = decoded.constFind(path); known != decoded.cend())
        return *known;
    // Both as plain pictures of their pixel sizes: the icon then draws the smallest one that
    // is large enough for the screen's scale and narrows it, so 150 % comes from the large one.
    std::optional<DecodedPicture> d = pictureReading.take(path);
    if (!d)
        d = decode(path);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(d->normal));
    if (!d->large.isNull()) {
        QPixmap large = QPixmap::fromImage(d->large);
        large.setDevicePixelRatio(1.0); // its name would make it a 2x picture only
        icon.addPixmap(large);
    }
    decoded.insert(path, icon);
    return icon;
}

PreparedPictures preparePictures(const std::vector<std::string>& resources)
{
    pictureReading.start(resources);
    return {};
}

PreparedPictures::~PreparedPictures()
{
    pictureReading.wait();
}

void prepareFonts()
{
    if (!fontConfigReading.thread.joinable())
        fontConfigReading.thread = std::thread([] { FcInit(); });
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
