#pragma once
// A chain of folders whose path is longer than the system takes in one call (PATH_MAX), made,
// read and removed a level at a time through handles, as the shell reaches such a folder:
// no path of it is ever handed to the system whole.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

class DeepFolder {
public:
    // Levels of 200-byte names under base until the path holds at least length bytes.
    DeepFolder(const std::string& base, std::size_t length) : base_(base), path_(base)
    {
        fd_ = ::open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (int level = 0; fd_ >= 0 && path_.size() < length; ++level) {
            std::string name = "level" + std::to_string(level) + "-";
            name.resize(200, 'd');
            if (::mkdirat(fd_, name.c_str(), 0755) != 0)
                break;
            const int next = ::openat(fd_, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(fd_);
            fd_ = next;
            path_ += "/" + name;
            levels_.push_back(name);
        }
        if (fd_ < 0 || path_.size() < length)
            throw std::runtime_error("no deep folder under " + base);
    }
    ~DeepFolder()
    {
        // Each level is emptied from a handle on the one above it.
        if (fd_ >= 0)
            ::close(fd_);
        const int base = ::open(base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (base >= 0 && !levels_.empty())
            removeAt(base, levels_.front());
        if (base >= 0)
            ::close(base);
    }
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    // A handle on the deepest folder.
    int Fd() const { return fd_; }

    void AddFile(const std::string& name, const std::string& content = "") const
    {
        const int f = ::openat(fd_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (f < 0)
            throw std::runtime_error("cannot make " + name);
        (void)!::write(f, content.data(), content.size());
        ::close(f);
    }
    void AddFolder(const std::string& name) const { ::mkdirat(fd_, name.c_str(), 0755); }
    void Remove(const std::string& name) const { removeAt(fd_, name); }
    std::string Read(const std::string& name) const
    {
        const int f = ::openat(fd_, name.c_str(), O_RDONLY | O_CLOEXEC);
        if (f < 0)
            return "(missing)";
        std::string out;
        char buf[256];
        for (ssize_t n; (n = ::read(f, buf, sizeof buf)) > 0;)
            out.append(buf, std::size_t(n));
        ::close(f);
        return out;
    }
    // The names in the deepest folder (or in its folder sub), sorted bytewise.
    std::vector<std::string> Names(const std::string& sub = ".") const
    {
        std::vector<std::string> out;
        const int fd = ::openat(fd_, sub.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (DIR* d = fd < 0 ? nullptr : ::fdopendir(fd)) {
            while (dirent* e = ::readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    out.emplace_back(e->d_name);
            ::closedir(d);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // Whether the process's current directory is the folder sub of the deepest folder.
    bool IsCurrentDirectory(const std::string& sub = ".") const
    {
        struct stat here {
        }, there{};
        return ::stat(".", &here) == 0 && ::fstatat(fd_, sub.c_str(), &there, 0) == 0 &&
               here.st_dev == there.st_dev && here.st_ino == there.st_ino;
    }

private:
    static void removeAt(int dirFd, const std::string& name)
    {
        if (::unlinkat(dirFd, name.c_str(), 0) == 0)
            return;
        const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (DIR* d = fd < 0 ? nullptr : ::fdopendir(fd)) {
            std::vector<std::string> names;
            while (dirent* e = ::readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    names.emplace_back(e->d_name);
            for (const std::string& n : names)
                removeAt(::dirfd(d), n);
            ::closedir(d);
        }
        ::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
    }
    std::string base_;
    std::string path_;
    std::vector<std::string> levels_;
    int fd_ = -1;
};
