// The demonstration form with one control of each kind, driven headless through the same
// user-action entry points the Qt peers call: what runs here is what a real click runs.

#include <gtest/gtest.h>

#include "DemoForm.h"
#include "TestSupport.h"

namespace {

class DemoFormTest : public AppFixture {
protected:
    DemoFormTest()
    {
        folder.AddFile("a.txt");
        folder.AddFile("b.txt");
        folder.AddFile("c.doc");
        folder.AddFolder("sub");
        app.CreateForm(form);
        form->Show();
        form->log.clear();
    }

    TempFolder folder; // first: the lists read it when the form is first shown
    DemoForm* form = nullptr;
};

TEST_F(DemoFormTest, TypingEnterAndTabReachTheEditInThePlatformsOrder)
{
    form->userFocus(form->edit);
    form->edit->userType("ab\r");
    EXPECT_EQ(form->edit->Text(), "ab");
    form->userTab();
    EXPECT_EQ(form->ActiveControl(), form->number);
    EXPECT_EQ(form->log, "enter edit;key edit 97;change edit a;key edit 98;change edit ab;"
                         "key edit 13;exit edit;enter number;");
}

TEST_F(DemoFormTest, AClickThatTakesTheFocusRunsTheLosersExitFirst)
{
    form->userFocus(form->edit);
    form->log.clear();
    form->check->userClick();
    EXPECT_TRUE(form->check->Checked());
    form->radio->userSelect(3);
    form->button->userClick();
    EXPECT_EQ(form->log, "exit edit;enter check;click check;exit check;enter radio;click radio 3;"
                         "exit radio;enter button;click button;");
}

TEST_F(DemoFormTest, ListsTabsHeaderAndArrowsFireTheirEvents)
{
    ASSERT_EQ(form->files->Items(), (std::vector<std::string>{"a.txt", "b.txt", "c.doc"}));
    form->files->userSelect(1, false, false);
    form->files->userDblClick();
    form->filter->userSelect(1);
    EXPECT_EQ(form->files->Items(), (std::vector<std::string>{"a.txt", "b.txt"}));
    form->pages->userSelectTab(1);
    form->header->userTrack(0, TSectionTrackState::tsTrackMove, 500);
    form->numberUpDown->userStep(true);
    EXPECT_EQ(form->number->Text(), "8    ");
    EXPECT_EQ(form->log, "change files;dblclick files;change files;change filter;change pages 1;"
                         "track move 378;");
}

TEST_F(DemoFormTest, ModalBoxesAnswerFromTheScriptAndTheFocusComesBackWithoutEvents)
{
    form->userFocus(form->edit);
    form->log.clear();
    host.Expect("Sure?", TBoxButton::No);
    EXPECT_EQ(MessageDlg("Sure?", TMsgDlgType::mtInformation, mbYes | mbNo), mrNo);
    EXPECT_EQ(form->ActiveControl(), form->edit);
    EXPECT_EQ(form->log, "");
    // Closing asks the form; a refusal keeps it open.
    form->userClose();
    EXPECT_TRUE(form->Showing());
    form->mayClose = true;
    form->userClose();
    EXPECT_FALSE(form->Showing());
    EXPECT_TRUE(app.Terminated());
}

} // namespace
