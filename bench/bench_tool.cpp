// The helpers bench/run.sh drives the side-by-side benchmarks with:
//
//   bench_tool make FOLDER COUNT LENGTH   a folder of COUNT empty files, names LENGTH bytes long,
//                                         created in shuffled order
//   bench_tool namebytes FOLDER           the bytes of the names of its files
//   bench_tool time COMMAND ARGS...       runs the command and prints its wall time as
//                                         "wall_ms=..."; the command sees its start time in
//                                         QUORVIX_BENCH_T0 (steady clock, ms)
//   bench_tool journal STATE FOLDER RUNS  RUNS single renames in FOLDER (a file moved to and
//                                         fro), each recorded as a run of its own in the
//                                         journal of the state home STATE

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "Measure.h"
#include "journal/Journal.h"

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

int journal(const std::string& state, const std::string& folder, int runs)
{
    ::setenv("XDG_STATE_HOME", state.c_str(), 1);
    ::mkdir(folder.c_str(), 0755);
    const std::string names[2] = {"journal-a.txt", "journal-b.txt"};
    ::close(::open((folder + "/" + names[0]).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    const TJournal store;
    for (int i = 0; i < runs; ++i) {
        const std::string& from = names[i % 2];
        const std::string& to = names[(i + 1) % 2];
        TJournalRun run;
        if (!run.Open(store, folder, {{from, to}})) {
            std::fprintf(stderr, "the journal in %s cannot be written\n", state.c_str());
            return 1;
        }
        const int moved = ::rename((folder + "/" + from).c_str(), (folder + "/" + to).c_str());
        run.Moved(0, moved == 0 ? 0 : 5);
        run.Close();
    }
    return 0;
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
    if (what == "journal" && argc == 5)
        return journal(argv[2], argv[3], std::atoi(argv[4]));
    std::fprintf(stderr, "usage: bench_tool make FOLDER COUNT LENGTH | namebytes FOLDER | "
                         "time COMMAND... | journal STATE FOLDER RUNS\n");
    return 2;
}
