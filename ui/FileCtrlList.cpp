// The file list: reading a folder, the selection rules and the user's clicks and keys.

#include <algorithm>

#include "platform/Collation.h"
#include "platform/Mask.h"
#include "platform/Memory.h"
#include "ui/FileCtrl.h"
#include "ui/FileCtrlNames.h"

TFileListBox::TFileListBox(TWinControl* parent)
    : TWinControl(parent), directory_(WorkingDirectory())
{
    SetTabStop(true);
    KeepLargeBlocksApart();
}

TFileListBox::~TFileListBox()
{
    if (dirList_)
        dirList_->fileList_ = nullptr;
    for (TFilterComboBox* f : filters_)
        f->fileList_ = nullptr;
}

bool TFileListBox::ready() const
{
    return filectrl::ReadsNow(*this, firstShown_);
}

void TFileListBox::FormFirstShown()
{
    // A linked folder list enters the folder first and then asks for this list's reading.
    if (dirList_ && dirList_->GetParentForm() == GetParentForm())
        return;
    try {
        firstRead();
    } catch (const Exception& e) {
        ShowHandlerException(e);
    }
}

void TFileListBox::firstRead()
{
    if (firstShown_)
        return;
    firstShown_ = true;
    read(directory_);
}

void TFileListBox::SetDirectory(const std::string& folder)
{
    const std::string dir = AbsoluteFolder(folder);
    if (dir == directory_)
        return;
    if (!ready()) {
        directory_ = dir;
        return;
    }
    read(dir);
}

void TFileListBox::SetMask(const std::string& mask)
{
    if (mask == mask_)
        return;
    // The mask stays even when the reading fails; the next reading uses it.
    mask_ = mask;
    if (ready())
        read(directory_);
}

void TFileListBox::Update()
{
    if (ready())
        read(directory_);
}

namespace filectrl {

FileGather::FileGather(const std::string& mask, bool keepNames) : keepNames_(keepNames)
{
    for (const std::string& p : MaskPatterns(mask))
        wildcards_.emplace_back(p);
    if (keepNames_)
        Names.reserve(1024, 16 * 1024);
}

void FileGather::Take(const char* name, EnteredFolder::Kind kind)
{
    const bool link = kind == EnteredFolder::Kind::LinkToFile;
    if (name[0] == '.' || (kind != EnteredFolder::Kind::File && !link) || wildcards_.empty())
        return;
    const std::string_view n(name);
    bool copied = false;
    for (const TWildcard& w : wildcards_) {
        if (!w.MatchesAll()) {
            if (!copied)
                scratch_.assign(n);
            copied = true;
            if (!w.Matches(scratch_))
                continue;
        }
        Sum.add(n, link);
        if (keepNames_)
            Names.push_back(n, link);
    }
}

} // namespace filectrl

void TFileListBox::takeGathered(const std::string& folder, TNameList names)
{
    gatheredFolder_ = folder;
    gathered_ = std::move(names);
    hasGathered_ = true;
}

void TFileListBox::dropGathered()
{
    if (!hasGathered_)
        return;
    hasGathered_ = false;
    gathered_.clear();
}

void TFileListBox::read(const std::string& folder)
{
    TNameList found;
    TNameSum sum;
    bool same = false;
    if (hasGathered_ && gatheredFolder_ == folder) {
        // The folder list has just entered this folder and walked it for both lists.
        found = std::move(gathered_);
        sum = SumOf(found);
        same = itemsSorted_ && sum == itemsSum_;
    } else {
        same = readsAsHeld(folder);
        if (!same) {
            EnteredFolder entered(folder);
            // The old entries go before the new ones come, so the two lists are never held
            // at once.
            items_.clear();
            ++itemsMade_;
            itemsSorted_ = false;
            filectrl::FileGather gather(mask_);
            entered.ForEach(
                [&](const char* name, EnteredFolder::Kind kind) { gather.Take(name, kind); });
            found = std::move(gather.Names);
            sum = gather.Sum;
        }
    }
    dropGathered();
    if (!same) {
        takeSorted(std::move(found), sum);
        ReleaseFreedMemory();
    }
    directory_ = folder;
    resetSelection();
    changed(Aspect::Items);
    deliver(OnChange, this);
}

// Whether the folder holds, under the mask, the very names the list holds (a page switch, a
// refresh, a mask put back): then the list keeps them in their order, since the same names
// always sort the same way. The pass keeps no names, only their sum; a folder that has
// changed is read once more for its names.
bool TFileListBox::readsAsHeld(const std::string& folder) const
{
    if (!itemsSorted_)
        return false;
    EnteredFolder entered(folder);
    filectrl::FileGather gather(mask_, false);
    entered.ForEach([&](const char* name, EnteredFolder::Kind kind) { gather.Take(name, kind); });
    return gather.Sum == itemsSum_;
}

void TFileListBox::takeSorted(TNameList found, const TNameSum& sum)
{
    items_.clear();
    ++itemsMade_;
    const std::vector<std::uint32_t> order = UserNameOrder().Order(found.views());
    items_ = found.reordered(order);
    itemsSum_ = sum;
    itemsSorted_ = true;
}

void TFileListBox::resetSelection()
{
    sel_.assign(items_.size(), false);
    selCount_ = 0;
    // With multiple selection the focus rectangle stands on the first entry.
    itemIndex_ = multiSelect_ && !items_.empty() ? 0 : -1;
    anchor_ = itemIndex_;
    topIndex_ = 0;
}

void TFileListBox::rebuild()
{
    resetSelection();
    changed(Aspect::State);
    if (ready())
        read(directory_);
}

void TFileListBox::SetMultiSelect(bool v)
{
    if (storeNew(multiSelect_, v))
        rebuild();
}

void TFileListBox::SetExtendedSelect(bool v)
{
    if (storeNew(extendedSelect_, v))
        rebuild();
}

void TFileListBox::SetItem(int i, const std::string& text)
{
    if (i < 0 || i >= Count())
        return;
    items_.set(std::size_t(i), text);
    ++itemsMade_;
    itemsSorted_ = false;
    if (multiSelect_ && sel_[std::size_t(i)]) {
        sel_[std::size_t(i)] = false;
        --selCount_;
    }
    changed(Aspect::Item, i);
}

void TFileListBox::SetItems(const std::vector<std::pair<int, std::string_view>>& texts)
{
    SetItems(texts, ItemsAfter(texts));
}

TFileListBox::TItemsAfter
TFileListBox::ItemsAfter(const std::vector<std::pair<int, std::string_view>>& texts) const
{
    TItemsAfter made;
    // A group run gives each entry once and in order: only another list needs a clean copy.
    for (std::size_t k = 0; k < texts.size() && made.clean_; ++k)
        made.clean_ = texts[k].first >= 0 && texts[k].first < Count() &&
                      (k == 0 || texts[k].first > texts[k - 1].first);
    if (!made.clean_)
        for (const auto& [i, text] : texts)
            if (i >= 0 && i < Count() && (made.cleaned_.empty() || i > made.cleaned_.back().first))
                made.cleaned_.emplace_back(i, text);
    const auto& names = made.clean_ ? texts : made.cleaned_;
    if (!names.empty())
        made.names_ = items_.withNames(names);
    made.made_ = true;
    made.of_ = texts.size();
    made.from_ = itemsMade_;
    return made;
}

void TFileListBox::SetItems(const std::vector<std::pair<int, std::string_view>>& texts,
                            TItemsAfter made)
{
    if (!made.made_ || made.from_ != itemsMade_ || made.of_ != texts.size())
        made = ItemsAfter(texts);
    const auto& names = made.clean_ ? texts : made.cleaned_;
    if (names.empty())
        return;
    if (multiSelect_)
        for (const auto& [i, text] : names)
            if (sel_[std::size_t(i)]) {
                sel_[std::size_t(i)] = false;
                --selCount_;
            }
    items_ = std::move(made.names_);
    ++itemsMade_;
    itemsSorted_ = false;
    changed(Aspect::Item, -1);
}

void TFileListBox::SetSelected(int i, bool selected)
{
    if (i < 0 || i >= Count() || Selected(i) == selected)
        return;
    if (!multiSelect_) {
        if (selected)
            selectAlone(i);
        else
            selectNone();
        changed(Aspect::Selection);
        changed(Aspect::ItemIndex);
        return;
    }
    sel_[std::size_t(i)] = selected;
    selCount_ += selected ? 1 : -1;
    changed(Aspect::Selection, i);
}

void TFileListBox::SelectAll()
{
    if (!multiSelect_ || items_.empty())
        return;
    std::fill(sel_.begin(), sel_.end(), true);
    selCount_ = Count();
    changed(Aspect::Selection);
}

void TFileListBox::SetItemIndex(int i)
{
    // Like a click or key, the program's choice scrolls the entry into view.
    if (multiSelect_) {
        if (i >= 0 && i < Count() && i != itemIndex_) {
            itemIndex_ = anchor_ = i;
            scrollTo(i);
            changed(Aspect::ItemIndex);
        }
        return;
    }
    if (i < 0 || i >= Count())
        i = -1;
    if (i == itemIndex_)
        return;
    if (i < 0) {
        selectNone();
    } else {
        selectAlone(i);
        scrollTo(i);
    }
    changed(Aspect::Selection);
    changed(Aspect::ItemIndex);
}

std::string TFileListBox::FileName() const
{
    if (!Selected(itemIndex_))
        return {};
    return JoinPath(directory_, Item(itemIndex_));
}

void TFileListBox::SetTopIndex(int i)
{
    i = std::clamp(i, 0, std::max(0, Count() - 1));
    if (storeNew(topIndex_, i))
        changed(Aspect::State);
}

void TFileListBox::selectNone()
{
    std::fill(sel_.begin(), sel_.end(), false);
    selCount_ = 0;
    itemIndex_ = anchor_ = -1;
}

void TFileListBox::selectAlone(int i)
{
    std::fill(sel_.begin(), sel_.end(), false);
    sel_[std::size_t(i)] = true;
    selCount_ = 1;
    itemIndex_ = anchor_ = i;
}

void TFileListBox::toggle(int i)
{
    const bool now = !sel_[std::size_t(i)];
    sel_[std::size_t(i)] = now;
    selCount_ += now ? 1 : -1;
    itemIndex_ = anchor_ = i;
}

void TFileListBox::selectRange(int from, int to, bool keepOthers)
{
    if (!keepOthers)
        std::fill(sel_.begin(), sel_.end(), false);
    const auto lo = std::size_t(std::min(from, to)), hi = std::size_t(std::max(from, to));
    std::fill(sel_.begin() + std::ptrdiff_t(lo), sel_.begin() + std::ptrdiff_t(hi + 1), true);
    selCount_ = int(std::count(sel_.begin(), sel_.end(), true));
    itemIndex_ = to;
}

void TFileListBox::moveCurrent(int i)
{
    itemIndex_ = i;
}

int TFileListBox::rowsShown() const
{
    if (RowsInView)
        return std::max(1, RowsInView());
    return std::max(1, Height() / std::max(1, ItemHeight()));
}

void TFileListBox::scrollTo(int i)
{
    const int rows = rowsShown();
    if (i < topIndex_)
        SetTopIndex(i);
    else if (i >= topIndex_ + rows)
        SetTopIndex(i - rows + 1);
}

// The change event follows the user's moves only: it fires when the entry the user made
// current is another than the one current just before, however that one was reached (also
// when the program made it current).
void TFileListBox::userMoved(int before, int i)
{
    if (i == before)
        return;
    deliver(OnChange, this);
}

void TFileListBox::userSelect(int i, bool shift, bool ctrl)
{
    if (!focusForUser())
        return;
    try {
        // Leaving the field that had the focus may have renamed or read the list again.
        if (i < 0 || i >= Count())
            return;
        const int before = itemIndex_;
        if (!multiSelect_)
            selectAlone(i);
        else if (!extendedSelect_ || (ctrl && !shift))
            toggle(i);
        else if (shift)
            selectRange(anchor_ < 0 ? i : anchor_, i, ctrl);
        else
            selectAlone(i);
        changed(Aspect::Selection);
        changed(Aspect::ItemIndex);
        userMoved(before, i);
    } catch (const Exception& e) {
        ShowHandlerException(e);
    }
}

void TFileListBox::userKeyNav(TListKey key, bool shift, bool ctrl)
{
    if (!IsEnabledChain() || items_.empty())
        return;
    try {
        const int cur = itemIndex_;
        if (key == TListKey::Space) {
            // Space turns the current entry over where entries are picked one by one, and with
            // Ctrl in the usual extended selection; the current entry stays, so no change event.
            if (!multiSelect_ || cur < 0)
                return;
            if (!extendedSelect_ || ctrl)
                toggle(cur);
            else if (shift)
                selectRange(anchor_ < 0 ? cur : anchor_, cur, false);
            else
                selectAlone(cur);
            changed(Aspect::Selection);
            changed(Aspect::ItemIndex);
            return;
        }
        userMoveTo(ListKeyTarget(key, cur, Count(), std::max(1, rowsShown() - 1)), shift, ctrl);
    } catch (const Exception& e) {
        ShowHandlerException(e);
    }
}

// A key's move of the current entry to another one.
void TFileListBox::userMoveTo(int to, bool shift, bool ctrl)
{
    const int cur = itemIndex_;
    if (to == cur || to < 0 || to >= Count())
        return;
    if (!multiSelect_)
        selectAlone(to);
    else if (extendedSelect_ && shift)
        selectRange(anchor_ < 0 ? to : anchor_, to, ctrl);
    else if (extendedSelect_ && !ctrl)
        selectAlone(to);
    else
        moveCurrent(to);
    scrollTo(to);
    changed(Aspect::Selection);
    changed(Aspect::ItemIndex);
    userMoved(cur, to);
}

void TFileListBox::userTypeChar(const std::string& ch, unsigned long at)
{
    if (!IsEnabledChain() || ch.empty())
        return;
    // A character of ASCII goes through OnKeyPress first, as every typed key does.
    if (ch.size() == 1 && !userKey(ch[0]))
        return;
    try {
        const int to =
            typeAhead_.Find([this](int i) { return Item(i); }, Count(), itemIndex_, ch, at);
        userMoveTo(to, false, false);
    } catch (const Exception& e) {
        ShowHandlerException(e);
    }
}

void TFileListBox::userSelectAll()
{
    if (!IsEnabledChain() || !multiSelect_ || items_.empty() || selCount_ == Count())
        return;
    SelectAll();
}

void TFileListBox::userDoubleClick(int i, bool shift, bool ctrl)
{
    if (!IsEnabledChain() || !IsShowing())
        return;
    if (i >= 0 && i != itemIndex_)
        userSelect(i, shift, ctrl);
    userDblClick();
}

int TFileListBox::ItemHeight() const
{
    if (itemHeight_ <= 0 && MeasureItemHeight)
        itemHeight_ = MeasureItemHeight();
    return itemHeight_ > 0 ? itemHeight_ : Font().Height;
}

void TFileListBox::SetItemHeight(int h)
{
    if (storeNew(itemHeight_, h))
        changed(Aspect::State);
}
