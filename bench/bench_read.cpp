// Reading a folder, in a fresh process: the first (cold) reading, then the median of REPS
// more (warm).
//
//   bench_read bare FOLDER REPS      getdents64 of the regular, not hidden files, their names
//                                    copied into one buffer and sorted by strcasecmp: what a
//                                    plain program does that lists a folder in order
//   bench_read read FOLDER REPS      getdents64 of the folder and a look at each entry's type
//                                    and name, nothing kept and no sort
//   bench_read collated FOLDER REPS  readdir into strings, sorted in the file list's own order
//                                    (for information: our own collation)
//   bench_read list FOLDER REPS      the file list reads the folder (mask "*.*"); the warm
//                                    readings read it again unchanged
//
// Prints "cold_ms=... warm_ms=... count=... anon_kb=... start_anon_kb=...": the times, and the
// memory the process allocated at the end and before the first reading.

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Measure.h"
#include "platform/Collation.h"
#include "ui/Application.h"
#include "ui/FileCtrl.h"

namespace {

struct LinuxDirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

constexpr std::size_t chunk = 64 * 1024;

// Calls visit(entry) for every entry of the folder, through getdents64 into buf.
template <class Visit> std::size_t getdents(const std::string& folder, char* buf, Visit visit)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    std::size_t count = 0;
    for (;;) {
        const long n = ::syscall(SYS_getdents64, fd, buf, chunk);
        if (n <= 0)
            break;
        for (long at = 0; at < n;) {
            auto* e = reinterpret_cast<LinuxDirent64*>(buf + at);
            at += e->d_reclen;
            if (e->d_name[0] != '.' && e->d_type == DT_REG) {
                visit(e);
                ++count;
            }
        }
    }
    ::close(fd);
    return count;
}

// The yardstick for a first reading: the names in one growing buffer, sorted ignoring case.
std::size_t bareSorted(const std::string& folder)
{
    std::vector<char> names;
    std::vector<std::size_t> starts;
    std::vector<char> buf(chunk);
    getdents(folder, buf.data(), [&](const LinuxDirent64* e) {
        starts.push_back(names.size());
        names.insert(names.end(), e->d_name, e->d_name + std::strlen(e->d_name) + 1);
    });
    std::vector<const char*> sorted;
    sorted.reserve(starts.size());
    for (std::size_t at : starts)
        sorted.push_back(names.data() + at);
    std::sort(sorted.begin(), sorted.end(),
              [](const char* a, const char* b) { return ::strcasecmp(a, b) < 0; });
    return sorted.size();
}

// The yardstick for a reading again: the folder's entries, each looked at, none kept.
std::size_t bareRead(const std::string& folder)
{
    static std::vector<char> buf(chunk);
    volatile unsigned char seen = 0;
    return getdents(folder, buf.data(),
                    [&](const LinuxDirent64* e) { seen = seen ^ e->d_name[0]; });
}

std::size_t collatedRead(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* d = ::opendir(folder.c_str());
    if (!d)
        return 0;
    while (dirent* e = ::readdir(d))
        if (e->d_name[0] != '.' && e->d_type == DT_REG)
            names.emplace_back(e->d_name);
    ::closedir(d);
    SortNames(names);
    return names.size();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_read bare|read|collated|list FOLDER REPS\n");
        return 2;
    }
    const std::string what = argv[1], folder = argv[2];
    const int reps = std::atoi(argv[3]);
    TApplication app;
    Application = &app;
    TFileListBox list(nullptr);
    const long startAnon = bench::residentKb("RssAnon:");
    std::vector<double> warm;
    double cold = 0;
    std::size_t count = 0;
    for (int r = 0; r <= reps; ++r) {
        const double start = bench::nowMs();
        if (what == "bare") {
            count = bareSorted(folder);
        } else if (what == "read") {
            count = bareRead(folder);
        } else if (what == "collated") {
            count = collatedRead(folder);
        } else if (r == 0) {
            list.SetDirectory(folder);
            count = std::size_t(list.Count());
        } else {
            list.Update();
        }
        const double ms = bench::nowMs() - start;
        if (r == 0)
            cold = ms;
        else
            warm.push_back(ms);
    }
    std::printf("cold_ms=%.3f warm_ms=%.3f count=%zu anon_kb=%ld start_anon_kb=%ld\n", cold,
                median(warm), count, bench::residentKb("RssAnon:"), startAnon);
    Application = nullptr;
    return 0;
}
