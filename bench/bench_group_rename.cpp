// A group rename of 10,000 selected entries, beside a bare renameat2(RENAME_NOREPLACE) loop of
// the same moves: the run should cost little more than the moves themselves.

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "forms/quorv1.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "ui/Application.h"

namespace {

constexpr int fileCount = 10000;

// A fresh folder that is the current directory while it lives, removed with its files.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/quorvix-bench-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd))
            oldCwd_ = cwd;
        if (chdir(path_.c_str()) != 0)
            throw std::runtime_error("chdir failed");
        // The group run records itself in a rename journal of its own, not the user's.
        setenv("XDG_STATE_HOME", (path_ + ".state").c_str(), 1);
    }
    ~ScratchFolder()
    {
        const std::string journal = path_ + ".state/quorvix";
        if (DIR* d = opendir(journal.c_str())) {
            while (dirent* e = readdir(d))
                unlink((journal + "/" + e->d_name).c_str());
            closedir(d);
        }
        rmdir(journal.c_str());
        rmdir((path_ + ".state").c_str());
        if (DIR* d = opendir(path_.c_str())) {
            while (dirent* e = readdir(d))
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                    unlink((path_ + "/" + e->d_name).c_str());
            closedir(d);
        }
        // A scratch folder's clean-up has nobody to report a failed return to.
        if (!oldCwd_.empty() && chdir(oldCwd_.c_str()) != 0) {
        }
        rmdir(path_.c_str());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::string path_;
    std::string oldCwd_;
};

// The names before and after a run with prefix "g", the stem kept, five digits from 1.
struct Names {
    std::vector<std::string> before;
    std::vector<std::string> after;
};

Names namesOfRun()
{
    Names n;
    for (int i = 0; i < fileCount; ++i) {
        const std::string stem = Sprintf("file%05d", i);
        n.before.push_back(stem + ".txt");
        n.after.push_back("g" + stem + Sprintf("%05d", i + 1) + ".txt");
    }
    return n;
}

void createFiles(const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        const int fd = open(name.c_str(), O_CREAT | O_WRONLY | O_EXCL, 0644);
        if (fd < 0)
            throw std::runtime_error("cannot create " + name);
        close(fd);
    }
}

// Puts the files back under their old names for the next iteration.
void renameBack(const Names& n)
{
    for (std::size_t i = 0; i < n.before.size(); ++i)
        if (std::rename(n.after[i].c_str(), n.before[i].c_str()) != 0)
            throw std::runtime_error("cannot put back " + n.after[i]);
}

// Outside the timing: from the second iteration on, the files go back under their old names.
void pauseAndPutBack(benchmark::State& state, const Names& n, bool& first)
{
    state.PauseTiming();
    if (!first)
        renameBack(n);
    first = false;
}

bool allRenamed(const Names& n)
{
    struct stat st;
    for (const std::string& name : n.after)
        if (lstat(name.c_str(), &st) != 0)
            return false;
    return true;
}

void setUpGroupPage(TForm1& form)
{
    form.Show();
    form.cmdActiveGroupClick(form.cmdActiveGroup);
    form.sAddinFront->SetText("g");
    form.cbLeading0->userClick();
    form.iSeqLen->SetText("5");
}

void BM_GroupRenameRun(benchmark::State& state)
{
    const Names names = namesOfRun();
    ScratchFolder folder;
    createFiles(names.before);
    TApplication app;
    Application = &app;
    app.CreateForm(Form1);
    setUpGroupPage(*Form1);
    bool first = true;
    for (auto _ : state) {
        pauseAndPutBack(state, names, first);
        Form1->ClickSelNone(Form1->Button3); // reads the list anew
        Form1->ClickSelAll(Form1->Button2);
        state.ResumeTiming();
        Form1->btnGroupRenameClick(Form1->btnGroupRename);
    }
    if (Form1->FileListBox1->Items() != names.after || !allRenamed(names))
        state.SkipWithError("the run did not rename every file");
    state.SetItemsProcessed(state.iterations() * fileCount);
    Form1 = nullptr;
    Application = nullptr;
}

void BM_BareMoves(benchmark::State& state)
{
    const Names names = namesOfRun();
    ScratchFolder folder;
    createFiles(names.before);
    bool first = true;
    for (auto _ : state) {
        pauseAndPutBack(state, names, first);
        state.ResumeTiming();
        for (std::size_t i = 0; i < names.before.size(); ++i)
            benchmark::DoNotOptimize(renameat2(AT_FDCWD, names.before[i].c_str(), AT_FDCWD,
                                               names.after[i].c_str(), RENAME_NOREPLACE));
    }
    if (!allRenamed(names))
        state.SkipWithError("the moves did not rename every file");
    state.SetItemsProcessed(state.iterations() * fileCount);
}

} // namespace

BENCHMARK(BM_GroupRenameRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareMoves)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
