// One run of N moves in a fresh folder, timed in a fresh process:
//
//   bench_moves make FOLDER N         creates file00000.txt ... in FOLDER (for the perl tool)
//   bench_moves check FOLDER N        exits 0 when every file carries its new name
//   bench_moves bare FOLDER N         creates the files, then a bare renameat2(RENAME_NOREPLACE)
//                                     loop over the same names as the group run
//   bench_moves group FOLDER N        creates the files, then the group run of the main window
//                                     over all of them (prefix "g", the stem kept, five digits
//                                     from 1), started by a click on its button
//   bench_moves shift-bare FOLDER N   creates p00001 ... and moves each to the next number, the
//                                     bare loop in the one order that works (the last first)
//   bench_moves shift FOLDER N        the same renumbering as the group run of the window
//                                     (prefix "p", five digits from 2): each name is taken by
//                                     the next file
//   bench_moves bare-shown FOLDER N   the bare loop of "bare", made from the state the window's
//   bench_moves shift-bare-shown ...  run starts from: the window shown over the folder and set
//                                     up as for "group" (or "shift"), then the bare loop in
//                                     place of the click
//
// The window's runs go through the shown window on Qt's offscreen platform: the click on
// "&Rename", the run, and the list painted afterwards. Each mode prints "cpu_ms=... ms=..."
// for the moves alone (the list's reading is not timed): the processor time of the process,
// then the wall time.
//
// Why the "-shown" yardsticks: "bare" renames right after making the files, while the kernel's
// entries and inodes of the folder are hot in the processor's caches; the window's run comes
// after the program's start, which has touched tens of megabytes meanwhile. Made after the
// same start, the bare loop is timed from the very state the click is, and the ratio tells
// the run's own cost. Its timed part is the same loop as "bare".

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>

#include "Measure.h"
#include "forms/quorv1.h"
#include "ui/Application.h"
#include "ui/qt/QtHost.h"

namespace {

struct Names {
    std::vector<std::string> before, after;
};

// The renumbering: p00001 ... pN to p00002 ... pN+1.
Names namesOfShift(int count)
{
    Names n;
    char buf[64];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(buf, sizeof buf, "p%05d", i);
        n.before.push_back(buf);
        std::snprintf(buf, sizeof buf, "p%05d", i + 1);
        n.after.push_back(buf);
    }
    return n;
}

Names namesOfRun(int count)
{
    Names n;
    char buf[64];
    for (int i = 0; i < count; ++i) {
        std::snprintf(buf, sizeof buf, "file%05d", i);
        const std::string stem = buf;
        n.before.push_back(stem + ".txt");
        std::snprintf(buf, sizeof buf, "%05d", i + 1);
        n.after.push_back("g" + stem + buf + ".txt");
    }
    return n;
}

bool enter(const std::string& folder)
{
    ::mkdir(folder.c_str(), 0755);
    if (::chdir(folder.c_str()) == 0)
        return true;
    std::perror(folder.c_str());
    return false;
}

bool make(const Names& n)
{
    for (const std::string& name : n.before) {
        const int fd = ::open(name.c_str(), O_CREAT | O_WRONLY | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            std::perror(name.c_str());
            return false;
        }
        ::close(fd);
    }
    return true;
}

bool allRenamed(const Names& n)
{
    struct stat st;
    for (std::size_t i = 0; i < n.after.size(); ++i)
        if (::lstat(n.after[i].c_str(), &st) != 0 ||
            (i == 0 && ::lstat(n.before[i].c_str(), &st) == 0)) {
            std::fprintf(stderr, "not renamed: %s\n", n.before[i].c_str());
            return false;
        }
    return true;
}

// The processor time of the whole process: what the work cost, whatever else ran beside it.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double cpuSpent = 0;

// The moves in the given order of their indexes.
double bareRun(const Names& n, bool lastFirst)
{
    const double cpuStart = cpuMs();
    const double start = bench::nowMs();
    const std::size_t count = n.before.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = lastFirst ? count - 1 - k : k;
        if (::renameat2(AT_FDCWD, n.before[i].c_str(), AT_FDCWD, n.after[i].c_str(),
                        RENAME_NOREPLACE) != 0)
            std::perror(n.before[i].c_str());
    }
    const double ms = bench::nowMs() - start;
    cpuSpent = cpuMs() - cpuStart;
    return ms;
}

// The main window shown on the offscreen platform, the Group page set up, every file selected;
// then a click on "&Rename", timed with the list's paint after it, or (bare) the bare loop
// over the names in its place.
double groupRun(int argc, char** argv, bool keepName, const char* prefix, const char* start,
                const Names* bare = nullptr, bool lastFirst = false)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    TApplication app;
    Application = &app;
    QtHost host;
    app.SetHost(&host);
    app.CreateForm(Form1);
    TForm1& form = *Form1;
    form.Show();
    form.cmdActiveGroupClick(form.cmdActiveGroup);
    if (form.cbKeepOriName->Checked() != keepName)
        form.cbKeepOriName->userClick();
    form.sAddinFront->SetText(prefix);
    form.iStartSeqNumber->SetText(start);
    form.cbLeading0->userClick();
    form.iSeqLen->SetText("5");
    form.ClickSelAll(form.Button2);
    QApplication::processEvents();
    if (bare) {
        const double ms = bareRun(*bare, lastFirst);
        app.SetHost(nullptr);
        Form1 = nullptr;
        Application = nullptr;
        return ms;
    }
    auto* button = qobject_cast<QAbstractButton*>(QtHost::WidgetOf(*form.btnGroupRename));
    const double cpuStart = cpuMs();
    const double start0 = bench::nowMs();
    button->click();
    QApplication::processEvents();
    const double ms = bench::nowMs() - start0;
    cpuSpent = cpuMs() - cpuStart;
    app.SetHost(nullptr);
    Form1 = nullptr;
    Application = nullptr;
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_moves make|check|bare|group|shift-bare|shift|"
                             "bare-shown|shift-bare-shown FOLDER COUNT\n");
        return 2;
    }
    const std::string what = argv[1];
    const bool shift = what == "shift" || what == "shift-bare" || what == "shift-bare-shown";
    const Names n = shift ? namesOfShift(std::atoi(argv[3])) : namesOfRun(std::atoi(argv[3]));
    // The group run records itself in the rename journal: one beside the folder, never the
    // user's own.
    if (!std::getenv("XDG_STATE_HOME"))
        setenv("XDG_STATE_HOME", (std::string(argv[2]) + ".state").c_str(), 1);
    if (!enter(argv[2]))
        return 1;
    if (what == "check")
        return allRenamed(n) ? 0 : 1;
    if (!make(n))
        return 1;
    if (what == "make")
        return 0;
    double ms = 0;
    if (what == "bare" || what == "shift-bare")
        ms = bareRun(n, shift);
    else if (what == "group")
        ms = groupRun(argc, argv, true, "g", "1    ");
    else if (what == "shift")
        ms = groupRun(argc, argv, false, "p", "2    ");
    else if (what == "bare-shown")
        ms = groupRun(argc, argv, true, "g", "1    ", &n, false);
    else if (what == "shift-bare-shown")
        ms = groupRun(argc, argv, false, "p", "2    ", &n, true);
    else
        return 2;
    if (!allRenamed(n))
        return 1;
    // The wall time last: bench/run.sh reads the last "ms=".
    std::printf("cpu_ms=%.3f ms=%.3f\n", cpuSpent, ms);
    return 0;
}
