// The filter box: named masks for the file list.

#include <algorithm>

#include "ui/FileCtrl.h"

// Splits a filter string into pairs of a name and a mask and keeps one pair chosen. When the user
// picks an entry, its mask goes to the linked file list; SetFilter and SetItemIndex change the box
// alone. Keys reach the same userSelect as a click, through ChoiceAfterKey. The file list holds
// its filter boxes in turn, so the destructor unlinks through SetFileList.
TFilterComboBox::TFilterComboBox(TWinControl* parent) : TWinControl(parent)
{
    SetTabStop(true);
}

TFilterComboBox::~TFilterComboBox()
{
    SetFileList(nullptr);
}

void TFilterComboBox::SetFilter(const std::string& filter)
{
    filter_ = filter;
    std::vector<std::string> parts;
    // "Text|*.txt|All" gives three parts, hence the entry Text with mask *.txt and the entry All
    // with an empty mask.
    for (std::size_t start = 0;;) {
        const std::size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    entries_.clear();
    if (!filter.empty())
        for (std::size_t i = 0; i < parts.size(); i += 2)
            entries_.push_back({parts[i], i + 1 < parts.size() ? parts[i + 1] : std::string()});
    itemIndex_ = entries_.empty() ? -1 : 0;
    changed(Aspect::Items);
}

void TFilterComboBox::SetItemIndex(int i)
{
    if (i < 0 || i >= Count())
        i = -1;
    if (storeNew(itemIndex_, i))
        changed(Aspect::ItemIndex);
}

std::string TFilterComboBox::Mask() const
{
    return itemIndex_ < 0 ? std::string() : entries_[std::size_t(itemIndex_)].mask;
}

void TFilterComboBox::SetFileList(TFileListBox* list)
{
    if (fileList_) {
        auto& f = fileList_->filters_;
        // Removing first also keeps this box from standing twice in the list when the same list is
        // set again.
        f.erase(std::remove(f.begin(), f.end(), this), f.end());
    }
    fileList_ = list;
    if (list)
        list->filters_.push_back(this);
}

void TFilterComboBox::userSelect(int i)
{
    if (!focusForUser())
        return;
    try {
        if (i < 0 || i >= Count())
            return;
        SetItemIndex(i);
        // The file list takes the mask first, so the count handler sees the new list.
        if (fileList_)
            fileList_->SetMask(entries_[std::size_t(i)].mask);
        deliver(OnChange, this);
    } catch (const Exception& e) {
        ShowHandlerException(e);
    }
}

// The page keys move one entry, like the arrows. With nothing chosen (-1), Down gives 0 and Up
// gives 0 too, while Space leaves -1, which the callers ignore.
int ChoiceAfterKey(TListKey key, int current, int count)
{
    if (count <= 0)
        return -1;
    switch (key) {
    case TListKey::Up:
    case TListKey::PageUp:
        return std::max(0, current - 1);
    case TListKey::Down:
    case TListKey::PageDown:
        return std::min(count - 1, current + 1);
    case TListKey::Home:
        return 0;
    case TListKey::End:
        return count - 1;
    case TListKey::Space:
        break;
    }
    return current;
}

void TFilterComboBox::userKeyNav(TListKey key)
{
    const int to = ChoiceAfterKey(key, itemIndex_, Count());
    if (to >= 0 && to != itemIndex_)
        userSelect(to);
}
