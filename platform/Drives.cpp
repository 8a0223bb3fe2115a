/*
 * Turns the mounted file systems into the list of drives a user can browse, and finds the drive a
 * folder lies on. ReadMounts takes the mounts from Qt; DrivesOf filters them, gives each a label
 * and a kind from its device, type and mount point, and keeps one drive per mount point. DriveOf
 * and DriveText work on the resulting list alone and do not ask the system again.
 */
#include "platform/Drives.h"

#include <sys/stat.h>

#include <QFile>
#include <QStorageInfo>

#include <map>
#include <set>

namespace {

// Matches whole path components: "/media/usb" is under "/media" but "/mediafiles" is not, because
// a slash must follow the base. "/" needs its own case, as it already ends in that slash.
bool isUnder(const std::string& path, const std::string& base)
{
    if (base == "/")
        return !path.empty() && path[0] == '/';
    return path == base || (path.size() > base.size() && path.compare(0, base.size(), base) == 0 &&
                            path[base.size()] == '/');
}

bool isUnderAny(const std::string& path, std::initializer_list<const char*> bases)
{
    for (const char* b : bases)
        if (isUnder(path, b))
            return true;
    return false;
}

const std::set<std::string>& pseudoTypes()
{
    static const std::set<std::string> types = {
        "proc",        "sysfs",       "devtmpfs", "devpts",   "securityfs", "debugfs",
        "tracefs",     "pstore",      "bpf",      "mqueue",   "hugetlbfs",  "configfs",
        "fusectl",     "binfmt_misc", "autofs",   "efivarfs", "selinuxfs",  "nsfs",
        "rpc_pipefs",  "overlay",     "squashfs", "tmpfs",    "ramfs",      "fuse.gvfsd-fuse",
        "fuse.portal", "fuse.lxcfs",  "cgroup",   "cgroup2",  "nfsd",       "none"};
    return types;
}

bool isNetworkType(const std::string& type)
{
    static const std::set<std::string> types = {"nfs",   "nfs4",       "cifs",  "smb3",
                                                "smbfs", "fuse.sshfs", "9p",    "afs",
                                                "ceph",  "glusterfs",  "davfs", "fuse.rclone"};
    return types.count(type) != 0;
}

// Scratch and image file systems count where media are mounted; elsewhere they are the
// system's own.
bool wanted(const std::string& source, const std::string& mountPoint, const std::string& type)
{
    if (mountPoint == "/")
        return true;
    const bool mediaPlace = isUnderAny(mountPoint, {"/media", "/mnt", "/run/media"});
    // Tested before the device name, so a squashfs image from /dev/loop0 mounted under /snap is
    // dropped although its source starts with "/dev/".
    if (pseudoTypes().count(type) || type.rfind("cgroup", 0) == 0)
        return mediaPlace && (type == "tmpfs" || type == "ramfs" || type == "squashfs");
    if (source.rfind("/dev/", 0) == 0 || mediaPlace || isUnder(mountPoint, "/home"))
        return true;
    return isNetworkType(type);
}

// The first match wins, and the type is asked before the place: an nfs4 mount under /media is a
// network drive, not a removable one. A disk mounted under /mnt counts as fixed.
TDriveKind kindOf(const std::string& mountPoint, const std::string& type)
{
    if (isNetworkType(type))
        return TDriveKind::dkNetwork;
    if (type == "iso9660" || type == "udf")
        return TDriveKind::dkOptical;
    if (type == "tmpfs" || type == "ramfs")
        return TDriveKind::dkRam;
    if (isUnderAny(mountPoint, {"/media", "/run/media"}))
        return TDriveKind::dkRemovable;
    return TDriveKind::dkFixed;
}

std::string labelOf(const TMount& m)
{
    // A device without a volume label shows the last part of its path: "/dev/sda1" becomes "sda1".
    if (m.Device.rfind("/dev/", 0) == 0)
        return m.Label.empty() ? m.Device.substr(m.Device.rfind('/') + 1) : m.Label;
    if (isNetworkType(m.Type))
        return m.Device;
    return m.Type;
}

// A file bind-mounted over another file is no place to browse.
bool isFolderOrMissing(const std::string& path)
{
    struct stat st;
    // A failing stat counts as a folder, so a mount that cannot be examined now stays in the list;
    // only what is known to be something else is left out.
    return ::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode);
}

} // namespace

std::vector<TMount> ReadMounts()
{
    std::vector<TMount> mounts;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        mounts.push_back({v.device().toStdString(), QFile::encodeName(v.rootPath()).toStdString(),
                          v.fileSystemType().toStdString(), v.name().toStdString()});
    return mounts;
}

std::vector<TDrive> DrivesOf(const std::vector<TMount>& mounts)
{
    std::map<std::string, TDrive> byMountPoint;
    for (const TMount& m : mounts) {
        if (m.MountPoint.empty() || m.MountPoint[0] != '/' ||
            !wanted(m.Device, m.MountPoint, m.Type) || !isFolderOrMissing(m.MountPoint))
            continue;
        // A later mount on the same place hides the earlier one.
        byMountPoint[m.MountPoint] = {m.MountPoint, labelOf(m), kindOf(m.MountPoint, m.Type)};
    }
    if (!byMountPoint.count("/"))
        byMountPoint["/"] = {"/", "", TDriveKind::dkFixed};
    std::vector<TDrive> drives;
    for (auto& [mp, drive] : byMountPoint)
        drives.push_back(std::move(drive));
    // std::map orders bytewise, which puts "/" first already.
    return drives;
}

int DriveOf(const std::vector<TDrive>& drives, const std::string& folder)
{
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const std::string& mp = drives[i].MountPoint;
        // The longest match wins whatever the order of the list: for "/home/ann", "/" matches with
        // length 1 and "/home" then replaces it with length 5.
        if (isUnder(folder, mp) && (best < 0 || mp.size() > bestLength)) {
            best = int(i);
            bestLength = mp.size();
        }
    }
    return best;
}

std::string DriveText(const TDrive& drive)
{
    if (drive.Label.empty())
        return drive.MountPoint;
    return drive.MountPoint + "  [" + drive.Label + "]";
}
