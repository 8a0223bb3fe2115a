// The demonstration form with one control of each kind, driven headless through the same
// user-action entry points the Qt peers call: what runs here is what a real click runs.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "DemoForm.h"
#include "TestSupport.h"

namespace {

// Each test starts with the form built over a temporary folder and already shown, acts through the
// user calls, and compares the log as one string. Since the events append to a single string, a
// test checks their order across controls as well as their number.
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
        // Emptied last, so that nothing logged while the form was created and shown counts towards
        // a test.
        form->log.clear();
    }

    TempFolder folder; // first: the lists read it when the form is first shown
    DemoForm* form = nullptr;
};

TEST_F(DemoFormTest, TypingEnterAndTabReachTheEditInThePlatformsOrder)
{
    form->userFocus(form->edit);
    // Each character gives its key event first and its change after it. The Return (13) gives a
    // key event but adds no text, and through userType it does not press the default button as
    // userEnterKey does.
    form->edit->userType("ab\r");
    EXPECT_EQ(form->edit->Text(), "ab");
    form->userTab();
    EXPECT_EQ(form->ActiveControl(), form->number);
    EXPECT_EQ(form->log, "enter edit;key edit 97;change edit a;key edit 98;change edit ab;"
                         "key edit 13;exit edit;enter number;");
}

// A button is pressed by a fresh key press made while it has the focus, never by the key's
// auto-repeat; Space clicks when it comes up, and only where it went down.
TEST_F(DemoFormTest, KeysPressButtonsAndBoxesOnlyByAFreshPress)
{
    struct Case {
        const char* name;
        const char* focus; // the control's name
        std::function<void(DemoForm&)> keys;
        const char* log;
    };
    const std::vector<Case> cases = {
        {"Enter in a field presses the default button", "edit",
         [](DemoForm& f) { f.edit->userEnterKey(); }, "key edit 13;click button;"},
        {"its auto-repeat reaches the field only", "edit",
         [](DemoForm& f) { f.edit->userEnterKey(true); }, "key edit 13;"},
        {"Enter on a focused button, held", "button",
         [](DemoForm& f) {
             f.button->userEnterKey();
             f.button->userEnterKey(true);
             f.button->userEnterKey(true);
         },
         "click button;"},
        {"Space on a button clicks as it comes up", "button",
         [](DemoForm& f) {
             f.button->userSpaceDown();
             // This marker is the test's own. The click logged after it shows that Space going
             // down did not click yet.
             f.log += "down;";
             f.button->userSpaceDown(true);
             f.button->userSpaceUp();
         },
         "down;click button;"},
        {"Space on a check box toggles it", "check",
         [](DemoForm& f) {
             f.check->userSpaceDown();
             f.check->userSpaceUp();
         },
         "click check;"},
        {"Space that went down elsewhere clicks nothing", "check",
         [](DemoForm& f) {
             f.check->userSpaceDown();
             f.userFocus(f.button);
             f.button->userSpaceDown(true);
             f.button->userSpaceUp();
             f.check->userSpaceUp();
         },
         "exit check;enter button;"},
        {"Esc on a field has no cancel button to press", "edit",
         [](DemoForm& f) { f.edit->userEscapeKey(); }, "key edit 27;"},
    };
    // Writes the key as a number and leaves k unaltered.
    form->edit->OnKeyPress = [this](TObject* s, char& k) {
        form->log += "key " + static_cast<TControl*>(s)->Name + " " + std::to_string(int(k)) + ";";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Controls are found by name, so a misspelt focus in a case would silently leave the focus
        // where the case before put it.
        for (TControl* control : form->AllControls())
            if (control->Name == c.focus)
                form->userFocus(dynamic_cast<TWinControl*>(control));
        // Moving the focus logs exit and enter events, which are not part of the case.
        form->log.clear();
        c.keys(*form);
        EXPECT_EQ(form->log, c.log);
    }
    // The cases share one form. The box was toggled once, by its own Space case; had the
    // interrupted Space toggled it too, it would be off again.
    EXPECT_TRUE(form->check->Checked());
}

// Each click moves the focus before it acts: the exit of the old control, the enter of the new
// one, then the click itself.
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
    // The width asked for is 500, but the handler is told 378, so the width is limited on the way.
    form->header->userTrack(0, TSectionTrackState::tsTrackMove, 500);
    // The step writes the new value into the number field, padded with four spaces, and adds
    // nothing to the log.
    form->numberUpDown->userStep(true);
    EXPECT_EQ(form->number->Text(), "8    ");
    EXPECT_EQ(form->log, "change files;dblclick files;change files;change filter;change pages 1;"
                         "track move 378;");
}

TEST_F(DemoFormTest, ModalBoxesAnswerFromTheScriptAndTheFocusComesBackWithoutEvents)
{
    form->userFocus(form->edit);
    form->log.clear();
    // The answer is prepared before the box opens, because MessageDlg returns only once it has
    // one.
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
