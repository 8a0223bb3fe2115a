/*
 * Cleans up paths and opens, enters and lists folders through descriptors. OpenFolder does the
 * opening for both EnterFolder and EnteredFolder, so either takes a path longer than PATH_MAX.
 * EnteredFolder keeps its descriptor inside a DIR, from which readEntries fills a buffer and
 * kindOf sorts the names found there. The current directory belongs to the whole process, so
 * entering a folder changes what relative names mean in its other threads too.
 */
#include "platform/Folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "platform/Exception.h"
#include "platform/Translate.h"

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

// Works on the text alone: "/a/./b//../c/" becomes "/a/c", and ".." at the root is dropped. Links
// are not resolved, so ".." after a link removes the link's own name.
std::string AbsoluteFolder(const std::string& path)
{
    std::string whole = !path.empty() && path[0] == '/' ? path : JoinPath(WorkingDirectory(), path);
    std::vector<std::string> steps;
    std::size_t start = 0;
    while (start <= whole.size()) {
        std::size_t slash = whole.find('/', start);
        if (slash == std::string::npos)
            slash = whole.size();
        std::string step = whole.substr(start, slash - start);
        if (step == "..") {
            if (!steps.empty())
                steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(std::move(step));
        }
        start = slash + 1;
    }
    std::string out;
    for (const std::string& s : steps)
        out += "/" + s;
    return out.empty() ? "/" : out;
}

std::string WorkingDirectory()
{
    std::vector<char> buf(4096);
    // ERANGE means only that the buffer is too small, so it doubles until the path fits.
    while (!::getcwd(buf.data(), buf.size())) {
        if (errno != ERANGE)
            return "/";
        buf.resize(buf.size() * 2);
    }
    return buf.data();
}

int EnterFolder(const std::string& path)
{
    // O_PATH asks for no read permission: a folder that may be entered but not listed still works.
    const int fd = OpenFolder(path, O_PATH);
    if (fd < 0)
        return errno;
    const int err = ::fchdir(fd) != 0 ? errno : 0;
    ::close(fd);
    return err;
}

int OpenFolder(const std::string& path, int access)
{
    const int flags = access | O_DIRECTORY | O_CLOEXEC;
    // PATH_MAX counts the closing NUL, so the longest path for one call has PATH_MAX - 1 bytes.
    if (path.size() < PATH_MAX)
        return ::open(path.c_str(), flags);
    // The folders on the way are only passed through.
    constexpr int through = O_PATH | O_DIRECTORY | O_CLOEXEC;
    int fd = ::open(path[0] == '/' ? "/" : ".", through);
    std::size_t at = path.find_first_not_of('/');
    while (fd >= 0) {
        // The rest in one piece when it fits, else up to the last slash that fits.
        std::string piece = ".";
        std::size_t end = path.size();
        if (at != std::string::npos) {
            // With PATH_MAX 4096 and at 0, the slash found is at index 4095 or before, so a piece
            // has at most 4095 bytes. No slash past at means a single name too long to pass.
            if (end - at >= PATH_MAX)
                end = path.rfind('/', at + PATH_MAX - 1);
            if (end == std::string::npos || end <= at) {
                ::close(fd);
                errno = ENAMETOOLONG;
                return -1;
            }
            piece = path.substr(at, end - at);
            at = path.find_first_not_of('/', end);
        }
        // Trailing slashes leave at as npos, so the piece before them already gets the caller's
        // flags.
        const bool last = at == std::string::npos || end == path.size();
        const int next = ::openat(fd, piece.c_str(), last ? flags : through);
        const int err = errno;
        ::close(fd);
        // The close may overwrite errno, which the caller reads after -1.
        errno = err;
        if (next < 0 || last)
            return next;
        fd = next;
    }
    return -1;
}

bool ListsEntry(int dirFd, const std::string& name)
{
    // A new open of "." starts at the first entry and leaves dirFd's own position alone.
    const int fd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return true;
    }
    bool found = false;
    while (dirent* e = ::readdir(dir))
        if (name == e->d_name) {
            found = true;
            break;
        }
    ::closedir(dir);
    return found;
}

TFolderVisit::TFolderVisit(int dirFd)
{
    back_ = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    // Without a way back the folder is not entered at all.
    entered_ = back_ >= 0 && ::fchdir(dirFd) == 0;
}

TFolderVisit::~TFolderVisit()
{
    // Going back cannot fail in a way a destructor could report; the folder it left stays open
    // through back_.
    if (entered_ && ::fchdir(back_) != 0) {
    }
    if (back_ >= 0)
        ::close(back_);
}

void ThrowInOutError(int err)
{
    if (err == EACCES || err == EPERM)
        throw EInOutError(l10n::translate("EInOutError", "File access denied"), err);
    throw EInOutError(
        l10n::arg(l10n::translate("EInOutError", "I/O error %1"), {std::to_string(err)}), err);
}

EnteredFolder::EnteredFolder(const std::string& path)
{
    const int fd = OpenFolder(path);
    if (fd < 0)
        ThrowInOutError(errno);
    // From here the DIR owns fd, and closedir closes it. A constructor that throws gets no
    // destructor call, so each failure below cleans up itself.
    dir_ = ::fdopendir(fd);
    if (!dir_) {
        const int err = errno;
        ::close(fd);
        ThrowInOutError(err);
    }
    // The current directory moves last, once nothing else can fail.
    if (::fchdir(fd) != 0) {
        const int err = errno;
        ::closedir(dir_);
        ThrowInOutError(err);
    }
}

// The process stays in the folder; only the handle is given up.
EnteredFolder::~EnteredFolder()
{
    ::closedir(dir_);
}

std::size_t EnteredFolder::readEntries()
{
    if (entries_.empty())
        entries_.resize(32 * 1024);
    // Reads on from the descriptor's position, which nothing rewinds, so one object lists its
    // folder once.
    const ssize_t n = ::getdents64(::dirfd(dir_), entries_.data(), entries_.size());
    return n > 0 ? std::size_t(n) : 0;
}

EnteredFolder::Kind EnteredFolder::kindOf(const char* name, unsigned char type) const
{
    if (type == DT_REG)
        return Kind::File;
    if (type == DT_DIR)
        return Kind::Folder;
    if (type != DT_LNK && type != DT_UNKNOWN)
        return Kind::Other;
    // A link counts as what it leads to; a dangling one as nothing. Where the entry does not
    // tell its type, the name itself is looked at first: a plain file costs one stat.
    struct stat st;
    bool link = type == DT_LNK;
    if (!link) {
        if (::fstatat(::dirfd(dir_), name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return Kind::Other;
        link = S_ISLNK(st.st_mode);
    }
    // Flag 0 follows the link, so a link to a folder comes out as Folder.
    if (link && ::fstatat(::dirfd(dir_), name, &st, 0) != 0)
        return Kind::Other;
    if (S_ISREG(st.st_mode))
        return link ? Kind::LinkToFile : Kind::File;
    return S_ISDIR(st.st_mode) ? Kind::Folder : Kind::Other;
}
