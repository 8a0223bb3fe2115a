// The folder list: the path down to the current folder and its subfolders.

#include <algorithm>
#include <optional>

#include "platform/Collation.h"
#include "platform/Utf8.h"
#include "ui/FileCtrl.h"
#include "ui/FileCtrlNames.h"

TDirectoryListBox::TDirectoryListBox(TWinControl* parent)
    : TWinControl(parent), directory_(WorkingDirectory())
{
    SetTabStop(true);
}

TDirectoryListBox::~TDirectoryListBox()
{
    if (fileList_ && fileList_->dirList_ == this)
        fileList_->dirList_ = nullptr;
    if (driveBox_ && driveBox_->dirList_ == this)
        driveBox_->dirList_ = nullptr;
}

bool TDirectoryListBox::ready() const
{
    return filectrl::ReadsNow(*this, firstShown_);
}

void TDirectoryListBox::SetFileList(TFileListBox* list)
{
    if (fileList_ && fileList_->dirList_ == this)
        fileList_->dirList_ = nullptr;
    fileList_ = list;
    if (!list)
        return;
    if (list->dirList_ && list->dirList_ != this)
        list->dirList_->fileList_ = nullptr;
    list->dirList_ = this;
    list->SetDirectory(directory_);
}

namespace {

// The subfolders, and in the same pass the files the linked file list is about to read.
std::vector<std::string> subfolders(EnteredFolder& folder, filectrl::FileGather* files)
{
    std::vector<std::string> names;
    folder.ForEach([&](const char* name, EnteredFolder::Kind kind) {
        if (files)
            files->Take(name, kind);
        if (name[0] != '.' && kind == EnteredFolder::Kind::Folder)
            names.emplace_back(name);
    });
    SortNames(names);
    return names;
}

} // namespace

// "/" and each folder down to dir, each one level deeper than the one before.
void TDirectoryListBox::showPath(const std::string& dir, std::vector<std::string> subs)
{
    std::vector<Entry> entries{{"/", "/", 0}};
    for (std::size_t start = 1; start < dir.size();) {
        std::size_t slash = dir.find('/', start);
        if (slash == std::string::npos)
            slash = dir.size();
        entries.push_back(
            {dir.substr(start, slash - start), dir.substr(0, slash), int(entries.size())});
        start = slash + 1;
    }
    const int current = int(entries.size()) - 1;
    for (std::string& s : subs) {
        std::string path = JoinPath(dir, s);
        entries.push_back({std::move(s), std::move(path), current + 1});
    }
    directory_ = dir;
    entries_ = std::move(entries);
    currentIndex_ = highlight_ = current;
    changed(Aspect::Items);
}

void TDirectoryListBox::enter(const std::string& folder, bool forFileList)
{
    const std::string dir = AbsoluteFolder(folder);
    std::vector<std::string> subs;
    std::optional<filectrl::FileGather> files;
    if (forFileList && fileList_)
        files.emplace(fileList_->Mask());
    {
        EnteredFolder entered(dir);
        subs = subfolders(entered, files ? &*files : nullptr);
    }
    showPath(dir, std::move(subs));
    if (files)
        fileList_->takeGathered(dir, std::move(files->Names));
}

// Whether the linked file list reads the folder right after this list has entered it, so
// that this list's pass over the folder can gather the files too.
bool TDirectoryListBox::fileListReads(const std::string& folder) const
{
    return fileList_ && fileList_->ready() && fileList_->Directory() != AbsoluteFolder(folder);
}

void TDirectoryListBox::passOn()
{
    if (driveBox_)
        driveBox_->folderShown(directory_);
    if (fileList_) {
        fileList_->SetDirectory(directory_);
        fileList_->dropGathered();
    }
}

void TDirectoryListBox::SetDirectory(const std::string& folder)
{
    if (!ready()) {
        directory_ = AbsoluteFolder(folder);
        passOn();
        return;
    }
    enter(folder, fileListReads(folder));
    passOn();
    deliver(OnChange, this);
}

void TDirectoryListBox::Update()
{
    if (!ready())
        return;
    enter(directory_, false);
    passOn();
    deliver(OnChange, this);
}

// The lists fill themselves in a fixed order, whatever their order on the form: this list
// enters the folder, the file list reads it (its change event fires), then this list's change
// event runs once.
void TDirectoryListBox::FormFirstShown()
{
    firstShown_ = true;
    try {
        enter(directory_, fileList_ && !fileList_->firstShown_);
    } catch (const Exception& e) {
        // The folder the program started in cannot be read. The path down to it still shows,
        // so a folder above can be opened, and its drive goes back to its root when picked;
        // "Refresh" tries the folder again.
        showPath(AbsoluteFolder(directory_), {});
        if (fileList_)
            fileList_->firstShown_ = true;
        if (driveBox_)
            driveBox_->folderUnreadable(directory_);
        ShowHandlerException(e);
        // The window then shows an empty folder: the file list's change event empties what
        // shows its entry, and this list's change event counts it.
        if (fileList_)
            deliver(fileList_->OnChange, fileList_);
        deliver(OnChange, this);
        return;
    }
    if (driveBox_)
        driveBox_->folderShown(directory_);
    if (fileList_) {
        try {
            fileList_->SetDirectory(directory_);
            fileList_->firstRead();
        } catch (const Exception& e) {
            ShowHandlerException(e);
        }
        fileList_->dropGathered();
    }
    deliver(OnChange, this);
}

void TDirectoryListBox::SetHorizontalExtent(int v)
{
    if (storeNew(horizontalExtent_, v))
        changed(Aspect::State);
}

int TDirectoryListBox::TextWidth(const std::string& text) const
{
    if (Measurer)
        return Measurer(text);
    return 6 * int(utf8::charCount(text));
}

void TDirectoryListBox::userHighlight(int i)
{
    if (!focusForUser())
        return;
    if (i < 0 || i >= Count() || i == highlight_)
        return;
    highlight_ = i;
    changed(Aspect::ItemIndex);
}

void TDirectoryListBox::userOpen(int i)
{
    if (!focusForUser())
        return;
    try {
        if (i < 0 || i >= Count())
            return;
        const std::string path = entries_[std::size_t(i)].path;
        SetDirectory(path);
    } catch (const Exception& e) {
        // The highlight goes back to the folder still shown, so the list says where the next
        // rename acts.
        if (storeNew(highlight_, currentIndex_))
            changed(Aspect::ItemIndex);
        ShowHandlerException(e);
    }
}

void TDirectoryListBox::userKeyNav(TListKey key)
{
    if (!IsEnabledChain() || entries_.empty())
        return;
    if (key == TListKey::Space)
        return;
    userHighlight(ListKeyTarget(key, highlight_, Count(), std::max(1, Height() / RowHeight - 1)));
}

void TDirectoryListBox::userTypeChar(const std::string& ch, unsigned long at)
{
    if (!IsEnabledChain() || ch.empty())
        return;
    if (ch.size() == 1 && !userKey(ch[0]))
        return;
    const int to = typeAhead_.Find([this](int i) -> const std::string& { return Item(i); }, Count(),
                                   highlight_, ch, at);
    if (to >= 0)
        userHighlight(to);
}

void TDirectoryListBox::enterPressed()
{
    userOpen(highlight_);
}
