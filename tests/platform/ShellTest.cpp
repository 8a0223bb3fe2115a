// The shell's "open": the handler gets the name as its one argument, untouched by any shell,
// and is neither waited for nor left behind as a zombie.

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "TestSupport.h"
#include "platform/LastError.h"
#include "platform/Shell.h"

namespace {

using namespace std::chrono_literals;

// A stand-in for xdg-open that appends its working folder, its argument count and its
// arguments to a log, one record per start.
class StandInHandler {
public:
    explicit StandInHandler(const TempFolder& dir) : log_(dir / "log"), script_(dir / "open.sh")
    {
        std::ofstream(script_) << "#!/bin/sh\n"
                                  "{ pwd; echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; "
                                  "done; echo end; } >> '"
                               << log_ << "'\n";
        chmod(script_.c_str(), 0755);
        SetShellOpenProgram(script_);
    }
    ~StandInHandler() { SetShellOpenProgram("xdg-open"); }

    std::string Log() const
    {
        std::ifstream in(log_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The log once it holds the given number of records, or what it holds after a long wait.
    std::string WaitForRecords(int records) const
    {
        for (int i = 0; i < 1000; ++i) {
            std::string log = Log();
            if (countOf(log, "end\n") >= records)
                return log;
            std::this_thread::sleep_for(10ms);
        }
        return Log();
    }

private:
    static int countOf(const std::string& text, const std::string& part)
    {
        int n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1))
            ++n;
        return n;
    }
    std::string log_;
    std::string script_;
};

// Children of this process that have ended but were never waited for.
int zombieChildren()
{
    int zombies = 0;
    DIR* proc = opendir("/proc");
    while (dirent* e = proc ? readdir(proc) : nullptr) {
        std::ifstream stat(std::string("/proc/") + e->d_name + "/stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        char state = 0;
        int parent = 0;
        rest >> state >> parent;
        zombies += state == 'Z' && parent == getpid();
    }
    if (proc)
        closedir(proc);
    return zombies;
}

// What a shell would read as quotes, variables, commands or wildcards, and a name on disk that
// is not UTF-8: each reaches the handler as its one argument, byte for byte.
TEST(ShellOpen, PassesTheNameAsItsOneArgumentUnchanged)
{
    for (const std::string& name : {std::string("my \"report\" $HOME 'draft' `id`; & $(ls) *.txt"),
                                    std::string("caf\xE9 \xFF\xFE.txt")}) {
        TempFolder dir;
        StandInHandler handler(dir);
        ShellExecuteA(nullptr, "open", name.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        EXPECT_EQ(handler.WaitForRecords(1), dir.Path() + "\n1\n" + name + "\nend\n");
    }
}

TEST(ShellOpen, StartsInTheFolderGivenAndIgnoresParameters)
{
    TempFolder dir;
    dir.AddFolder("sub");
    StandInHandler handler(dir);
    ShellExecuteA(nullptr, nullptr, "mailto:someone@example.org", "--extra", (dir / "sub").c_str(),
                  SW_SHOWNORMAL);
    EXPECT_EQ(handler.WaitForRecords(1), dir / "sub" + "\n1\nmailto:someone@example.org\nend\n");
}

// An empty name (the double-click on an entry that is not selected) and other verbs start
// nothing: only the last request below leaves a record.
TEST(ShellOpen, AnEmptyNameOrAnotherVerbOpensNothing)
{
    TempFolder dir;
    StandInHandler handler(dir);
    ShellExecuteA(nullptr, "open", "", nullptr, nullptr, SW_SHOWNORMAL);
    ShellExecuteA(nullptr, "open", nullptr, nullptr, nullptr, SW_SHOWNORMAL);
    ShellExecuteA(nullptr, "print", "a.txt", nullptr, nullptr, SW_SHOWNORMAL);
    ShellExecuteA(nullptr, "open", "last", nullptr, nullptr, SW_SHOWNORMAL);
    EXPECT_EQ(handler.WaitForRecords(1), dir.Path() + "\n1\nlast\nend\n");
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(handler.Log(), dir.Path() + "\n1\nlast\nend\n");
}

TEST(ShellOpen, LeavesNoZombieBehind)
{
    TempFolder dir;
    StandInHandler handler(dir);
    for (const char* name : {"a", "b", "c"})
        ShellExecuteA(nullptr, "open", name, nullptr, nullptr, SW_SHOWNORMAL);
    handler.WaitForRecords(3);
    int zombies = zombieChildren();
    for (int i = 0; i < 500 && zombies > 0; ++i) {
        std::this_thread::sleep_for(10ms);
        zombies = zombieChildren();
    }
    EXPECT_EQ(zombies, 0);
}

// The shell's result is not examined: a handler that cannot be started throws nothing, leaves
// no reason behind and no child to wait for.
TEST(ShellOpen, AMissingHandlerIsNotReported)
{
    SetShellOpenProgram("/nonexistent/handler");
    SetLastError(0);
    EXPECT_NO_THROW(ShellExecuteA(nullptr, "open", "a.txt", nullptr, nullptr, SW_SHOWNORMAL));
    EXPECT_EQ(GetLastError(), 0u);
    EXPECT_EQ(zombieChildren(), 0);
    SetShellOpenProgram("xdg-open");
}

} // namespace
