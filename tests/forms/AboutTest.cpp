// The About window: its version, its modal showing from the menu bar and the toolbar, the ways
// it closes, and its links.

#include <functional>
#include <ostream>

#include "ProgramFixture.h"
#include "RecordingOpener.h"

namespace {

using AboutTest = ProgramFixture;
using Texts = std::vector<std::string>;

// Every label's caption, in the window's order.
Texts Captions(const TAboutBox& box)
{
    Texts out;
    for (TControl* c : box.AllControls())
        if (dynamic_cast<TLabel*>(c))
            out.push_back(c->Caption());
    return out;
}

TEST_F(AboutTest, ShowsTheVersionBesideItsLabelAndLinksUnderAReservedDomain)
{
    Start();
    const TAboutBox& box = *AboutBox;
    EXPECT_EQ(box.Caption(), "About");
    EXPECT_EQ(box.Label2->Caption(), "Version");
    EXPECT_EQ(box.lblVer->Caption(), "1.0.3");
    EXPECT_EQ(box.lblVer->Top(), box.Label2->Top());
    EXPECT_GE(box.lblVer->Left(), box.Label2->Left() + box.Label2->Width());
    // No real site or mailbox is named.
    EXPECT_EQ(box.lblURLmail->Caption(), "mailto:support@talvenor.example");
    EXPECT_EQ(box.lblURLhttp->Caption(), "https://www.talvenor.example/");
    for (const TLabel* link : {box.lblURLmail, box.lblURLhttp}) {
        EXPECT_EQ(link->Cursor(), TCursor::crHandPoint) << link->Name;
        EXPECT_EQ(link->Font().Color, clBlue) << link->Name;
        EXPECT_TRUE(link->Font().Underline) << link->Name;
    }
}

struct CloseCase {
    const char* name;
    std::function<void(TAboutBox&)> close;
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

class AboutClosingTest : public ProgramFixture, public ::testing::WithParamInterface<CloseCase> {};

// Shown from the menu bar, then from the toolbar: the same content both times, modal while it
// shows, hidden again afterwards, and the main window goes on.
TEST_P(AboutClosingTest, ShowsModallyAnyNumberOfTimesWithTheSameContent)
{
    Start();
    std::vector<Texts> seen;
    recorder.OnModal = [&](TForm& form) {
        ASSERT_EQ(&form, AboutBox);
        EXPECT_TRUE(AboutBox->Showing());
        EXPECT_TRUE(AboutBox->Modal());
        seen.push_back(Captions(*AboutBox));
        GetParam().close(*AboutBox);
        EXPECT_NE(AboutBox->ModalResult(), mrNone) << "the showing did not end";
    };
    const std::function<void()> openers[] = {[] { Form1->MenuItem4->userClick(); },
                                             [] { Form1->ToolButton4->userClick(); }};
    for (const auto& open : openers) {
        open();
        EXPECT_FALSE(AboutBox->Showing());
        EXPECT_FALSE(AboutBox->Modal());
        EXPECT_TRUE(Form1->Showing());
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0][2], "1.0.3");
    EXPECT_FALSE(app.Terminated());
    EXPECT_FALSE(SplashForm->Showing());
    EXPECT_TRUE(recorder.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AboutClosingTest,
    ::testing::Values(CloseCase{"OkClicked", [](TAboutBox& b) { b.OKButton->userClick(); }},
                      // Enter presses the default button wherever the focus is.
                      CloseCase{"Enter", [](TAboutBox& b) { b.userEnter(); }},
                      CloseCase{"CloseButton", [](TAboutBox& b) { b.userClose(); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct LinkCase {
    const char* name;
    TLabel* TAboutBox::*link;
};

void PrintTo(const LinkCase& c, std::ostream* os)
{
    *os << c.name;
}

class AboutLinkTest : public ProgramFixture, public ::testing::WithParamInterface<LinkCase> {};

// The shell gets exactly the label's text; the window stays open and modal, and "OK" then
// closes it.
TEST_P(AboutLinkTest, ClickOpensTheLabelsTextAndLeavesTheWindowOpen)
{
    RecordingOpener opener(dir);
    Start();
    TLabel* link = AboutBox->*GetParam().link;
    recorder.OnModal = [&](TForm&) {
        link->userClick();
        EXPECT_EQ(opener.WaitForArgument(), link->Caption());
        EXPECT_TRUE(AboutBox->Showing());
        EXPECT_TRUE(AboutBox->Modal());
        EXPECT_EQ(AboutBox->ModalResult(), mrNone);
        AboutBox->OKButton->userClick();
    };
    Form1->MenuItem4->userClick();
    EXPECT_FALSE(AboutBox->Showing());
    EXPECT_TRUE(recorder.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Links, AboutLinkTest,
                         ::testing::Values(LinkCase{"Mail", &TAboutBox::lblURLmail},
                                           LinkCase{"Web", &TAboutBox::lblURLhttp}),
                         [](const auto& info) { return std::string(info.param.name); });

// The keyboard reaches the links too: "OK" has the focus when the window opens (Enter closes
// it at once), Tab goes on to each link, and Enter or Space opens the one that has the focus.
TEST_F(AboutTest, TabReachesTheLinksAfterOkAndEnterOrSpaceOpensThem)
{
    RecordingOpener opener(dir);
    Start();
    recorder.OnModal = [&](TForm&) {
        EXPECT_EQ(AboutBox->ActiveControl(), AboutBox->OKButton);
        EXPECT_EQ(AboutBox->TabList(),
                  (std::vector<TWinControl*>{AboutBox->OKButton, AboutBox->lblURLmail,
                                             AboutBox->lblURLhttp}));
        AboutBox->userTab();
        ASSERT_EQ(AboutBox->ActiveControl(), AboutBox->lblURLmail);
        AboutBox->lblURLmail->userEnterKey();
        EXPECT_EQ(opener.WaitForArgument(), AboutBox->lblURLmail->Caption());
        AboutBox->userTab();
        ASSERT_EQ(AboutBox->ActiveControl(), AboutBox->lblURLhttp);
        AboutBox->lblURLhttp->userSpaceDown();
        AboutBox->lblURLhttp->userSpaceUp();
        EXPECT_EQ(opener.WaitForArgument(), AboutBox->lblURLhttp->Caption());
        // A held Enter opens nothing again; the window stays open through it all.
        AboutBox->lblURLhttp->userEnterKey(true);
        EXPECT_TRUE(AboutBox->Showing());
        EXPECT_EQ(AboutBox->ModalResult(), mrNone);
        AboutBox->userTab();
        EXPECT_EQ(AboutBox->ActiveControl(), AboutBox->OKButton);
        AboutBox->OKButton->userEnterKey();
    };
    Form1->MenuItem4->userClick();
    EXPECT_FALSE(AboutBox->Showing());
    EXPECT_TRUE(recorder.Boxes().empty());
}

// The labels stand where the layout places them on the window; the panel behind them holds
// the picture.
TEST_F(AboutTest, LabelsStandOnTheWindowAtTheirPlaces)
{
    Start();
    const struct {
        const TLabel* label;
        int left, top;
    } rows[] = {{AboutBox->Label1, 108, 16}, {AboutBox->Label2, 110, 46},
                {AboutBox->lblVer, 150, 46}, {AboutBox->Label3, 24, 80},
                {AboutBox->Label4, 24, 106}, {AboutBox->lblURLmail, 80, 106},
                {AboutBox->Label5, 24, 122}, {AboutBox->lblURLhttp, 80, 122}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.label->Parent(), AboutBox) << row.label->Name;
        EXPECT_EQ(row.label->Left(), row.left) << row.label->Name;
        EXPECT_EQ(row.label->Top(), row.top) << row.label->Name;
    }
    EXPECT_EQ(AboutBox->Image1->Parent(), AboutBox->Panel1);
}

// With no program to open it, a link shows nothing and the window stays as it was.
TEST_F(AboutTest, ALinkNothingCanOpenShowsNothing)
{
    Start();
    SetShellOpenProgram(dir / "no-such-opener");
    recorder.OnModal = [&](TForm&) {
        AboutBox->lblURLhttp->userClick();
        AboutBox->lblURLmail->userClick();
        EXPECT_TRUE(AboutBox->Showing());
        EXPECT_EQ(AboutBox->ModalResult(), mrNone);
        AboutBox->OKButton->userClick();
    };
    Form1->ToolButton4->userClick();
    SetShellOpenProgram("xdg-open");
    EXPECT_TRUE(recorder.Boxes().empty());
}

} // namespace
