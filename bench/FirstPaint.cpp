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
        // The program may watch for its own first paint to start work after it (the journal's
        // upkeep): this watch goes first, so that work is not counted. The filter installed
        // last sees an event first, so it is installed again once the main window shows,
        // after the program's own.
        if (!moved_ && e->type() == QEvent::Show && target == mainWindow_()) {
            moved_ = true;
            QTimer::singleShot(0, this, [this] {
                qApp->removeEventFilter(this);
                qApp->installEventFilter(this);
            });
        }
        if (!seen_ && e->type() == QEvent::Paint && target == mainWindow_()) {
            seen_ = true;
            // The window's widgets are painted and flushed in the same pass: report after it.
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    void report()
    {
        const char* t0 = std::getenv("QUORVIX_BENCH_T0");
        const double paintMs = t0 ? nowMs() - std::atof(t0) : -1;
        // The CPU time the main thread and the whole process took for it.
        const double mainCpuMs = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double cpuAllMs = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        // The program's allocations (RssAnon), and everything resident (VmRSS) besides: after
        // the first paint, once both pages have shown (two switches), after ten and after
        // twenty switches.
        long anon[4], rss[4];
        anon[0] = residentKb("RssAnon:");
        rss[0] = residentKb();
        const int after[4] = {0, 2, 10, 20};
        const bool switches = switchPage_ && !std::getenv("QUORVIX_BENCH_NO_SWITCHES");
        for (int k = 1; k < 4; ++k) {
            for (int i = after[k - 1]; switches && i < after[k]; ++i)
                switchOnce();
            anon[k] = switches ? residentKb("RssAnon:") : anon[0];
            rss[k] = switches ? residentKb() : rss[0];
        }
        std::printf("paint_ms=%.3f main_cpu_ms=%.3f cpu_ms=%.3f anon_kb=%ld anon2_kb=%ld "
                    "anon10_kb=%ld anon20_kb=%ld rss_kb=%ld rss2_kb=%ld rss10_kb=%ld "
                    "rss20_kb=%ld\n",
                    paintMs, mainCpuMs, cpuAllMs, anon[0], anon[1], anon[2], anon[3], rss[0],
                    rss[1], rss[2], rss[3]);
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
    bool moved_ = false;
};

} // namespace

void ReportFirstPaint(std::function<QWidget*()> mainWindow, std::function<void()> switchPage)
{
    qApp->installEventFilter(new PaintWatch(std::move(mainWindow), std::move(switchPage)));
}

} // namespace bench
