// Reading a folder, in a fresh process: the first (cold) reading, then the median of REPS
// more (warm).
//
//   bench_read bare FOLDER REPS   readdir of the regular, not hidden files into strings, sorted
//                                 in the file list's own order
//   bench_read list FOLDER REPS   the file list reads the folder (mask "*.*")
//
// Prints "cold_ms=... warm_ms=... count=... anon_kb=... start_anon_kb=...": the times, and the
// memory the process allocated at the end and before the first reading.

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Measure.h"
#include "platform/Collation.h"
#include "ui/Application.h"
#include "ui/FileCtrl.h"

namespace {

std::size_t bareRead(const std::string& folder)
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
        std::fprintf(stderr, "usage: bench_read bare|list FOLDER REPS\n");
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
            count = bareRead(folder);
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
