#pragma once
// The program's start-up, up to its message loop.

#include <string>
#include <thread>

#include "ui/Application.h"

// The splash window comes first, shown and painted at once since no message loop runs yet; it
// is created by itself so that it does not become the main window. Then the application is
// initialised, the main window created (the first window through the application, so its main
// one), and the About window after it, hidden. app.Run() then shows the main window, which
// hides the splash. startEntry: the entry the main window makes current when it shows (a file
// the program was started with), or empty.
void CreateWindows(TApplication& app, const std::string& startEntry = {});

// The journal keeps to its newest runs. A start compacts it once its main window has been
// painted, on a thread of its own, so that no run file is opened, read or locked on the way to
// the window however many runs there are; the end of the program waits for it.
class TJournalUpkeep {
public:
    TJournalUpkeep() = default;
    ~TJournalUpkeep();
    TJournalUpkeep(const TJournalUpkeep&) = delete;
    TJournalUpkeep& operator=(const TJournalUpkeep&) = delete;
    // Starts the compaction; a second call does nothing.
    void Start();

private:
    std::thread thread_;
    bool started_ = false;
};
