// Panels, shapes, bevels and pictures: drawn by the peer, they take no input of their own.

#include <algorithm>

#include <QIcon>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "ui/ExtCtrls.h"
#include "ui/qt/QtLook.h"
#include "ui/qt/QtPeer.h"
#include "ui/qt/QtPeerKinds.h"
#include "ui/qt/QtText.h"

namespace {

// Draws one bevel ring inside r: raised is light at the top and left, dark at the bottom and
// right; lowered the other way round.
void drawBevel(QPainter& p, QRect r, TBevelCut cut, int width, const QPalette& pal)
{
    // With no bevel nothing is painted and the caller's rectangle stays as it was, because r is a
    // copy; callers inset their own rectangle for whatever they draw further in.
    if (cut == TBevelCut::bvNone)
        return;
    const QColor light = pal.color(QPalette::Light);
    const QColor dark = pal.color(QPalette::Dark);
    // Any cut that gets this far and is not raised is drawn as lowered.
    const QColor& topLeft = cut == TBevelCut::bvRaised ? light : dark;
    const QColor& bottomRight = cut == TBevelCut::bvRaised ? dark : light;
    // Each pass draws a ring one pixel thick and then steps inwards, so a width of 2 gives two
    // nested rings in the same colours.
    for (int i = 0; i < width; ++i) {
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        // Drawn after the top and left lines, so the bottom left and top right corner pixels,
        // which both pairs touch, take this colour.
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
}

// Keeps no copy of the panel's state: bevels and caption are read at each paint, so a change shows
// only after the widget is asked to repaint. The panel must outlive the widget.
class PanelWidget : public QWidget {
public:
    PanelWidget(TPanel& panel, QWidget* parent) : QWidget(parent), panel_(panel)
    {
        setAutoFillBackground(true); // a panel hides what lies behind it
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QRect r = rect();
        constexpr int w = 1; // each bevel one pixel wide
        drawBevel(p, r, panel_.BevelOuter(), w, palette());
        // The inner bevel moves in only when an outer one was drawn; alone, it stands at the
        // widget's edge.
        if (panel_.BevelOuter() != TBevelCut::bvNone)
            r.adjust(w, w, -w, -w);
        drawBevel(p, r, panel_.BevelInner(), w, palette());
        const QString caption = qtext::toQt(qtext::stripMnemonic(panel_.Caption()));
        if (!caption.isEmpty()) {
            p.setPen(palette().color(QPalette::WindowText));
            // Centred in the whole widget rather than inside the bevels, so switching a bevel on
            // or off does not shift the caption.
            p.drawText(rect(), Qt::AlignCenter, caption);
        }
    }

private:
    TPanel& panel_;
};

class ShapeWidget : public QWidget {
public:
    ShapeWidget(TShape& shape, QWidget* parent) : QWidget(parent), shape_(shape) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QPalette pal = palette();
        constexpr int pw = 1; // the outline one pixel wide
        // When a colour does not resolve, the outline falls back to black and the fill to white.
        // The miter join keeps the corners of rectangles sharp.
        p.setPen(QPen(qlook::toQColor(shape_.PenColor(), pal).value_or(Qt::black), pw,
                      Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(qlook::toQColor(shape_.BrushColor(), pal).value_or(Qt::white));
        // The pen stands inside the control's rectangle.
        QRectF r = QRectF(rect()).adjusted(pw / 2.0, pw / 2.0, -pw / 2.0, -pw / 2.0);
        const TShapeType type = shape_.Shape();
        const bool square = type == TShapeType::stSquare || type == TShapeType::stRoundSquare ||
                            type == TShapeType::stCircle;
        if (square) {
            // The square kinds take the shorter side and stay centred. A widget of 101 by 41 gives
            // an r of 100 by 40 at (0.5, 0.5); side is 40, and the square starts at (30.5, 0.5).
            const double side = std::min(r.width(), r.height());
            r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        }
        switch (type) {
        case TShapeType::stRectangle:
        case TShapeType::stSquare:
            p.drawRect(r);
            break;
        case TShapeType::stRoundRect:
        case TShapeType::stRoundSquare: {
            // A quarter of the shorter side: an r of 100 by 40 gets corners of radius 10.
            const double radius = std::min(r.width(), r.height()) / 4;
            p.drawRoundedRect(r, radius, radius);
            break;
        }
        case TShapeType::stEllipse:
        case TShapeType::stCircle:
            p.drawEllipse(r);
            break;
        }
    }

private:
    TShape& shape_;
};

class BevelWidget : public QWidget {
public:
    BevelWidget(TBevel& bevel, QWidget* parent) : QWidget(parent), bevel_(bevel) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const bool raised = bevel_.Style() == TBevelStyle::bsRaised;
        // first colours the upper or left line of an etched pair and second the other, so swapping
        // them turns a raised look into a lowered one.
        const QColor first = palette().color(raised ? QPalette::Light : QPalette::Dark);
        const QColor second = palette().color(raised ? QPalette::Dark : QPalette::Light);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        // An etched line is two lines of one pixel each, the second one below or right of
        // the first.
        auto line = [&](QPoint a, QPoint b, QPoint offset) {
            p.setPen(first);
            p.drawLine(a, b);
            p.setPen(second);
            p.drawLine(a + offset, b + offset);
        };
        switch (bevel_.Shape()) {
        case TBevelShape::bsTopLine:
            line(r.topLeft(), r.topRight(), {0, 1});
            break;
        case TBevelShape::bsBottomLine:
            line(r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1), {0, 1});
            break;
        case TBevelShape::bsLeftLine:
            line(r.topLeft(), r.bottomLeft(), {1, 0});
            break;
        case TBevelShape::bsRightLine:
            line(r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0), {1, 0});
            break;
        case TBevelShape::bsBox:
            // Takes the full rect() instead of r, since drawBevel draws its lines on the
            // rectangle's own edge pixels.
            drawBevel(p, rect(), raised ? TBevelCut::bvRaised : TBevelCut::bvLowered, 1, palette());
            break;
        case TBevelShape::bsFrame:
            p.setPen(first);
            // drawRect with a one pixel pen covers one pixel more than the rectangle's width and
            // height. In a widget of 100 by 50 this frame spans x 0 to 98 and y 0 to 48, and the
            // second spans 1 to 99 and 1 to 49, painting over the first where they cross.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(second);
            p.drawRect(r.adjusted(1, 1, 0, 0));
            break;
        }
    }

private:
    TBevel& bevel_;
};

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(QWidget* parent) : QWidget(parent) {}
    QPixmap picture;
    QIcon drawings; // the picture and its drawing twice as large

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A picture that is missing draws nothing.
        if (picture.isNull())
            return;
        // At its natural size, at the control's top left corner. On a screen scaled to 150 % or
        // 200 % it comes from the large drawing narrowed smoothly, not from the small one
        // blown up into blocks.
        QPainter p(this);
        const qreal scale =
            p.paintEngine()->paintDevice()->devicePixelRatioF(); // the screen or image drawn on
        if (scale > 1.0 && drawings.availableSizes().size() > 1) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(QRect(QPoint(0, 0), picture.size()),
                         drawings.pixmap(picture.size(), scale));
            return;
        }
        p.drawPixmap(QPoint(0, 0), picture);
    }
};

// Serves any widget that paints itself from its component. Bevel styles and shape kinds are not
// widget properties, so Qt cannot notice when they change; the explicit update() after the common
// look is what brings them to the screen.
class QtFigurePeer : public QtPeer {
public:
    using QtPeer::QtPeer;

protected:
    void showLook() override
    {
        QtPeer::showLook();
        widget()->update();
    }
};

class QtImagePeer : public QtFigurePeer {
public:
    QtImagePeer(TImage& image, QWidget* parent)
        : QtFigurePeer(image, new ImageWidget(parent)), image_(image)
    {
    }

protected:
    void showLook() override
    {
        auto* w = static_cast<ImageWidget*>(widget());
        if (image_.Picture() != loaded_) {
            loaded_ = image_.Picture();
            w->picture = qlook::pixmap(loaded_);
            w->drawings = qlook::picture(loaded_);
        }
        QtFigurePeer::showLook();
        // The component sizes itself to the picture once it knows its size.
        const int pw = w->picture.width();
        const int ph = w->picture.height();
        if (pw != image_.PictureWidth() || ph != image_.PictureHeight())
            image_.SetPictureSize(pw, ph);
    }

private:
    TImage& image_;
    // Name of the picture the widget's pixmap was last fetched for; empty at first, matching the
    // widget's null pixmap.
    std::string loaded_;
};

} // namespace

std::unique_ptr<QtPeer> makePanelPeer(TPanel& panel, QWidget* parent)
{
    // Panels, shapes and bevels share one peer class, as their differences lie wholly in the
    // widget's painting.
    return std::make_unique<QtFigurePeer>(panel, new PanelWidget(panel, parent));
}

std::unique_ptr<QtPeer> makeShapePeer(TShape& shape, QWidget* parent)
{
    return std::make_unique<QtFigurePeer>(shape, new ShapeWidget(shape, parent));
}

std::unique_ptr<QtPeer> makeBevelPeer(TBevel& bevel, QWidget* parent)
{
    return std::make_unique<QtFigurePeer>(bevel, new BevelWidget(bevel, parent));
}

std::unique_ptr<QtPeer> makeImagePeer(TImage& image, QWidget* parent)
{
    // Pictures need their own peer, which loads the pixmap and reports its size back to the
    // component.
    return std::make_unique<QtImagePeer>(image, parent);
}
