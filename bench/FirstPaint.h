#pragma once
// Start to first paint, for the program and for the minimal window beside it: once the main
// window has been painted for the first time, prints how long that took from the start of the
// process (QUORVIX_BENCH_T0, set by "bench_tool time") and the memory the program has
// allocated (resident anonymous memory, anon) and all its resident memory (VmRSS, rss: the
// pages of the program's files and libraries included), then, when the window has pages, both
// after two, ten and twenty page switches, and ends the process.
//
//   paint_ms=... anon_kb=... anon2_kb=... anon10_kb=... anon20_kb=... rss_kb=... rss2_kb=...
//
// QUORVIX_BENCH_NO_SWITCHES leaves the page switches out, for profiling the start alone.

#include <functional>

class QWidget;

namespace bench {

// mainWindow gives the window to watch (nullptr while it does not exist yet); switchPage, when
// set, switches to the other page with everything the switch reads and paints.
void ReportFirstPaint(std::function<QWidget*()> mainWindow, std::function<void()> switchPage);

} // namespace bench
