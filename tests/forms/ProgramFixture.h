#pragma once
// The program as its start-up makes it, headless: the splash, the main window on a temporary
// folder and the About window, with a host that answers boxes from the test's script and
// records which windows got their peers and were painted, in order.

#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/StartUp.h"
#include "forms/about.h"
#include "forms/quorv1.h"
#include "forms/splash.h"

class RecordingHost : public TestDialogHost {
public:
    // "peers Form1", "paint SplashForm", ...
    std::vector<std::string> Events;

    void CreatePeers(TForm& form) override { Events.push_back("peers " + form.Name); }
    void Repaint(TForm& form) override
    {
        Events.push_back("paint " + form.Name + (form.Showing() ? "" : " while hidden"));
    }
};

class ProgramFixture : public AppFixture {
protected:
    ProgramFixture()
    {
        dir.AddFile("a.txt", "a");
        dir.AddFile("b.txt", "b");
        app.SetHost(&recorder);
    }
    ~ProgramFixture() override
    {
        EXPECT_EQ(recorder.PendingExpectations(), 0u) << "a box the test expected never came";
        SplashForm = nullptr;
        Form1 = nullptr;
        AboutBox = nullptr;
    }

    // Steps before the message loop, then the loop's start, which shows the main window.
    void Start()
    {
        CreateWindows(app);
        app.Run();
    }

    TempFolder dir;
    RecordingHost recorder;
};
