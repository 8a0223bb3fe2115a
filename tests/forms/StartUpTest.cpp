// The program's start-up: the splash first, painted once, gone when the main window shows and
// never back; the main window the application's main one; the About window made after it and
// hidden.

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdio>

#include "ProgramFixture.h"
#include "journal/Journal.h"

namespace {

using StartUpTest = ProgramFixture;
using Events = std::vector<std::string>;

TEST_F(StartUpTest, SplashShowsUntilTheMainWindowShowsAndNeverAgain)
{
    CreateWindows(app);
    ASSERT_NE(SplashForm, nullptr);
    ASSERT_NE(Form1, nullptr);
    ASSERT_NE(AboutBox, nullptr);
    // No message loop runs yet: the splash is painted at once, and only it is on screen.
    EXPECT_EQ(recorder.Events, (Events{"peers SplashForm", "paint SplashForm"}));
    EXPECT_TRUE(SplashForm->Showing());
    EXPECT_FALSE(Form1->Showing());
    EXPECT_FALSE(AboutBox->Showing());
    EXPECT_EQ(app.MainForm(), Form1);
    EXPECT_EQ(AboutBox->lblVer->Caption(), "1.0.3");

    // The main window's controls are made and its list read with the splash still up; its
    // show handler takes the splash away before the window itself appears.
    bool splashAtShow = false;
    int entriesAtShow = -1;
    const TNotifyEvent formShow = Form1->OnShow;
    Form1->OnShow = [&](TObject* sender) {
        splashAtShow = SplashForm->Showing();
        entriesAtShow = Form1->FileListBox1->Count();
        formShow(sender);
        EXPECT_FALSE(Form1->Showing());
    };
    app.Run();
    EXPECT_TRUE(splashAtShow);
    EXPECT_EQ(entriesAtShow, 2);
    EXPECT_TRUE(Form1->Showing());
    EXPECT_FALSE(SplashForm->Showing());
    EXPECT_FALSE(AboutBox->Showing());
    // Closing the splash only hid it; the program goes on.
    EXPECT_FALSE(app.Terminated());
    EXPECT_EQ(app.MainForm(), Form1);

    Form1->Hide();
    Form1->Show();
    EXPECT_FALSE(SplashForm->Showing());
    EXPECT_EQ(recorder.Events, (Events{"peers SplashForm", "paint SplashForm", "peers Form1"}));
    EXPECT_TRUE(recorder.Boxes().empty());
}

// However many runs the journal keeps, nothing of it lies on the way to the main window: no
// run file and not the journal's folder is opened until the window has been painted. Then the
// compaction runs, on a thread of its own.
TEST_F(StartUpTest, TheWayToTheWindowOpensNothingOfTheJournal)
{
    for (int i = 0; i < 20; ++i) {
        TJournalRun run;
        ASSERT_TRUE(run.Open(TJournal(), dir.Path(), {{"a.txt", "c.txt"}}));
        run.Moved(0, 0);
    }
    const std::string journal = JournalFolder();
    const std::string stale = journal + "/00000000000000000001-1-1.run";
    std::fclose(std::fopen(stale.c_str(), "w")); // left by a run cut off before its plan
    ASSERT_EQ(access(stale.c_str(), F_OK), 0);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, journal.c_str(), IN_OPEN | IN_ACCESS | IN_ATTRIB), 0);

    Start();
    ASSERT_TRUE(Form1->Showing());
    char events[4096];
    EXPECT_LT(read(watch, events, sizeof events), 0) << "the journal was touched";
    close(watch);

    {
        TJournalUpkeep upkeep; // as the program starts it once the window has been painted
        upkeep.Start();
    }
    EXPECT_NE(access(stale.c_str(), F_OK), 0) << "compacted after the window";
}

} // namespace
