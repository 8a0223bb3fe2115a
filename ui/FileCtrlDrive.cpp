// The drive box: one entry per drive, each remembering the folder it was left at.

#include "ui/FileCtrl.h"
#include "ui/FileCtrlNames.h"

// Pairs each drive with the folder last shown on it: drives_ and folders_ run in parallel, and
// drive_ indexes both or is -1 when no drive matches. folderShown takes a folder and derives the
// drive from it; a user's pick goes the other way and hands the drive's remembered folder to the
// linked folder list. The link is stored on both sides, so relinking and destruction also clear
// the partner's pointer.
TDriveComboBox::TDriveComboBox(TWinControl* parent)
    : TWinControl(parent), shown_(WorkingDirectory())
{
    SetTabStop(true);
    ReadDrives();
}

TDriveComboBox::~TDriveComboBox()
{
    if (dirList_ && dirList_->driveBox_ == this)
        dirList_->driveBox_ = nullptr;
}

void TDriveComboBox::ReadDrives(const std::vector<TMount>& mounts)
{
    drives_ = DrivesOf(mounts);
    folders_.clear();
    for (const TDrive& d : drives_)
        folders_.push_back(d.MountPoint);
    // The old index means nothing in the new list. Starting from -1 makes folderShown report the
    // choice again even when the drive lands on the same number.
    drive_ = -1;
    changed(Aspect::Items);
    folderShown(shown_);
}

std::string TDriveComboBox::Item(int i) const
{
    return DriveText(drives_[std::size_t(i)]);
}

std::string TDriveComboBox::Text() const
{
    return drive_ < 0 ? std::string() : Item(drive_);
}

void TDriveComboBox::SetDirList(TDirectoryListBox* list)
{
    if (dirList_ && dirList_->driveBox_ == this)
        dirList_->driveBox_ = nullptr;
    dirList_ = list;
    if (!list)
        return;
    if (list->driveBox_ && list->driveBox_ != this)
        list->driveBox_->dirList_ = nullptr;
    list->driveBox_ = this;
    folderShown(list->Directory());
}

// Moves the choice only: shown_ and folders_ stay, so the next ReadDrives returns to the drive of
// shown_.
void TDriveComboBox::SetDriveOf(const std::string& folder)
{
    const int d = DriveOf(drives_, AbsoluteFolder(folder));
    if (storeNew(drive_, d))
        changed(Aspect::ItemIndex);
}

void TDriveComboBox::folderShown(const std::string& folder)
{
    shown_ = folder;
    const int d = DriveOf(drives_, folder);
    if (d >= 0)
        folders_[std::size_t(d)] = folder;
    if (storeNew(drive_, d))
        changed(Aspect::ItemIndex);
}

void TDriveComboBox::folderUnreadable(const std::string& folder)
{
    folderShown(folder);
    // Overwrites what folderShown has just remembered, so picking this drive again starts at its
    // mount point.
    if (drive_ >= 0)
        folders_[std::size_t(drive_)] = drives_[std::size_t(drive_)].MountPoint;
}

void TDriveComboBox::userSelect(int i)
{
    if (!focusForUser())
        return;
    try {
        if (i < 0 || i >= Count())
            return;
        if (i != drive_) {
            drive_ = i;
            changed(Aspect::ItemIndex);
        }
        // The folder list goes first, so the count handler behind both sees the new list.
        if (dirList_) {
            // A copy, so the path holds even if folderShown rewrites this entry during the call.
            const std::string folder = folders_[std::size_t(i)];
            dirList_->SetDirectory(folder);
        }
        deliver(OnChange, this);
    } catch (const Exception& e) {
        // The lists keep what they had; the box still shows the drive the user picked.
        if (drive_ != i) {
            drive_ = i;
            changed(Aspect::ItemIndex);
        }
        ShowHandlerException(e);
    }
}

void TDriveComboBox::userKeyNav(TListKey key)
{
    const int to = ChoiceAfterKey(key, drive_, Count());
    if (to >= 0 && to != drive_)
        userSelect(to);
}
