/*
 * Setters store a look and report Aspect::All to changed, mostly only when storeNew returns true;
 * the image's size setters instead meet in fitToPicture, so AutoSize and the picture's size may
 * arrive in either order.
 */
#include "ui/ExtCtrls.h"

#include <utility>

// ---- TPanel

TPanel::TPanel(TWinControl* parent) : TCustomPanel(parent)
{
    SetAlignment(TAlignment::taCenter);
}

void TPanel::SetBevelInner(TBevelCut v)
{
    if (storeNew(bevelInner_, v))
        changed(Aspect::All);
}

void TPanel::SetBevelOuter(TBevelCut v)
{
    if (storeNew(bevelOuter_, v))
        changed(Aspect::All);
}

// ---- TShape

void TShape::SetShape(TShapeType v)
{
    if (storeNew(shape_, v))
        changed(Aspect::All);
}

void TShape::SetBrushColor(TColor c)
{
    if (storeNew(brushColor_, c))
        changed(Aspect::All);
}

void TShape::SetPenColor(TColor c)
{
    if (storeNew(penColor_, c))
        changed(Aspect::All);
}

// ---- TBevel

void TBevel::SetShape(TBevelShape v)
{
    if (storeNew(shape_, v))
        changed(Aspect::All);
}

void TBevel::SetStyle(TBevelStyle v)
{
    if (storeNew(style_, v))
        changed(Aspect::All);
}

// ---- TImage

void TImage::SetPicture(std::string resourcePath)
{
    picture_ = std::move(resourcePath);
    // Forgets the old picture's size, even for an unchanged path, so AutoSize cannot fit to it
    // before SetPictureSize is called again.
    pictureWidth_ = pictureHeight_ = 0;
    changed(Aspect::All);
}

void TImage::SetAutoSize(bool v)
{
    autoSize_ = v;
    fitToPicture();
}

void TImage::SetPictureSize(int width, int height)
{
    pictureWidth_ = width;
    pictureHeight_ = height;
    fitToPicture();
}

void TImage::fitToPicture()
{
    // With AutoSize on, 320 × 200 resizes the control in place; 0 × 0 leaves its bounds alone.
    if (autoSize_ && pictureWidth_ > 0 && pictureHeight_ > 0)
        SetBounds(Left(), Top(), pictureWidth_, pictureHeight_);
}
