// Reading a folder of 100,000 files into the file list, beside the bare cost of readdir and a
// sort without regard to case; and the selection-wide and one-entry operations on such a list.

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ui/Application.h"
#include "ui/FileCtrl.h"

namespace {

constexpr int fileCount = 100000;

// The folder of empty files, made once for every benchmark and removed at the end.
class BigFolder {
public:
    BigFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string tmpl = std::string(base && *base ? base : "/tmp") + "/quorvix-bench-XXXXXX";
        if (!mkdtemp(tmpl.data()))
            throw std::runtime_error("mkdtemp failed");
        path = tmpl;
        std::vector<int> order(fileCount);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), std::mt19937(42));
        for (int i : order)
            names.push_back(nameOf(i));
        for (const std::string& n : names) {
            const int fd = ::open((path + "/" + n).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd < 0)
                throw std::runtime_error("cannot create " + n);
            ::close(fd);
        }
    }
    ~BigFolder()
    {
        if (chdir("/") != 0)
            return;
        for (const std::string& n : names)
            ::unlink((path + "/" + n).c_str());
        ::rmdir(path.c_str());
    }
    BigFolder(const BigFolder&) = delete;
    BigFolder& operator=(const BigFolder&) = delete;

    std::string path;
    std::vector<std::string> names;

private:
    // Some names in upper and mixed case, so the order really has to ignore case.
    static std::string nameOf(int i)
    {
        const char* shape = i % 10 == 0   ? "FILE-%06d.TXT"
                            : i % 10 == 1 ? "File-%06d.txt"
                                          : "file-%06d.txt";
        char buf[32];
        std::snprintf(buf, sizeof buf, shape, i);
        return buf;
    }
};

BigFolder* folder = nullptr;

void BM_BareReaddirAndSort(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::string> names;
        names.reserve(fileCount);
        DIR* d = ::opendir(folder->path.c_str());
        while (dirent* e = ::readdir(d))
            if (e->d_name[0] != '.' && e->d_type == DT_REG)
                names.emplace_back(e->d_name);
        ::closedir(d);
        std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            return ::strcasecmp(a.c_str(), b.c_str()) < 0;
        });
        benchmark::DoNotOptimize(names.data());
    }
    state.SetItemsProcessed(state.iterations() * fileCount);
}
BENCHMARK(BM_BareReaddirAndSort)->Unit(benchmark::kMillisecond);

void BM_FileListRead(benchmark::State& state, const char* mask)
{
    TFileListBox list(nullptr);
    list.SetMask(mask);
    list.SetDirectory(folder->path);
    for (auto _ : state)
        list.Update();
    if (list.Count() != fileCount)
        state.SkipWithError("the list does not hold every file");
    state.SetItemsProcessed(state.iterations() * fileCount);
}
BENCHMARK_CAPTURE(BM_FileListRead, every_file, "*.*")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FileListRead, mask_txt, "*.txt")->Unit(benchmark::kMillisecond);

void BM_FileListSelectAll(benchmark::State& state)
{
    TFileListBox list(nullptr);
    list.SetMultiSelect(true);
    list.SetDirectory(folder->path);
    for (auto _ : state)
        list.SelectAll();
    if (list.SelCount() != fileCount)
        state.SkipWithError("not every entry is selected");
}
BENCHMARK(BM_FileListSelectAll)->Unit(benchmark::kMicrosecond);

void BM_FileListSetItem(benchmark::State& state)
{
    TFileListBox list(nullptr);
    list.SetMultiSelect(true);
    list.SetDirectory(folder->path);
    list.SelectAll();
    const std::string names[2] = {"renamed-a.txt", "renamed-b.txt"};
    int n = 0;
    for (auto _ : state)
        list.SetItem(fileCount / 2, names[++n & 1]);
}
BENCHMARK(BM_FileListSetItem)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BigFolder big;
    folder = &big;
    // The list runs as in the program, with an application object but nothing to show it.
    TApplication app;
    Application = &app;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
