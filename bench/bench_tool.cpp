// The helpers bench/run.sh drives the side-by-side benchmarks with:
//
//   bench_tool make FOLDER COUNT LENGTH   a folder of COUNT empty files, names LENGTH bytes long,
//                                         created in shuffled order
//   bench_tool namebytes FOLDER           the bytes of the names of its files
//   bench_tool time COMMAND ARGS...       runs the command and prints its wall time as
//                                         "wall_ms=..."; the command sees its start time in
//                                         QUORVIX_BENCH_T0 (steady clock, ms)

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "Measure.h"

namespace {

int make(const std::string& folder, int count, int length)
{
    if (count > 1000000 || length < 15) {
        std::fprintf(stderr, "at most 1,000,000 files, names of at least 15 bytes\n");
        return 2;
    }
    ::mkdir(folder.c_str(), 0755);
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937(42));
    for (int i : order) {
        const std::string path = folder + "/" + bench::nameOf(i, length);
        const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd < 0) {
            std::perror(path.c_str());
            return 1;
        }
        ::close(fd);
    }
    return 0;
}

int nameBytes(const std::string& folder)
{
    long long bytes = 0;
    for (const std::string& n : bench::entriesOf(folder))
        bytes += (long long)n.size();
    std::printf("%lld\n", bytes);
    return 0;
}

int timeCommand(char** argv)
{
    std::fflush(stdout);
    const double start = bench::nowMs();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("QUORVIX_BENCH_T0", std::to_string(start).c_str(), 1);
        ::execvp(argv[0], argv);
        std::perror(argv[0]);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::printf("wall_ms=%.3f\n", bench::nowMs() - start);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "make" && argc == 5)
        return make(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (what == "namebytes" && argc == 3)
        return nameBytes(argv[2]);
    if (what == "time" && argc > 2)
        return timeCommand(argv + 2);
    std::fprintf(stderr, "usage: bench_tool make FOLDER COUNT LENGTH | namebytes FOLDER | "
                         "time COMMAND...\n");
    return 2;
}
