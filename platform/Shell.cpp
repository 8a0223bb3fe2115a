#include "platform/Shell.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

extern char** environ;

namespace {

std::mutex programMutex;
std::string openProgram = "xdg-open";

std::string currentProgram()
{
    std::lock_guard<std::mutex> lock(programMutex);
    return openProgram;
}

bool isOpenVerb(const char* verb)
{
    return !verb || !*verb || std::strcmp(verb, "open") == 0;
}

// The handler runs in a session of its own, with default signal handling and nothing blocked,
// whatever this process set up for itself.
struct SpawnSetup {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;

    explicit SpawnSetup(const char* dir)
    {
        posix_spawnattr_init(&attr);
        sigset_t all, none;
        sigfillset(&all);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attr, &all);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK |
                                            POSIX_SPAWN_SETSID);
        posix_spawn_file_actions_init(&actions);
        if (dir && *dir)
            posix_spawn_file_actions_addchdir_np(&actions, dir);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
};

// Nobody waits for the handler; this thread only keeps it from lingering as a zombie. (Qt's
// detached start would spare the thread, but it takes the arguments as text and turns a name
// that is not UTF-8 into another name.)
void reapLater(pid_t pid)
{
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

void SetShellOpenProgram(const std::string& program)
{
    std::lock_guard<std::mutex> lock(programMutex);
    openProgram = program;
}

void ShellExecuteA(void*, const char* verb, const char* file, const char*, const char* dir, int)
{
    if (!isOpenVerb(verb) || !file || !*file)
        return;
    std::string program = currentProgram();
    std::string argument = file;
    char* argv[] = {program.data(), argument.data(), nullptr};
    SpawnSetup setup(dir);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), &setup.actions, &setup.attr, argv, environ) == 0)
        reapLater(pid);
}
