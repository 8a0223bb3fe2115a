#pragma once
// The drives a user browses: "/" and the mounted file systems of real devices and of the
// places where removable and network media appear.

#include <string>
#include <vector>

enum class TDriveKind { dkFixed, dkRemovable, dkNetwork, dkOptical, dkRam };

struct TDrive {
    std::string MountPoint;
    std::string Label; // the volume label, else the device's name, the network name or the type
    TDriveKind Kind = TDriveKind::dkFixed;
    bool operator==(const TDrive&) const = default;
};

// One mounted file system as the system lists it.
struct TMount {
    std::string Device; // "/dev/sda1", "server:/export", "tmpfs"
    std::string MountPoint;
    std::string Type;  // "ext4", "nfs4", "tmpfs"
    std::string Label; // the volume label, empty when it has none
};

// The file systems mounted now, in the order they were mounted.
std::vector<TMount> ReadMounts();

// The drives among mounts, "/" first and the others in order of their mount points. "/" is
// there even when no mount names it.
std::vector<TDrive> DrivesOf(const std::vector<TMount>& mounts);

// The drive that holds a folder: the one with the longest mount point above it; -1 when none.
int DriveOf(const std::vector<TDrive>& drives, const std::string& folder);

// How a drive is shown: its mount point and its label, e.g. "/  [sda1]".
std::string DriveText(const TDrive& drive);
