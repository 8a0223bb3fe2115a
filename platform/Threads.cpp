#include "platform/Threads.h"

#include <sched.h>

#include <utility>

namespace threads {

namespace {

// Moves the calling thread off the processor, if it may run on another one. It may then run on
// every processor again, as may the threads and processes it starts: it is only moved, and the
// scheduler leaves it where it now runs.
void moveOff(int processor)
{
    if (processor < 0 || processor >= CPU_SETSIZE)
        return;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(processor, &allowed))
        return;
    cpu_set_t others = allowed;
    CPU_CLR(processor, &others);
    if (CPU_COUNT(&others) == 0 || ::sched_setaffinity(0, sizeof others, &others) != 0)
        return;
    ::sched_setaffinity(0, sizeof allowed, &allowed);
}

} // namespace

std::thread StartBeside(std::function<void()> work)
{
    return StartBeside(::sched_getcpu(), std::move(work));
}

std::thread StartBeside(int processor, std::function<void()> work)
{
    return std::thread([processor, work = std::move(work)] {
        moveOff(processor);
        work();
    });
}

} // namespace threads
