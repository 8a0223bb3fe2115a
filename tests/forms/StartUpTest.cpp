// The program's start-up: the splash first, painted once, gone when the main window shows and
// never back; the main window the application's main one; the About window made after it and
// hidden.

#include "ProgramFixture.h"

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

} // namespace
