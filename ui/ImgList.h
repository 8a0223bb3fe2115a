#pragma once
// An image list: pictures of one size that tool bars and other controls show by index.

#include <string>
#include <vector>

#include "ui/Forms.h"

// Holds the pictures as resource paths; the peer of the control that shows a picture loads it.
class TImageList : public TComponent {
public:
    explicit TImageList(TForm* owner) : TComponent(owner) {}

    // The size every picture is shown at, in pixels.
    int Width() const { return width_; }
    void SetWidth(int v);
    int Height() const { return height_; }
    void SetHeight(int v);

    // Adds a picture by its resource path (":/images/switch.png"); returns its index.
    int Add(const std::string& resourcePath);
    int Count() const { return int(images_.size()); }
    // The resource path of picture i; empty when there is no such picture (ImageIndex -1).
    const std::string& Image(int i) const;
    void Clear();

private:
    int width_ = 16;
    int height_ = 16;
    std::vector<std::string> images_;
};
