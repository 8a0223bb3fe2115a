/*
 * Turns a mount table into a list of drives a user would browse, and finds the drive a folder lies
 * on. ReadDrives first maps devices to labels, then splits and unescapes each line of the table,
 * filters it through wanted() and isFolderOrMissing(), and gives it a label and a kind. Drives are
 * keyed by mount point, so the result is sorted and has one entry per place. DriveOf and DriveText
 * work on that finished list and do not touch the disk.
 */
#include "ui/Drives.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

// Compares whole path components: "/media/usb" is under "/media", but "/mediafiles" is not,
// because a slash must follow the base. A path also counts as under itself.
bool isUnder(const std::string& path, const std::string& base)
{
    // The root needs its own case: in "/home" the character after the base "/" is 'h', not another
    // slash.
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

// The mount table writes spaces, tabs, line breaks and backslashes as "\ooo".
std::string unescapeOctal(const std::string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size()) {
            const std::string digits = s.substr(i + 1, 3);
            // Checked first because std::stoi throws when it finds no digits. In "My\040Disk" the
            // digits "040" give 32, a space; a backslash without three octal digits is copied as
            // it stands.
            if (digits.find_first_not_of("01234567") == std::string::npos) {
                out.push_back(char(std::stoi(digits, nullptr, 8)));
                // Skips the three digits; the loop's own ++i steps over the backslash.
                i += 3;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

// The links of /dev/disk/by-label write unusual bytes of a label as "\xNN".
std::string unescapeHex(const std::string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The length test must come before s[i + 2] and s[i + 3] are read. "\x20" becomes a space,
        // and an incomplete sequence is kept literally.
        if (s.compare(i, 2, "\\x") == 0 && i + 3 < s.size() &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 3]))) {
            out.push_back(char(std::stoi(s.substr(i + 2, 2), nullptr, 16)));
            i += 3;
            continue;
        }
        out.push_back(s[i]);
    }
    return out;
}

std::string resolved(const std::string& path)
{
    char buf[PATH_MAX];
    // Falls back to the path as given when it cannot be resolved. Labels and mount sources both
    // pass through here, so different links to one device meet under the same name.
    return ::realpath(path.c_str(), buf) ? std::string(buf) : path;
}

// Device path (links resolved) -> label.
std::map<std::string, std::string> readLabels(const std::string& folder)
{
    std::map<std::string, std::string> labels;
    DIR* d = ::opendir(folder.c_str());
    // A folder that cannot be opened gives no labels, and labelOf then falls back to device names.
    if (!d)
        return labels;
    while (dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        // emplace keeps the first entry, so if two links lead to one device, the one readdir
        // returned first gives the label.
        labels.emplace(resolved(folder + "/" + e->d_name), unescapeHex(e->d_name));
    }
    ::closedir(d);
    return labels;
}

const std::set<std::string>& pseudoTypes()
{
    static const std::set<std::string> types = {
        "proc",     "sysfs",      "devtmpfs", "devpts",     "securityfs", "debugfs",
        "tracefs",  "pstore",     "bpf",      "mqueue",     "hugetlbfs",  "configfs",
        "fusectl",  "binfmt_misc", "autofs",  "efivarfs",   "selinuxfs",  "nsfs",
        "rpc_pipefs", "overlay",  "squashfs", "tmpfs",      "ramfs",      "fuse.gvfsd-fuse",
        "fuse.portal", "fuse.lxcfs", "cgroup", "cgroup2",   "nfsd",       "none"};
    return types;
}

bool isNetworkType(const std::string& type)
{
    static const std::set<std::string> types = {"nfs",   "nfs4",      "cifs", "smb3",
                                                "smbfs", "fuse.sshfs", "9p",   "afs",
                                                "ceph",  "glusterfs", "davfs", "fuse.rclone"};
    return types.count(type) != 0;
}

// Scratch and image file systems count where media are mounted; elsewhere they are the
// system's own.
bool wanted(const std::string& source, const std::string& mountPoint, const std::string& type)
{
    if (mountPoint == "/")
        return true;
    const bool mediaPlace = isUnderAny(mountPoint, {"/media", "/mnt", "/run/media"});
    // Must stand before the /dev/ test below: a squashfs image mounted from /dev/loop0 outside the
    // media folders would otherwise be listed as a drive.
    if (pseudoTypes().count(type) || type.rfind("cgroup", 0) == 0)
        return mediaPlace && (type == "tmpfs" || type == "ramfs" || type == "squashfs");
    // Any other type is accepted for a real device, a media folder or a mount at or below /home;
    // elsewhere only network types remain.
    if (source.rfind("/dev/", 0) == 0 || mediaPlace || isUnder(mountPoint, "/home"))
        return true;
    return isNetworkType(type);
}

TDriveKind kindOf(const std::string& mountPoint, const std::string& type)
{
    // The file system type is judged before the place, so a cifs share under /media is a network
    // drive and an iso9660 disc there is optical. A mount under /mnt with none of these types
    // counts as fixed.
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

std::string labelOf(const std::string& source, const std::string& type,
                    const std::map<std::string, std::string>& labels)
{
    // The source is resolved as the map's keys were. With no label found, the last path component
    // serves: "/dev/sda1" gives "sda1".
    if (source.rfind("/dev/", 0) == 0) {
        auto it = labels.find(resolved(source));
        if (it != labels.end())
            return it->second;
        return source.substr(source.rfind('/') + 1);
    }
    if (isNetworkType(type))
        return source;
    return type;
}

// A file bind-mounted over another file is no place to browse.
bool isFolderOrMissing(const std::string& path)
{
    struct stat st;
    // A failed stat counts as acceptable, so a mount point that cannot be examined stays in the
    // list; only something known not to be a folder is dropped.
    return ::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode);
}

} // namespace

std::vector<TDrive> ReadDrives(const std::string& mountTable, const std::string& labelFolder)
{
    const std::map<std::string, std::string> labels = readLabels(labelFolder);
    std::map<std::string, TDrive> byMountPoint;
    std::ifstream in(mountTable);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string source, mountPoint, type;
        // Only the first three fields matter, and a line with fewer is skipped.
        if (!(fields >> source >> mountPoint >> type))
            continue;
        // Unescaping has to follow the split, or a space inside a mount point would cut the field
        // in two.
        source = unescapeOctal(source);
        mountPoint = unescapeOctal(mountPoint);
        if (mountPoint.empty() || mountPoint[0] != '/' || !wanted(source, mountPoint, type) ||
            !isFolderOrMissing(mountPoint))
            continue;
        // A later mount on the same place hides the earlier one.
        byMountPoint[mountPoint] = {mountPoint, labelOf(source, type, labels),
                                    kindOf(mountPoint, type)};
    }
    // The root is added when the table lacks it or cannot be read, so the list is never empty.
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
        // The longest matching mount point wins: with "/" and "/media/usb" in the list,
        // "/media/usb/photos" belongs to the second. If nothing matches, as for a relative path,
        // the result stays -1.
        if (isUnder(folder, mp) && (best < 0 || mp.size() > bestLength)) {
            best = int(i);
            bestLength = mp.size();
        }
    }
    return best;
}

std::string DriveText(const TDrive& drive)
{
    // Leaves out the brackets when there is no label, as for the added root; otherwise the text
    // looks like "/media/usb  [STICK]".
    if (drive.Label.empty())
        return drive.MountPoint;
    return drive.MountPoint + "  [" + drive.Label + "]";
}
