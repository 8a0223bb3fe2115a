/*
 * Measures a window's first paint from inside the process. ReportFirstPaint() needs an existing
 * QApplication, on which it installs a PaintWatch as event filter. The first paint event for the
 * window queues report(), which takes the readings, switches pages if asked, prints one line and
 * ends the process.
 */
#include "FirstPaint.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "Measure.h"

namespace bench {

namespace {

double cpuMs(clockid_t clock)
{
    timespec t{};
    ::clock_gettime(clock, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

class PaintWatch : public QObject {
public:
    PaintWatch(std::function<QWidget*()> mainWindow, std::function<void()> switchPage)
        : mainWindow_(std::move(mainWindow)), switchPage_(std::move(switchPage))
    {
    }

    bool eventFilter(QObject* target, QEvent* e) override
    {
        // The window is looked up anew for each paint event until the first match, as it may not
        // exist yet.
        if (!seen_ && e->type() == QEvent::Paint && target == mainWindow_()) {
            seen_ = true;
            // The window's widgets are painted and flushed in the same pass: report after it.
            QTimer::singleShot(0, [this] { report(); });
        }
        // False lets the event go on to the window, so it is really painted.
        return false;
    }

private:
    void report()
    {
        const char* t0 = std::getenv("QUORVIX_BENCH_T0");
        // The start time must be in milliseconds of the clock nowMs() reads; -1 means none was
        // given.
        const double paintMs = t0 ? nowMs() - std::atof(t0) : -1;
        // The CPU time the main thread and the whole process took for it.
        const double mainCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double cpuAllMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        // The program's allocations (RssAnon), and everything resident (VmRSS) besides.
        const long rss = residentKb(), anon = residentKb("RssAnon:");
        // Without page switches both keep the first reading.
        long anon10 = anon, anon20 = anon;
        if (switchPage_ && !std::getenv("QUORVIX_BENCH_NO_SWITCHES")) {
            for (int i = 0; i < 10; ++i)
                switchOnce();
            anon10 = residentKb("RssAnon:");
            for (int i = 0; i < 10; ++i)
                switchOnce();
            anon20 = residentKb("RssAnon:");
        }
        std::printf("paint_ms=%.3f main_cpu_ms=%.3f cpu_ms=%.3f anon_kb=%ld anon10_kb=%ld "
                    "anon20_kb=%ld rss_kb=%ld\n",
                    paintMs, mainCpuMs, cpuAllMs, anon, anon10, anon20, rss);
        // _exit() does not flush stdio buffers, so the line could be lost without this.
        std::fflush(stdout);
        ::_exit(0);
    }

    void switchOnce()
    {
        switchPage_();
        if (QWidget* w = mainWindow_())
            w->repaint();
        QApplication::processEvents();
    }

    std::function<QWidget*()> mainWindow_;
    std::function<void()> switchPage_;
    bool seen_ = false;
};

} // namespace

void ReportFirstPaint(std::function<QWidget*()> mainWindow, std::function<void()> switchPage)
{
    qApp->installEventFilter(new PaintWatch(std::move(mainWindow), std::move(switchPage)));
}

} // namespace bench
