#pragma once
// The drives a user browses: "/" and the mounted file systems of real devices and of the
// places where removable and network media appear, read from a mount table.

#include <string>
#include <vector>

enum class TDriveKind { dkFixed, dkRemovable, dkNetwork, dkOptical, dkRam };

struct TDrive {
    std::string MountPoint;
    std::string Label; // the volume label, else the device's name, the network name or the type
    TDriveKind Kind = TDriveKind::dkFixed;
    bool operator==(const TDrive&) const = default;
};

// The drives of a mount table in the format of /proc/self/mounts, "/" first and the others in
// order of their mount points. Labels come from the links of labelFolder (as
// /dev/disk/by-label) that lead to a drive's device. "/" is there even when the table cannot
// be read.
std::vector<TDrive> ReadDrives(const std::string& mountTable = "/proc/self/mounts",
                               const std::string& labelFolder = "/dev/disk/by-label");

// The drive that holds a folder: the one with the longest mount point above it; -1 when none.
int DriveOf(const std::vector<TDrive>& drives, const std::string& folder);

// How a drive is shown: its mount point and its label, e.g. "/  [sda1]".
std::string DriveText(const TDrive& drive);
