#pragma once
// What the side-by-side benchmarks share: a clock, the resident memory, and folders of empty
// files with names of a chosen length.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

inline double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// The process's resident memory in KiB: all of it ("VmRSS:"), or a part ("RssAnon:" is
// what the program allocated, "RssFile:" the pages of its files and libraries).
inline long residentKb(const char* field = "VmRSS:")
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, std::strlen(field)) == 0)
            kb = std::strtol(line + std::strlen(field), nullptr, 10);
    std::fclose(f);
    return kb;
}

// Name i (below 1,000,000) of a folder whose names are all `length` bytes (at least 15):
// some in upper and mixed case, so that the order really has to ignore case.
inline std::string nameOf(int i, int length)
{
    const char* shape = i % 10 == 0 ? "FILE-%06d" : i % 10 == 1 ? "File-%06d" : "file-%06d";
    char head[32];
    std::snprintf(head, sizeof head, shape, i);
    std::string name = head;
    static const char pad[] = "-abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz";
    const int padLength = length - int(name.size()) - 4;
    if (padLength > 0)
        name.append(pad, std::size_t(padLength));
    return name + ".txt";
}

// The regular, not hidden entries of a folder.
inline std::vector<std::string> entriesOf(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* d = ::opendir(folder.c_str());
    if (!d)
        throw std::runtime_error("cannot read " + folder);
    while (dirent* e = ::readdir(d))
        if (e->d_name[0] != '.')
            names.emplace_back(e->d_name);
    ::closedir(d);
    return names;
}

} // namespace bench
