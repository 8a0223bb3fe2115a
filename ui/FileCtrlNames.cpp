#include "ui/FileCtrlNames.h"

#include "ui/Forms.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <QByteArrayView>
#include <QString>

#include "platform/Exception.h"

namespace filectrl {

bool ReadsNow(const TControl& list, bool firstShown)
{
    if (firstShown)
        return true;
    const TForm* form = list.GetParentForm();
    return !form || form->Showing();
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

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
    while (!::getcwd(buf.data(), buf.size())) {
        if (errno != ERANGE)
            return "/";
        buf.resize(buf.size() * 2);
    }
    return buf.data();
}

void ThrowInOutError(int err)
{
    if (err == EACCES || err == EPERM)
        throw EInOutError("File access denied", err);
    throw EInOutError("I/O error " + std::to_string(err), err);
}

EnteredFolder::EnteredFolder(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        ThrowInOutError(errno);
    if (::fchdir(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ThrowInOutError(err);
    }
    dir_ = ::fdopendir(fd);
    if (!dir_) {
        const int err = errno;
        ::close(fd);
        ThrowInOutError(err);
    }
}

EnteredFolder::~EnteredFolder()
{
    ::closedir(dir_);
}

EnteredFolder::Kind EnteredFolder::kindOf(const dirent* e) const
{
    if (e->d_type == DT_REG)
        return Kind::File;
    if (e->d_type == DT_DIR)
        return Kind::Folder;
    if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN)
        return Kind::Other;
    // A link counts as what it leads to; a dangling one as nothing.
    struct stat st;
    if (::fstatat(::dirfd(dir_), e->d_name, &st, 0) != 0)
        return Kind::Other;
    if (S_ISREG(st.st_mode))
        return Kind::File;
    return S_ISDIR(st.st_mode) ? Kind::Folder : Kind::Other;
}

namespace {

bool isAscii(const std::string& s)
{
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool validUtf8(const std::string& s)
{
    return QByteArrayView(s.data(), qsizetype(s.size())).isValidUtf8();
}

QString fromUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The key that orders a name: its case-folded bytes. Most names are ASCII and take the cheap
// road; names that are not valid UTF-8 fold their ASCII letters only.
void appendFoldKey(const std::string& name, std::string& keys)
{
    if (isAscii(name) || !validUtf8(name)) {
        for (char c : name)
            keys.push_back(lowerAscii(c));
        return;
    }
    const QByteArray folded = fromUtf8(name).toCaseFolded().toUtf8();
    keys.append(folded.constData(), std::size_t(folded.size()));
}

} // namespace

void SortCaseless(std::vector<std::string>& names)
{
    struct Rec {
        std::uint32_t off, len, idx;
    };
    std::size_t total = 0;
    for (const std::string& n : names)
        total += n.size();
    std::string keys;
    keys.reserve(total + total / 8);
    std::vector<Rec> recs;
    recs.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::size_t off = keys.size();
        appendFoldKey(names[i], keys);
        recs.push_back({std::uint32_t(off), std::uint32_t(keys.size() - off), std::uint32_t(i)});
    }
    const char* k = keys.data();
    std::sort(recs.begin(), recs.end(), [&](const Rec& a, const Rec& b) {
        if (int c = std::memcmp(k + a.off, k + b.off, std::min(a.len, b.len)))
            return c < 0;
        if (a.len != b.len)
            return a.len < b.len;
        return names[a.idx] < names[b.idx];
    });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (const Rec& r : recs)
        sorted.push_back(std::move(names[r.idx]));
    names.swap(sorted);
}

} // namespace filectrl
