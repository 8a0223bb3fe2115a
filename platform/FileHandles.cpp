// Opening with share mode 0, as far as Linux can make an open exclusive.
//
// Detected, so that the open fails with ERROR_SHARING_VIOLATION:
//  - any handle of ours open on the file, in this or another running instance of the program:
//    every handle holds a flock() lock on the whole file, exclusive for share mode 0, shared
//    otherwise, taken without waiting;
//  - any descriptor open on the file in any process, this one included (an editor or player
//    that keeps the file open, a memory mapping): share mode 0 takes a write lease and gives
//    it back at once. The kernel grants one only while no other descriptor is open on the
//    file. It needs the file's owner or root, and a local file system that supports leases;
//  - a record lock (fcntl or open-file-description lock) of another program on the file.
// Not detected: programs that read or write a file and close it again (most editors keep no
// descriptor), descriptors on files of other owners when we are neither their owner nor root,
// file systems without leases (network and user-space file systems), O_PATH descriptors.
// While the lease is held, for a few microseconds, another program's open waits for it (or
// fails with EWOULDBLOCK when it opens without blocking).

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>
#include <unordered_set>

#include "platform/Failure.h"
#include "platform/FileHandle.h"
#include "platform/Files.h"

namespace {

std::mutex handlesMutex;
std::unordered_set<const OpenFile*> liveHandles;

HANDLE failOpen(DWORD code)
{
    SetLastError(code);
    return INVALID_HANDLE_VALUE;
}

HANDLE failOpen(int fd, DWORD code)
{
    close(fd);
    return failOpen(code);
}

int openFlags(DWORD access)
{
    bool read = access & GENERIC_READ;
    bool write = access & GENERIC_WRITE;
    int flags = write ? (read ? O_RDWR : O_WRONLY) : O_RDONLY;
    // Never hang in an open of a FIFO that has no writer.
    return flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
}

// The lease's break signal would end the process by default; nothing needs doing on it.
void onLeaseBreak(int) {}

void keepLeaseBreakHarmless()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction old {};
        if (sigaction(SIGIO, nullptr, &old) != 0 || old.sa_handler != SIG_DFL)
            return;
        struct sigaction quiet {};
        quiet.sa_handler = onLeaseBreak;
        quiet.sa_flags = SA_RESTART;
        sigemptyset(&quiet.sa_mask);
        sigaction(SIGIO, &quiet, nullptr);
    });
}

bool openElsewhere(int fd)
{
    keepLeaseBreakHarmless();
    if (fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
        fcntl(fd, F_SETLEASE, F_UNLCK);
        return false;
    }
    // EAGAIN: another descriptor is open. Anything else: the system cannot tell us.
    return errno == EAGAIN;
}

bool recordLockedElsewhere(int fd)
{
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
}

// False when another handle excludes this one; a file system without flock() locks lets the
// open go on unguarded.
bool lockForShareMode(int fd, DWORD share)
{
    if (flock(fd, (share == 0 ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
        return true;
    return errno != EWOULDBLOCK;
}

HANDLE registerHandle(int fd, DWORD access)
{
    auto* file = new OpenFile{fd, access};
    std::lock_guard<std::mutex> lock(handlesMutex);
    liveHandles.insert(file);
    return const_cast<OpenFile*>(file);
}

// A name whose folder is missing is a path not found, as opposed to a file not found.
DWORD openErrorCode(int err, const std::string& path)
{
    std::size_t slash = path.rfind('/');
    if (err != ENOENT || slash == std::string::npos)
        return ErrorCodeFromErrno(err);
    struct stat st;
    std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    return stat(folder.c_str(), &st) == 0 ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

// Whether another holder excludes an exclusive open of fd's file.
bool heldElsewhere(int fd, const struct stat& st)
{
    return recordLockedElsewhere(fd) || (S_ISREG(st.st_mode) && openElsewhere(fd));
}

} // namespace

const OpenFile* OpenFileOf(HANDLE handle)
{
    auto* file = static_cast<const OpenFile*>(handle);
    std::lock_guard<std::mutex> lock(handlesMutex);
    if (liveHandles.count(file) == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return file;
}

HANDLE CreateFileA(const char* name, DWORD access, DWORD share, void*, DWORD disposition, DWORD,
                   HANDLE)
{
    if (!name || disposition != OPEN_EXISTING)
        return failOpen(ERROR_INVALID_PARAMETER);
    // The name is the listed entry's exact name on disk: "b." that vanished is not "b".
    std::string path = name;
    if (path.empty())
        return failOpen(ERROR_INVALID_NAME);

    int fd = open(path.c_str(), openFlags(access));
    if (fd < 0)
        return failOpen(openErrorCode(errno, path));
    struct stat st;
    if (fstat(fd, &st) != 0)
        return failOpen(fd, ErrorCodeFromErrno(errno));
    if (S_ISDIR(st.st_mode))
        return failOpen(fd, ERROR_ACCESS_DENIED);
    // A file nobody may write is read-only, also for root.
    if ((access & GENERIC_WRITE) && (st.st_mode & 0222) == 0)
        return failOpen(fd, ERROR_ACCESS_DENIED);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    if (!lockForShareMode(fd, share) || (share == 0 && heldElsewhere(fd, st)))
        return failOpen(fd, ERROR_SHARING_VIOLATION);
    SetLastError(ERROR_SUCCESS);
    return registerHandle(fd, access);
}

BOOL CloseHandle(HANDLE handle)
{
    auto* file = static_cast<const OpenFile*>(handle);
    {
        std::lock_guard<std::mutex> lock(handlesMutex);
        if (liveHandles.erase(file) == 0)
            return FailWith(ERROR_INVALID_HANDLE);
    }
    int result = close(file->fd);
    int err = errno;
    delete file;
    return result == 0 ? TRUE : FailWithErrno(err);
}
