#pragma once
// A run of moves cut off as by a crash: it runs in a child process that kills itself dead once
// the journal has been told of k moves, so nothing it still held reaches the disk.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>

#include "journal/Journal.h"

// True when the child died by the signal, as it should.
inline bool RunCutOffAfter(int k, const std::function<void()>& run)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        TJournalRun::AfterMove = [k](std::size_t told) {
            if (int(told) == k)
                raise(SIGKILL);
        };
        run();
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}
