// Reading a folder of 100,000 files into the file list, beside the bare cost of readdir and a
// sort in the same order (the user's order of words, without case); and the selection-wide and
// one-entry operations on such a list.

#include <dirent.h>
#include <fcntl.h>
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

#include "BigFolder.h"
#include "platform/Collation.h"
#include "ui/Application.h"
#include "ui/FileCtrl.h"

namespace {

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
        SortNames(names);
        benchmark::DoNotOptimize(names.data());
    }
    state.SetItemsProcessed(state.iterations() * fileCount);
}
BENCHMARK(BM_BareReaddirAndSort)->Unit(benchmark::kMillisecond);

// The same order by comparing decoded names, without sort keys: what the keys save.
void BM_SortByComparingOnly(benchmark::State& state)
{
    const TNameOrder& order = UserNameOrder();
    for (auto _ : state) {
        std::vector<std::string> names = folder->names;
        std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
            return order.Compare(a, b) < 0;
        });
        benchmark::DoNotOptimize(names.data());
    }
    state.SetItemsProcessed(state.iterations() * fileCount);
}
BENCHMARK(BM_SortByComparingOnly)->Unit(benchmark::kMillisecond);

void BM_SortByKeys(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::string> names = folder->names;
        SortNames(names);
        benchmark::DoNotOptimize(names.data());
    }
    state.SetItemsProcessed(state.iterations() * fileCount);
}
BENCHMARK(BM_SortByKeys)->Unit(benchmark::kMillisecond);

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
