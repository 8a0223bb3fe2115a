/*
 * Keeps picture paths by index and reports changes of the size or the list to whoever shows them.
 */
#include "ui/ImgList.h"

void TImageList::SetWidth(int v)
{
    if (storeNew(width_, v))
        changed(Aspect::All);
}

void TImageList::SetHeight(int v)
{
    if (storeNew(height_, v))
        changed(Aspect::All);
}

int TImageList::Add(const std::string& resourcePath)
{
    images_.push_back(resourcePath);
    changed(Aspect::Items);
    return Count() - 1;
}

const std::string& TImageList::Image(int i) const
{
    // Static, because the reference returned for a bad index must outlive the call.
    static const std::string none;
    if (i < 0 || i >= Count())
        return none;
    return images_[std::size_t(i)];
}

void TImageList::Clear()
{
    if (images_.empty())
        return;
    images_.clear();
    changed(Aspect::Items);
}
