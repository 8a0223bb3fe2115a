// Work started beside a thread: it runs, and off that thread's processor whenever the process
// has another.

#include <gtest/gtest.h>
#include <sched.h>

#include <vector>

#include "platform/Threads.h"

namespace {

// The processors the calling thread may run on.
cpu_set_t allowed()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    EXPECT_EQ(::sched_getaffinity(0, sizeof set, &set), 0);
    return set;
}

cpu_set_t only(std::vector<int> processors)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int c : processors)
        CPU_SET(c, &set);
    return set;
}

// Keeps the calling thread to the given processors for as long as it lives, then puts back
// the ones it had.
class Pinned {
public:
    explicit Pinned(const cpu_set_t& to) : before_(allowed())
    {
        EXPECT_EQ(::sched_setaffinity(0, sizeof to, &to), 0);
    }
    ~Pinned() { ::sched_setaffinity(0, sizeof before_, &before_); }
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

private:
    cpu_set_t before_;
};

// The processors the work started beside `starter` was given.
std::vector<int> workProcessors(int starter)
{
    bool ran = false;
    cpu_set_t set;
    threads::StartBeside(starter, [&] {
        set = allowed();
        ran = true;
    }).join();
    EXPECT_TRUE(ran);
    std::vector<int> processors;
    for (int c = 0; ran && c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set))
            processors.push_back(c);
    return processors;
}

} // namespace

TEST(Threads, WorkStartedBesideRunsOffTheStartersProcessorWhenThereIsAnother)
{
    const cpu_set_t all = allowed();
    std::vector<int> mine;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &all))
            mine.push_back(c);
    ASSERT_FALSE(mine.empty());
    {
        // One processor alone: the work still runs, on it.
        const Pinned pinned(only({mine[0]}));
        EXPECT_EQ(workProcessors(mine[0]), std::vector<int>{mine[0]});
        // A processor the thread may not run on anyway changes nothing.
        EXPECT_EQ(workProcessors(mine[0] + 1), std::vector<int>{mine[0]});
        EXPECT_EQ(workProcessors(-1), std::vector<int>{mine[0]});
    }
    if (mine.size() < 2)
        GTEST_SKIP() << "this machine gives the test one processor";
    // Two: the work keeps to the other one, whichever the starter's is; with a third, to the
    // two others.
    const Pinned pinned(only({mine[0], mine[1]}));
    EXPECT_EQ(workProcessors(mine[0]), std::vector<int>{mine[1]});
    EXPECT_EQ(workProcessors(mine[1]), std::vector<int>{mine[0]});
    if (mine.size() >= 3) {
        const Pinned three(only({mine[0], mine[1], mine[2]}));
        EXPECT_EQ(workProcessors(mine[1]), (std::vector<int>{mine[0], mine[2]}));
    }
}
