/*
 * Checks how a form moves the focus between its controls, and what becomes of an exception thrown
 * by an event handler. FocusForm owns two focusable boxes whose enter and exit handlers append to
 * one log, so a test can compare a whole run of events as one string. The last test calls the
 * helper that makes the text of exception boxes and needs no form.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ui/Application.h"
#include "ui/Forms.h"

namespace {

// A control that takes the focus, for the form's focus rules.
class FocusBox : public TWinControl {
public:
    using TWinControl::TWinControl;
    bool Focusable() const override { return true; }
};

class FocusForm : public TForm {
public:
    FocusForm()
    {
        a = new FocusBox(this);
        a->Name = "a";
        a->SetTabStop(true);
        // The box made first gets the later tab order, so the first focus on b shows that tab
        // order counts, not creation order.
        a->SetTabOrder(1);
        b = new FocusBox(this);
        b->Name = "b";
        b->SetTabStop(true);
        b->SetTabOrder(0);
        for (FocusBox* c : {a, b}) {
            c->OnEnter = [this](TObject* s) { log += "enter " + s->Name + ";"; };
            c->OnExit = [this](TObject* s) { log += "exit " + s->Name + ";"; };
        }
    }
    FocusBox* a;
    FocusBox* b;
    std::string log;
};

using FocusTest = AppFixture;

TEST_F(FocusTest, ExitOfTheLoserRunsBeforeEnterOfTheGainer)
{
    FocusForm* f = nullptr;
    app.CreateForm(f);
    f->Show();
    // Shown, the form gives the focus to the first control of its tab order.
    EXPECT_EQ(f->ActiveControl(), f->b);
    f->FocusControl(f->a);
    f->FocusControl(f->b);
    f->FocusControl(f->b); // focusing the focused control runs nothing
    EXPECT_EQ(f->log, "enter b;exit b;enter a;exit a;enter b;");
}

TEST_F(FocusTest, TabFollowsTabOrderAndSkipsDisabledControls)
{
    FocusForm* f = nullptr;
    app.CreateForm(f);
    f->Show();
    EXPECT_EQ(f->ActiveControl(), f->b);
    f->userTab();
    EXPECT_EQ(f->ActiveControl(), f->a);
    f->userTab();
    EXPECT_EQ(f->ActiveControl(), f->b);
    // This Tab moves the focus to a, so b is not focused when it is disabled; the next Tab finds
    // no other enabled stop and ends on a.
    f->userTab();
    f->b->SetEnabled(false);
    f->userTab();
    EXPECT_EQ(f->ActiveControl(), f->a);
}

TEST_F(FocusTest, ExceptionInHandlerIsShownAndTheCallerGoesOn)
{
    FocusForm* f = nullptr;
    app.CreateForm(f);
    f->a->OnEnter = [](TObject*) { throw EConvertError("'x' is not a valid integer value"); };
    host.Expect("'x' is not a valid integer value.");
    f->FocusControl(f->a);
    EXPECT_EQ(f->ActiveControl(), f->a);
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].kind, TBoxKind::Error);
    EXPECT_EQ(host.Boxes()[0].title, app.Title);
}

TEST(ExceptionBoxText, AddsAFullStopOnlyAfterCharactersThatSortAfterIt)
{
    // In ASCII '-' (45) and '!' (33) sort before '.' (46), while 'd' (100) sorts after it.
    EXPECT_EQ(ExceptionBoxText(""), "");
    EXPECT_EQ(ExceptionBoxText("File access denied"), "File access denied.");
    EXPECT_EQ(ExceptionBoxText("done."), "done.");
    EXPECT_EQ(ExceptionBoxText("a -"), "a -");
    EXPECT_EQ(ExceptionBoxText("Loading!"), "Loading!");
}

} // namespace
