#pragma once
// Work begun on a thread of its own beside the thread that starts it.

#include <functional>
#include <thread>

namespace threads {

// Starts work on a new thread that begins on another processor than the one the calling thread
// runs on, as long as the process may run on another one. A new thread is often placed on its
// starter's processor and takes it over, while another one of the process's processors stays
// idle until the scheduler next balances them (a few milliseconds): the starter, which was to
// go on beside it, then waits for it instead. The thread is only moved: it, and the threads and
// processes it starts, may run on every processor the starter may. Throws std::system_error
// when no thread can be had, as std::thread does.
std::thread StartBeside(std::function<void()> work);
// The same, moving off the given processor.
std::thread StartBeside(int processor, std::function<void()> work);

// A thread waited for at the latest when its holder goes: held in a static, when the program
// ends, so that it never outlives the library its work runs in.
struct JoinedThread {
    std::thread thread;
    JoinedThread() = default;
    JoinedThread(const JoinedThread&) = delete;
    JoinedThread& operator=(const JoinedThread&) = delete;
    ~JoinedThread() { wait(); }
    void wait()
    {
        if (thread.joinable())
            thread.join();
    }
};

} // namespace threads
