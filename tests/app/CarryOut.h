#pragma once
// A command line read and carried out as the program does, with what it prints caught.

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

using Args = std::vector<std::string>;

struct Answer {
    std::optional<int> exitCode; // none: the window opens
    std::string out, err;
};

inline Answer carryOut(const Args& args)
{
    std::ostringstream out, err;
    Answer a;
    a.exitCode = cmdline::carryOut(cmdline::parse(args), out, err);
    a.out = out.str();
    a.err = err.str();
    return a;
}
