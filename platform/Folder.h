#pragma once
// Folders: paths, the process's current directory, and entering and walking a folder.

#include <dirent.h>
#include <fcntl.h>

#include <string>
#include <vector>

// The folder and the name joined by "/"; at "/" the result is "/name", never "//name".
std::string JoinPath(const std::string& folder, const std::string& name);
// An absolute folder path without "." or ".." steps, doubled or trailing slashes. A relative
// path is taken from the current directory.
std::string AbsoluteFolder(const std::string& path);
// The process's current directory, "/" when it cannot be found out.
std::string WorkingDirectory();
// Makes a folder the process's current directory: 0, or the reason it is not a folder that
// can be entered (an errno value). A path of any length.
int EnterFolder(const std::string& path);
// A handle on a folder named by a path of any length, opened O_DIRECTORY | O_CLOEXEC with
// access O_RDONLY (to read it) or O_PATH (to enter it or to open names in it); -1 with errno
// when it cannot be opened. A path longer than the system takes in one call is walked down a
// piece at a time, each piece opened from the handle on the folder above it, so a folder
// nested deeper than PATH_MAX is reached as the shell reaches it.
int OpenFolder(const std::string& path, int access = O_RDONLY);
// Whether a folder (AT_FDCWD: the current one) has an entry spelled exactly so. Where the file
// system ignores case, a lookup of "readme" finds "README" without the folder listing
// "readme". When the folder cannot be read, true: in doubt the name counts as taken by
// another file, which is left alone.
bool ListsEntry(int dirFd, const std::string& name);
// The current directory moved to a folder for as long as this lives, then back where it was.
class TFolderVisit {
public:
    explicit TFolderVisit(int dirFd);
    ~TFolderVisit();
    TFolderVisit(const TFolderVisit&) = delete;
    TFolderVisit& operator=(const TFolderVisit&) = delete;
    bool Entered() const { return entered_; }

private:
    int back_ = -1;
    bool entered_ = false;
};
// What the platform says when a folder cannot be entered or read.
[[noreturn]] void ThrowInOutError(int err);

// A folder opened and made the process's current directory. A folder that cannot be opened
// or entered throws before the current directory changes.
class EnteredFolder {
public:
    explicit EnteredFolder(const std::string& path);
    ~EnteredFolder();
    EnteredFolder(const EnteredFolder&) = delete;
    EnteredFolder& operator=(const EnteredFolder&) = delete;

    // A link to a file is listed as a file, but it is not the same entry as a plain file.
    enum class Kind { File, LinkToFile, Folder, Other };
    // Calls visit(name, kind) for every name but "." and "..". The type comes from the folder
    // entry itself; only links and names of unknown type cost a stat. The entries come
    // straight from the kernel, a buffer at a time: readdir's own work for each entry would
    // cost a tenth of the reading of a large folder.
    template <class Visit> void ForEach(Visit visit)
    {
        while (const std::size_t filled = readEntries()) {
            for (std::size_t at = 0; at < filled;) {
                const auto* e = reinterpret_cast<const dirent64*>(entries_.data() + at);
                at += e->d_reclen;
                const char* n = e->d_name;
                if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
                    continue;
                visit(n, kindOf(n, e->d_type));
            }
        }
    }

private:
    Kind kindOf(const char* name, unsigned char type) const;
    // The next entries into entries_: how many bytes they fill, 0 at the end (or on an error).
    std::size_t readEntries();
    DIR* dir_ = nullptr;
    std::vector<char> entries_;
};
