#pragma once
// A stand-in for the desktop's opener (the shell's "open") that writes its one argument to a
// file, put back to the real opener afterwards.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "TestSupport.h"
#include "platform/Shell.h"

class RecordingOpener {
public:
    explicit RecordingOpener(const TempFolder& dir)
        : script_(dir / "bin/open.sh"), record_(dir / "bin/opened")
    {
        dir.AddFile("bin/open.sh", "#!/bin/sh\nprintf '%s' \"$1\" > '" + record_ + ".tmp' && mv '" +
                                       record_ + ".tmp' '" + record_ + "'\n");
        chmod(script_.c_str(), 0755);
        SetShellOpenProgram(script_);
    }
    ~RecordingOpener() { SetShellOpenProgram("xdg-open"); }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    // The opener is not waited for: the record shows up when it has run. Each call takes the
    // record of the next opening.
    std::string WaitForArgument() const
    {
        using namespace std::chrono_literals;
        for (int i = 0; i < 1000 && access(record_.c_str(), F_OK) != 0; ++i)
            std::this_thread::sleep_for(10ms);
        std::string argument;
        {
            std::ifstream in(record_);
            argument.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::remove(record_.c_str());
        return argument;
    }

private:
    std::string script_;
    std::string record_;
};
