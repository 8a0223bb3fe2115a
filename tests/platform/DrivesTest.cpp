// The drives a user browses, picked from the mounted file systems.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Drives.h"

namespace {

// Feeds a made-up mount table to DrivesOf and compares the whole resulting list, then uses that
// list to look up the drive of several folders. A second test reads the real mount table and
// expects a root entry with a type and a device.
TEST(DrivesTest, MountsGiveTheDrivesAUserBrowses)
{
    TempFolder dir;
    // A mount point that is a plain file, as bind mounts can have; it must exist while DrivesOf
    // runs, and it yields no drive.
    dir.AddFile("bound-file");
    const std::vector<TMount> mounts = {
        {"/dev/sda1", "/", "ext4", ""},
        {"proc", "/proc", "proc", ""},
        {"sysfs", "/sys", "sysfs", ""},
        {"cgroup2", "/sys/fs/cgroup", "cgroup2", ""},
        {"tmpfs", "/run", "tmpfs", ""},
        {"tmpfs", "/mnt/ram", "tmpfs", ""},
        {"/dev/null", "/media/usb stick", "vfat", "Backup Disk"},
        {"/dev/sdb1", "/home", "ext4", "Old Home"},
        {"/dev/sdb2", "/home", "ext4", ""},
        {"overlay", "/var/lib/docker/overlay2/x", "overlay", ""},
        {"server:/export", "/srv/data", "nfs4", ""},
        {"/dev/loop3", "/snap/core/1", "squashfs", ""},
        {"/dev/sr0", "/media/cdrom", "iso9660", ""},
        {"/dev/sda1", dir / "bound-file", "ext4", ""},
    };
    const std::vector<TDrive> drives = DrivesOf(mounts);
    // The order is by mount point, not by position in the table. Of the two mounts on /home the
    // later one, sdb2, counts, and the label of the earlier goes with it. A label replaces the
    // device name, and tmpfs counts at /mnt/ram but not at /run.
    const std::vector<TDrive> expected = {
        {"/", "sda1", TDriveKind::dkFixed},
        {"/home", "sdb2", TDriveKind::dkFixed},
        {"/media/cdrom", "sr0", TDriveKind::dkOptical},
        {"/media/usb stick", "Backup Disk", TDriveKind::dkRemovable},
        {"/mnt/ram", "tmpfs", TDriveKind::dkRam},
        {"/srv/data", "server:/export", TDriveKind::dkNetwork},
    };
    EXPECT_EQ(drives, expected);
    EXPECT_EQ(DriveText(drives[0]), "/  [sda1]");

    struct Case {
        std::string folder;
        int drive;
    };
    // The number is an index into the sorted list. A mount point must match whole path components,
    // so /homework and /media/usb fall back to the root at 0.
    for (const Case& c : std::vector<Case>{{"/", 0},
                                           {"/home", 1},
                                           {"/home/user/x", 1},
                                           {"/homework", 0},
                                           {"/media/usb stick/photos", 3},
                                           {"/media/usb", 0}})
        EXPECT_EQ(DriveOf(drives, c.folder), c.drive) << c.folder;

    // Without mounts the root is still there.
    EXPECT_EQ(DrivesOf({}), (std::vector<TDrive>{{"/", "", TDriveKind::dkFixed}}));
}

TEST(DrivesTest, TheSystemsMountsNameTheRootWithItsType)
{
    const std::vector<TMount> mounts = ReadMounts();
    const auto root = std::find_if(mounts.begin(), mounts.end(),
                                   [](const TMount& m) { return m.MountPoint == "/"; });
    ASSERT_NE(root, mounts.end());
    EXPECT_FALSE(root->Type.empty());
    EXPECT_FALSE(root->Device.empty());
}

} // namespace
