#pragma once
// A temporary folder of 100,000 empty files in shuffled creation order, some named in upper and
// mixed case, made once for every benchmark of a run and removed at the end.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

constexpr int fileCount = 100000;

class BigFolder {
public:
    BigFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string tmpl = std::string(base && *base ? base : "/tmp") + "/quorvix-bench-XXXXXX";
        if (!mkdtemp(tmpl.data()))
            throw std::runtime_error("mkdtemp failed");
        path = tmpl;
        std::vector<int> order(fileCount);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), std::mt19937(42));
        for (int i : order)
            names.push_back(nameOf(i));
        for (const std::string& n : names) {
            const int fd = ::open((path + "/" + n).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd < 0)
                throw std::runtime_error("cannot create " + n);
            ::close(fd);
        }
    }
    ~BigFolder()
    {
        if (chdir("/") != 0)
            return;
        for (const std::string& n : names)
            ::unlink((path + "/" + n).c_str());
        ::rmdir(path.c_str());
    }
    BigFolder(const BigFolder&) = delete;
    BigFolder& operator=(const BigFolder&) = delete;

    std::string path;
    std::vector<std::string> names;

private:
    // Some names in upper and mixed case, so the order really has to ignore case.
    static std::string nameOf(int i)
    {
        const char* shape = i % 10 == 0   ? "FILE-%06d.TXT"
                            : i % 10 == 1 ? "File-%06d.txt"
                                          : "file-%06d.txt";
        char buf[32];
        std::snprintf(buf, sizeof buf, shape, i);
        return buf;
    }
};
