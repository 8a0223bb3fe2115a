// Work started beside a thread: it runs, off that thread's processor whenever the process has
// another, and may still run, and start what it starts, on every processor the starter may.

#include <gtest/gtest.h>
#include <sched.h>

#include <vector>

#include "platform/Threads.h"

namespace {

std::vector<int> processorsOf(const cpu_set_t& set)
{
    std::vector<int> processors;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set))
            processors.push_back(c);
    return processors;
}

// The processors the calling thread may run on.
std::vector<int> allowed()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    EXPECT_EQ(::sched_getaffinity(0, sizeof set, &set), 0);
    return processorsOf(set);
}

// Keeps the calling thread to the given processors for as long as it lives, then puts back
// the ones it had.
class Pinned {
public:
    explicit Pinned(const std::vector<int>& to)
    {
        CPU_ZERO(&before_);
        EXPECT_EQ(::sched_getaffinity(0, sizeof before_, &before_), 0);
        cpu_set_t set;
        CPU_ZERO(&set);
        for (const int c : to)
            CPU_SET(c, &set);
        EXPECT_EQ(::sched_setaffinity(0, sizeof set, &set), 0);
    }
    ~Pinned() { ::sched_setaffinity(0, sizeof before_, &before_); }
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

private:
    cpu_set_t before_;
};

struct Seen {
    bool ran = false;
    int processor = -1;        // where the work began
    std::vector<int> mayRunOn; // the processors it, and what it starts, may run on
};

Seen startBeside(int starter)
{
    Seen seen;
    threads::StartBeside(starter, [&] {
        seen.processor = ::sched_getcpu();
        seen.mayRunOn = allowed();
        seen.ran = true;
    }).join();
    return seen;
}

} // namespace

TEST(Threads, WorkStartedBesideBeginsOffTheStartersProcessorAndMayRunOnAllOfIts)
{
    const std::vector<int> mine = allowed();
    ASSERT_FALSE(mine.empty());
    {
        // One processor alone: the work still runs, on it; so it does for a processor the
        // thread may not run on anyway, or none.
        const Pinned pinned({mine[0]});
        for (const int starter : {mine[0], mine[0] + 1, -1}) {
            const Seen seen = startBeside(starter);
            EXPECT_TRUE(seen.ran);
            EXPECT_EQ(seen.processor, mine[0]);
            EXPECT_EQ(seen.mayRunOn, std::vector<int>{mine[0]});
        }
    }
    if (mine.size() < 2)
        GTEST_SKIP() << "this machine gives the test one processor";
    const std::vector<int> two{mine[0], mine[1]};
    const Pinned pinned(two);
    for (const int starter : two) {
        const Seen seen = startBeside(starter);
        EXPECT_TRUE(seen.ran);
        EXPECT_EQ(seen.processor, starter == mine[0] ? mine[1] : mine[0]);
        EXPECT_EQ(seen.mayRunOn, two);
    }
}
