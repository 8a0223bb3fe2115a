#pragma once
// Panels, shapes, bevels and pictures: controls that give a window its look and carry no input
// of their own.

#include <string>

#include "ui/Control.h"

enum class TBevelCut { bvNone, bvLowered, bvRaised };

// A container with a raised or lowered frame and an optional caption in its middle.
class TPanel : public TCustomPanel {
public:
    explicit TPanel(TWinControl* parent);

    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut v);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut v);

private:
    TBevelCut bevelInner_ = TBevelCut::bvNone;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
};

enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// A filled figure drawn with a brush colour and outlined one pixel wide with a pen colour.
class TShape : public TControl {
public:
    explicit TShape(TWinControl* parent) : TControl(parent) {}

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType v);
    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor c);
    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor c);

private:
    TShapeType shape_ = TShapeType::stRectangle;
    TColor brushColor_ = clWhite;
    TColor penColor_ = clBlack;
};

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
enum class TBevelStyle { bsLowered, bsRaised };

// An etched box or line.
class TBevel : public TControl {
public:
    explicit TBevel(TWinControl* parent) : TControl(parent) {}

    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape v);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle v);

private:
    TBevelShape shape_ = TBevelShape::bsBox;
    TBevelStyle style_ = TBevelStyle::bsLowered;
};

// A picture kept as a resource (a Qt resource path such as ":/images/splash.png"); the peer
// loads it and draws it at its natural size at the control's top left corner.
class TImage : public TControl {
public:
    explicit TImage(TWinControl* parent) : TControl(parent) {}

    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string resourcePath);
    // On: the control takes the picture's natural size once the peer has loaded it.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);

    // The peer tells the picture's natural size when it has loaded it (0 × 0: none).
    void SetPictureSize(int width, int height);
    int PictureWidth() const { return pictureWidth_; }
    int PictureHeight() const { return pictureHeight_; }

private:
    void fitToPicture();
    std::string picture_;
    bool autoSize_ = false;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
};
