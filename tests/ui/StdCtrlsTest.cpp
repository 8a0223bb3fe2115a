/*
 * Checks the standard controls through a form that holds one of most kinds and writes their events
 * to a log. StdCtrlsTest shows that form and empties the log, so a test begins with the focus
 * already given and no events recorded. The tests then act either as the program, through the
 * setters, or as the user, through the methods whose names begin with "user", and compare texts,
 * carets and log entries. That difference matters: several changes fire an event only when the
 * user makes them. The layout test at the end uses a plain form of its own.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ui/Application.h"
#include "ui/Forms.h"
#include "ui/StdCtrls.h"

namespace {

// A window with one control of each kind; every event it fires is written to log.
class ControlsForm : public TForm {
public:
    ControlsForm()
    {
        edit = add<TEdit>("edit", 0);
        other = add<TEdit>("other", 1);
        box = add<TCheckBox>("box", 2);
        group = add<TRadioGroup>("group", 3);
        group->SetItems({"Normal", "UPPER", "lower"});
        // Set before the handlers are attached, and the tests rely on item 0 being the checked one
        // at the start.
        group->SetItemIndex(0);
        button = add<TButton>("button", 4);
        label = new TLabel(this);
        label->Name = "label";
        label->SetFocusControl(edit);
        label->OnClick = [this](TObject*) { log += "click label;"; };
        edit->OnChange = [this](TObject*) { log += "change " + edit->Text() + ";"; };
        box->OnClick = [this](TObject*) {
            log += std::string("click box ") + (box->Checked() ? "checked" : "unchecked") + ";";
        };
        group->OnClick = [this](TObject*) {
            log += "click group " + std::to_string(group->ItemIndex()) + ";";
        };
        button->OnClick = [this](TObject*) {
            // Logs the form's result at the moment of the click, which lets a test tell whether
            // the button had already handed over its own.
            log += "click button, form result " + std::to_string(ModalResult()) + ";";
        };
    }

    // Makes a control owned by the form and logs its focus changes by name. The name must match
    // the one the tests expect, and the tab order decides which control Tab and Shift+Tab reach.
    template <class C> C* add(const std::string& name, int tabOrder)
    {
        auto* c = new C(this);
        c->Name = name;
        c->SetTabOrder(tabOrder);
        c->OnEnter = [this](TObject* s) { log += "enter " + s->Name + ";"; };
        c->OnExit = [this](TObject* s) { log += "exit " + s->Name + ";"; };
        return c;
    }

    TEdit* edit;
    TEdit* other;
    TCheckBox* box;
    TRadioGroup* group;
    TButton* button;
    TLabel* label;
    std::string log;
};

class StdCtrlsTest : public AppFixture {
protected:
    // The log is emptied last, because showing the form gives the focus to a control and so writes
    // an entry.
    StdCtrlsTest()
    {
        app.CreateForm(form);
        form->Show();
        form->log.clear(); // the first field took the focus
    }
    ControlsForm* form = nullptr;
};

// Counts how often what occurs in the log. The search goes on one character after each find, so
// overlapping finds would count too.
int countOf(const std::string& log, const std::string& what)
{
    int n = 0;
    for (std::size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1))
        ++n;
    return n;
}

TEST_F(StdCtrlsTest, CtrlZUndoesTheLastEditAndAgainBringsItBack)
{
    struct Case {
        const char* name;
        std::function<void(TEdit&)> act; // on "name" with the caret at its end
        const char* undone;
        const char* redone;
    };
    // A second undo brings back what the first took away, so each row gives both texts. In the
    // caret row "1" gives "name1" and "2" at the start gives "2name1"; the first undo removes just
    // the 2, because moving the caret closed the edit before it.
    const std::vector<Case> cases = {
        {"a run of typing is one edit", [](TEdit& e) { e.userType("_v2"); }, "name", "name_v2"},
        {"typing over the selection",
         [](TEdit& e) {
             e.SelectAll();
             e.userType("x");
         },
         "name", "x"},
        {"a run of backspaces", [](TEdit& e) { e.userType("\b\b"); }, "name", "na"},
        {"typing after deleting is an edit of its own", [](TEdit& e) { e.userType("\bx"); }, "nam",
         "namx"},
        {"a caret moved away starts an edit of its own",
         [](TEdit& e) {
             e.userType("1");
             e.userSetSelection(0, 0);
             e.userType("2");
         },
         "name1", "2name1"},
        {"Delete",
         [](TEdit& e) {
             e.userSetSelection(0, 0);
             e.userDelete();
             e.userDelete();
         },
         "name", "me"},
        {"the widget's own edit (a paste)", [](TEdit& e) { e.userEdit("name pasted", 11, 0); },
         "name", "name pasted"},
        {"the program's write leaves nothing to undo",
         [](TEdit& e) {
             e.userType("x");
             // The write discards the undo step of the typed x, so both undos leave "loaded".
             e.SetText("loaded");
         },
         "loaded", "loaded"},
    };
    TEdit& e = *form->edit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written by the program, the text also drops any undo step left by the row before.
        e.SetText("name");
        e.SetSelStart(4);
        c.act(e);
        e.userUndo();
        EXPECT_EQ(e.Text(), c.undone);
        e.userUndo();
        EXPECT_EQ(e.Text(), c.redone);
    }
    // Ctrl+Z reaches OnKeyPress as the character 26, like every typed key.
    e.SetText("name");
    e.SetSelStart(4);
    e.userType("s");
    e.OnKeyPress = [](TObject*, char& k) {
        if (k == '\x1a')
            k = 0;
    };
    // The handler turns the character into 0, which swallows it, so the undo does not happen and
    // the typed s stays.
    e.userUndo();
    EXPECT_EQ(e.Text(), "names");
    e.OnKeyPress = nullptr;
}

TEST_F(StdCtrlsTest, EditFiresOnChangeOnlyWhenItsTextReallyChanges)
{
    using E = TEditCharCase;
    struct Case {
        const char* name;
        E startMode;
        const char* startText;
        std::function<void(TEdit&)> act;
        const char* text;
        int changes;
    };
    // The comparison is made after the case conversion. Under upper case, "aBc" becomes "ABC",
    // which equals the present text, so nothing fires; "abcd" from the peer becomes "ABCD" and
    // fires once.
    const std::vector<Case> cases = {
        {"same text again", E::ecNormal, "abc", [](TEdit& e) { e.SetText("abc"); }, "abc", 0},
        {"other text", E::ecNormal, "abc", [](TEdit& e) { e.SetText("abd"); }, "abd", 1},
        {"upper converts the present text", E::ecNormal, "abc",
         [](TEdit& e) { e.SetCharCase(E::ecUpperCase); }, "ABC", 1},
        {"upper on text already upper", E::ecNormal, "ABC",
         [](TEdit& e) { e.SetCharCase(E::ecUpperCase); }, "ABC", 0},
        {"the same mode again", E::ecUpperCase, "abc",
         [](TEdit& e) { e.SetCharCase(E::ecUpperCase); }, "ABC", 0},
        {"normal converts nothing back", E::ecUpperCase, "abc",
         [](TEdit& e) { e.SetCharCase(E::ecNormal); }, "ABC", 0},
        {"lower converts non-ASCII letters", E::ecNormal, "ÄÖÜ",
         [](TEdit& e) { e.SetCharCase(E::ecLowerCase); }, "äöü", 1},
        {"a write equal after conversion", E::ecUpperCase, "abc",
         [](TEdit& e) { e.SetText("aBc"); }, "ABC", 0},
        {"the peer's edit, equal after conversion", E::ecUpperCase, "abc",
         [](TEdit& e) { e.userEdit("abc", 3, 0); }, "ABC", 0},
        {"the peer's edit, new text", E::ecUpperCase, "abc",
         [](TEdit& e) { e.userEdit("abcd", 4, 0); }, "ABCD", 1},
        {"backspace at the start", E::ecNormal, "abc",
         [](TEdit& e) {
             e.SetSelStart(0);
             e.userType("\b");
         },
         "abc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEdit& e = *form->edit;
        // Back to normal first, or the mode of the row before would convert the start text. The
        // start mode then converts it, and the log is cleared after that so these changes are not
        // counted.
        e.SetCharCase(E::ecNormal);
        e.SetText(c.startText);
        e.SetCharCase(c.startMode);
        form->log.clear();
        c.act(e);
        EXPECT_EQ(e.Text(), c.text);
        EXPECT_EQ(countOf(form->log, "change"), c.changes) << form->log;
    }
}

TEST_F(StdCtrlsTest, CaseModesConvertTypedAndWrittenText)
{
    using E = TEditCharCase;
    struct Case {
        const char* name;
        std::function<void(TEdit&)> act;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"typed under upper",
         [](TEdit& e) {
             e.SetCharCase(E::ecUpperCase);
             e.userType("äbc");
         },
         "ÄBC"},
        {"written under lower",
         [](TEdit& e) {
             e.SetCharCase(E::ecLowerCase);
             e.SetText("ÄÖÜ README");
         },
         "äöü readme"},
        {"typed after switching the mode",
         [](TEdit& e) {
             e.userType("ab");
             // Switching converts the "ab" already there and leaves the caret at its end, so the
             // next typing gives "ABCÄ".
             e.SetCharCase(E::ecUpperCase);
             e.userType("cä");
         },
         "ABCÄ"},
        {"normal after upper keeps the converted text and takes typing as typed",
         [](TEdit& e) {
             e.userType("ab");
             e.SetCharCase(E::ecUpperCase);
             // The capitals stay, as the edit does not bring back the text as first typed; only
             // later typing keeps its own case, hence "ABcD".
             e.SetCharCase(E::ecNormal);
             e.userType("cD");
         },
         "ABcD"},
        {"lower after upper converts again",
         [](TEdit& e) {
             e.SetText("Readme");
             e.SetCharCase(E::ecUpperCase);
             e.SetCharCase(E::ecLowerCase);
         },
         "readme"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEdit& e = *form->edit;
        e.SetCharCase(E::ecNormal);
        e.SetText("");
        c.act(e);
        EXPECT_EQ(e.Text(), c.text);
    }
}

TEST_F(StdCtrlsTest, EnteringTheEditSelectsAllAndTypingReplacesTheSelection)
{
    struct Case {
        const char* name;
        bool autoSelect;
        std::function<void(ControlsForm&)> enter;
        int selLength;
        const char* afterTyping;
    };
    // The edit has tab order 0 and "other" has 1, so Shift+Tab from "other" goes back to the edit.
    // Without auto-select nothing is selected, and the x goes in front of "hello".
    const std::vector<Case> cases = {
        {"the program's focus move", true, [](ControlsForm& f) { f.FocusControl(f.edit); }, 5, "x"},
        {"Shift+Tab", true, [](ControlsForm& f) { f.userTab(true); }, 5, "x"},
        {"a click", true, [](ControlsForm& f) { f.edit->userClick(); }, 5, "x"},
        {"auto-select off", false, [](ControlsForm& f) { f.FocusControl(f.edit); }, 0, "xhello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The focus has to be elsewhere first, since focusing the focused control would not be an
        // entry.
        form->FocusControl(form->other);
        // An empty text has no caret position but 0, so the caret left by the row before cannot
        // affect this one.
        form->edit->SetText("");
        form->edit->SetText("hello");
        form->edit->SetAutoSelect(c.autoSelect);
        c.enter(*form);
        ASSERT_EQ(form->ActiveControl(), form->edit);
        EXPECT_EQ(form->edit->SelStart(), 0);
        EXPECT_EQ(form->edit->SelLength(), c.selLength);
        form->edit->userType("x");
        EXPECT_EQ(form->edit->Text(), c.afterTyping);
    }
}

TEST_F(StdCtrlsTest, OnKeyPressSeesSingleBytesAndMayChangeOrSwallowThem)
{
    std::string seen;
    form->edit->OnKeyPress = [&](TObject*, char& key) {
        // Recorded before the key is changed, so seen holds the keys as they arrived: 'a' although
        // it is swallowed, and 'b' although it becomes 'B'.
        seen += key;
        if (key == 'a')
            key = 0;
        else if (key == 'b')
            key = 'B';
    };
    form->edit->userType("abcä\r");
    EXPECT_EQ(form->edit->Text(), "Bcä"); // the carriage return inserts nothing
    EXPECT_EQ(seen, "abc\r");             // the two bytes of "ä" never reach OnKeyPress
}

TEST_F(StdCtrlsTest, CaretAndSelectionNeverFallInsideACharacter)
{
    struct Case {
        const char* name;
        const char* text;
        int selStart, selLength;
        const char* typed;
        const char* result;
        int caret;
    };
    // Positions and lengths count bytes, and "ä" takes two in UTF-8. In "äb" a start of 1 lies
    // inside the "ä" and goes back to 0; in "abc" the "ö" typed over the b at 1 leaves the caret
    // at 3.
    const std::vector<Case> cases = {
        {"backspace removes a whole character", "aä", 3, 0, "\b", "a", 1},
        {"backspace removes the selection", "aäb", 1, 2, "\b", "ab", 1},
        {"a start inside a character goes back to its start", "äb", 1, 0, "x", "xäb", 1},
        {"a length ending inside a character is cut before it", "äb", 0, 1, "x", "xäb", 1},
        {"a non-ASCII character replaces the selection", "abc", 1, 1, "ö", "aöc", 3},
        {"control characters insert nothing", "ab", 2, 0, "\r\t\x1b", "ab", 2},
        {"a caret past the end stands at the end", "ab", 9, 0, "c", "abc", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEdit& e = *form->edit;
        e.SetText(c.text);
        // The start comes before the length, because the selection is measured from it.
        e.SetSelStart(c.selStart);
        e.SetSelLength(c.selLength);
        e.userType(c.typed);
        EXPECT_EQ(e.Text(), c.result);
        EXPECT_EQ(e.SelStart(), c.caret);
        EXPECT_EQ(e.SelLength(), 0);
    }
    form->edit->SetText("aäb");
    // Start 1 and length 3 cover the two bytes of "ä" and the one of "b".
    form->edit->userSetSelection(1, 3);
    EXPECT_EQ(form->edit->SelText(), "äb");
}

TEST_F(StdCtrlsTest, MaxLengthLimitsTypingButNotTheProgram)
{
    TEdit& e = *form->edit;
    e.SetMaxLength(3);
    // The limit is 3 characters: "abä" fits although it has four bytes, and the d is refused.
    e.userType("abäd");
    EXPECT_EQ(e.Text(), "abä"); // counted in characters
    e.SetText("abcdef");
    EXPECT_EQ(e.Text(), "abcdef");
    // The text is longer than the limit here, yet typing works, because the selected characters
    // are removed before the new one is counted.
    e.SelectAll();
    e.userType("x");
    EXPECT_EQ(e.Text(), "x");
}

TEST_F(StdCtrlsTest, TheFocusedEditsExitRunsBeforeTheClickedControlActs)
{
    struct Case {
        const char* name;
        std::function<void(ControlsForm&)> click;
        const char* log;
    };
    // The events follow one order: exit of the old control, enter of the new one, then the click.
    // Choosing the radio item that is already checked moves the focus but fires no click.
    const std::vector<Case> cases = {
        {"check box", [](ControlsForm& f) { f.box->userClick(); },
         "exit edit;enter box;click box checked;"},
        {"radio group, another item", [](ControlsForm& f) { f.group->userSelect(2); },
         "exit edit;enter group;click group 2;"},
        {"radio group, the checked item", [](ControlsForm& f) { f.group->userSelect(0); },
         "exit edit;enter group;"},
        {"button", [](ControlsForm& f) { f.button->userClick(); },
         "exit edit;enter button;click button, form result 0;"},
        {"label: the focus stays", [](ControlsForm& f) { f.label->userClick(); }, "click label;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs the box unchecked, item 0 checked and the edit focused; the log is
        // cleared after that, since moving the focus writes to it.
        form->box->SetChecked(false);
        form->group->SetItemIndex(0);
        form->FocusControl(form->edit);
        form->log.clear();
        c.click(*form);
        EXPECT_EQ(form->log, c.log);
    }
}

TEST_F(StdCtrlsTest, AnExitThatDisablesTheBoxLeavesItUnchanged)
{
    form->FocusControl(form->edit);
    // Runs in the middle of the click, after the box is hit but before it acts. The box must look
    // at its enabled state again after the focus change, or it would still toggle.
    form->edit->OnExit = [this](TObject*) { form->box->SetEnabled(false); };
    form->box->userClick();
    EXPECT_FALSE(form->box->Checked());
    EXPECT_EQ(form->log.find("click box"), std::string::npos);
}

TEST_F(StdCtrlsTest, AnExceptionInOnChangeIsShownAndTheWriterGoesOn)
{
    form->edit->OnChange = [](TObject*) {
        throw EConvertError("'x' is not a valid integer value");
    };
    form->button->OnClick = [this](TObject*) {
        // The exception is caught around OnChange and shown, so it does not come out of SetText.
        // The text stays "x" and the next write still runs.
        form->edit->SetText("x");
        form->other->SetText("written after");
    };
    host.Expect("'x' is not a valid integer value.");
    form->button->userClick();
    EXPECT_EQ(form->edit->Text(), "x");
    EXPECT_EQ(form->other->Text(), "written after");
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].kind, TBoxKind::Error);
}

TEST_F(StdCtrlsTest, AButtonHandsItsModalResultToTheFormBeforeOnClick)
{
    struct Case {
        const char* name;
        int modalResult;
        bool byEnter;
        const char* log;
    };
    // The form starts each row with mrNo, which is logged as 7. A button with mrOk replaces it by
    // 1 before its handler runs, while one with mrNone leaves it alone.
    const std::vector<Case> cases = {
        {"a click", mrOk, false, "click button, form result 1;"},
        {"Enter on the default button", mrOk, true, "click button, form result 1;"},
        {"no modal result of its own", mrNone, false, "click button, form result 7;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->SetModalResult(mrNo);
        form->button->SetModalResult(c.modalResult);
        // Also set to false for the click rows, so the default mark of the Enter row does not stay
        // on.
        form->button->SetDefault(c.byEnter);
        form->log.clear();
        if (c.byEnter)
            form->userEnter();
        else
            form->button->userClick();
        // Searched for rather than compared whole, because a click may also log the focus moving
        // to the button.
        EXPECT_NE(form->log.find(c.log), std::string::npos) << form->log;
    }
}

TEST_F(StdCtrlsTest, AnOkButtonEndsTheModalShowing)
{
    TForm* dialog = nullptr;
    app.CreateOwnedForm(dialog);
    auto* ok = new TBitBtn(dialog);
    // The kind alone gives the button its caption, makes it the form's default button and supplies
    // the result that ends ShowModal.
    ok->SetKind(TBitBtnKind::bkOK);
    EXPECT_EQ(ok->Caption(), "OK");
    EXPECT_EQ(dialog->DefaultButton, ok);
    // Acts as the user while the dialog is showing: Enter clicks the default button, whose mrOk
    // becomes the return value of ShowModal.
    host.OnModal = [](TForm& f) { f.userEnter(); };
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    // The form must forget a default button that is destroyed, or a later Enter would use a
    // dangling pointer.
    delete ok;
    EXPECT_EQ(dialog->DefaultButton, nullptr);
}

TEST_F(StdCtrlsTest, ProgramChangesOfBoxAndGroupFireNothing)
{
    form->box->SetChecked(true);
    form->box->SetState(TCheckBoxState::cbGrayed);
    form->group->SetItemIndex(2);
    form->group->SetItemIndex(7); // held to the last item
    EXPECT_EQ(form->group->ItemIndex(), 2);
    // The checked index was 2; with one item left it is held to 0, again without firing OnClick.
    form->group->SetItems({"one"});
    EXPECT_EQ(form->group->ItemIndex(), 0);
    EXPECT_EQ(form->log, "");
}

TEST_F(StdCtrlsTest, AClickTogglesTheCheckBoxAndChecksAGrayedOne)
{
    TCheckBox& b = *form->box;
    b.SetState(TCheckBoxState::cbGrayed);
    std::vector<TCheckBoxState> seen;
    // Starting from grayed, the three clicks give checked, unchecked and checked, and each one
    // fires OnClick.
    for (int i = 0; i < 3; ++i) {
        b.userClick();
        seen.push_back(b.State());
    }
    using S = TCheckBoxState;
    EXPECT_EQ(seen, (std::vector<S>{S::cbChecked, S::cbUnchecked, S::cbChecked}));
    EXPECT_EQ(countOf(form->log, "click box"), 3);
}

TEST_F(StdCtrlsTest, RadioGroupArrowsCheckTheNextItemRoundTheEnd)
{
    // With three items, the arrows go from 1 to 2, from 2 round to 0, and back from 0 to 2. The
    // start itself is set by the program and logs nothing.
    form->group->SetItemIndex(1);
    form->group->userArrow(true);
    form->group->userArrow(true);
    form->group->userArrow(false);
    EXPECT_EQ(form->log, "click group 2;click group 0;click group 2;");
}

TEST(RadioGroupLayout, ColumnsAreFilledTopToBottom)
{
    struct Case {
        int items, columns, rows;
        std::vector<std::pair<int, int>> places; // column, row of each item
    };
    // The row count is the number of items divided by the columns, rounded up. Five items in three
    // columns need 2 rows, so item 4 stands alone in column 2, row 0. With no items there are 0
    // rows and no place is asked for.
    const std::vector<Case> cases = {
        {4, 2, 2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
        {3, 2, 2, {{0, 0}, {0, 1}, {1, 0}}},
        {5, 3, 2, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
        {3, 1, 3, {{0, 0}, {0, 1}, {0, 2}}},
        {0, 2, 0, {}},
    };
    TForm form;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items in " + std::to_string(c.columns));
        // Local to the loop pass, so each group leaves the form before the next is made.
        TRadioGroup g(&form);
        g.SetItems(std::vector<std::string>(std::size_t(c.items), "item"));
        g.SetColumns(c.columns);
        EXPECT_EQ(g.ItemRows(), c.rows);
        for (int i = 0; i < c.items; ++i) {
            EXPECT_EQ(g.ItemColumn(i), c.places[std::size_t(i)].first) << i;
            EXPECT_EQ(g.ItemRow(i), c.places[std::size_t(i)].second) << i;
        }
    }
}

} // namespace
