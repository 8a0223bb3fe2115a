// The keyboard flow of the "Single" page: Enter renames and moves on by the auto-next mode;
// "Prev" and "Next" move through the list and ask at its ends.

#include <functional>

#include "MainWindowFixture.h"

namespace {

// The two questions are named objects because EndCase keeps pointers to them, so they have to
// outlive its table of cases.
const std::string bottomQuestion = "Bottom of file list reach, Select the first file in the list?";
const std::string topQuestion = "Top of file list reach, Select the last file in the list?";

enum class Field { Name, Ext };

using KeyboardFlowTest = MainWindowFixture;

// One run of the flow. The three modes other than anManual treat a locked field alike: with one
// field left, each Enter goes straight to the next file.
struct FlowCase {
    // Becomes the suffix of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    TAutoNextMode mode;
    bool nameLocked;
    bool extLocked;
    // Presses made after the locks are set. With both fields open, anAutoNext takes two per file
    // and anDblCheck four.
    int enters;
    Field focus; // where the cursor ends
    int entry;   // the current entry then
};

class FlowTest : public MainWindowFixture, public ::testing::WithParamInterface<FlowCase> {};

// The cursor starts in the first field that is not locked, on the first file; every Enter also
// renames, here to the same name, which moves nothing and shows nothing.
TEST_P(FlowTest, EnterMovesTheCursorByTheMode)
{
    // The order of the set-up matters: the name field gets the focus first and the locks are
    // clicked afterwards. No field is focused explicitly after that, so the form itself has to
    // bring the cursor to the extension field when the name is locked.
    const FlowCase& c = GetParam();
    Open({"a.txt", "b.txt", "c.txt"});
    form->rgAutoNext->userSelect(c.mode);
    Click(0);
    Focus(form->FileNameEdit);
    if (c.nameLocked)
        form->cbFileNameEdit->userClick();
    if (c.extLocked)
        form->cbFileExtEdit->userClick();
    // The ASSERT in PressEnter leaves only PressEnter, so after a lost focus the loop goes on and
    // the checks below still run.
    for (int i = 0; i < c.enters; ++i)
        PressEnter();

    TEdit* field = c.focus == Field::Name ? form->FileNameEdit : form->FileExtEdit;
    EXPECT_EQ(Focused(), field);
    // The form keeps its own number for the active field, 0 for the name and 1 for the extension,
    // apart from the real focus. Both are checked because they have to agree.
    EXPECT_EQ(form->ActiveEdit(), c.focus == Field::Name ? 0 : 1);
    EXPECT_EQ(List().ItemIndex(), c.entry);
    // The files are named so that the index gives the stem: entry 2 is 'a' + 2, which is "c". The
    // parentheses matter, as braces would build a string of two characters from the count and the
    // letter.
    const std::string stem(1, char('a' + c.entry));
    // The parentheses around the braced list keep its comma from splitting the macro's arguments;
    // the same form is needed wherever Names is written out inside an EXPECT.
    EXPECT_EQ(Fields(), (Names{stem, "txt"}));
    // The flow leaves the field's text selected, ready to be typed over, also when the next
    // file was loaded into the field that kept the focus (the other one locked).
    EXPECT_EQ(field->SelText(), field->Text());
    EXPECT_EQ(OnDisk(), (Names{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(Entries(), (Names{"a.txt", "b.txt", "c.txt"}));
    // This holds only while no case walks off the last file. AutoNextTwoFiles stops in the name
    // field of entry 2; two more Enters would bring up the question about the bottom of the list.
    EXPECT_TRUE(host.Boxes().empty());
}

// The number of Enters picks the spot in the cycle. Under anDblCheck the cursor goes name,
// extension, name, extension and then on, so 6 is four for the first file and two for the second,
// and 8 ends on the third. Under anRecycle it swaps fields without leaving the file: 4 ends on the
// name, 5 on the extension. A locked field shortens the cycle to one Enter per file, except under
// anManual, which stays.
INSTANTIATE_TEST_SUITE_P(
    Modes, FlowTest,
    ::testing::Values(
        FlowCase{"ManualStays", anManual, false, false, 3, Field::Name, 0},
        FlowCase{"AutoNextToExt", anAutoNext, false, false, 1, Field::Ext, 0},
        FlowCase{"AutoNextToNextFile", anAutoNext, false, false, 2, Field::Name, 1},
        FlowCase{"AutoNextTwoFiles", anAutoNext, false, false, 4, Field::Name, 2},
        FlowCase{"DblCheckBackToName", anDblCheck, false, false, 2, Field::Name, 0},
        FlowCase{"DblCheckExtAgain", anDblCheck, false, false, 3, Field::Ext, 0},
        FlowCase{"DblCheckFourthMovesOn", anDblCheck, false, false, 4, Field::Name, 1},
        FlowCase{"DblCheckAnewOnNextFile", anDblCheck, false, false, 6, Field::Name, 1},
        FlowCase{"DblCheckTwoFiles", anDblCheck, false, false, 8, Field::Name, 2},
        FlowCase{"RecycleBackToName", anRecycle, false, false, 4, Field::Name, 0},
        FlowCase{"RecycleToExt", anRecycle, false, false, 5, Field::Ext, 0},
        FlowCase{"ManualExtLocked", anManual, false, true, 2, Field::Name, 0},
        FlowCase{"AutoNextExtLocked", anAutoNext, false, true, 2, Field::Name, 2},
        FlowCase{"DblCheckExtLocked", anDblCheck, false, true, 1, Field::Name, 1},
        FlowCase{"RecycleExtLocked", anRecycle, false, true, 1, Field::Name, 1},
        FlowCase{"ManualNameLocked", anManual, true, false, 2, Field::Ext, 0},
        FlowCase{"AutoNextNameLocked", anAutoNext, true, false, 2, Field::Ext, 2},
        FlowCase{"DblCheckNameLocked", anDblCheck, true, false, 1, Field::Ext, 1},
        FlowCase{"RecycleNameLocked", anRecycle, true, false, 2, Field::Ext, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// One press of "Prev" or "Next" from a given entry, with the box it should bring up and the entry
// current afterwards.
struct EndCase {
    const char* what;
    bool next;
    int start; // -1: no current entry
    // Null where the move needs no question; the answer is then not used.
    const std::string* question;
    TBoxButton answer;
    int entry;
};

TEST_F(KeyboardFlowTest, PrevAndNextAskAtTheEndsOfTheList)
{
    Open({"a.txt", "b.txt", "c.txt"});
    // The two buttons differ when nothing is current. "Next" steps from -1 to 0 without asking, as
    // if it were an ordinary step, while "Prev" treats -1 like the first entry and asks. No leaves
    // the index where it was, which for that case is still -1.
    const std::vector<EndCase> cases = {
        {"Next on the last, Yes", true, 2, &bottomQuestion, TBoxButton::Yes, 0},
        {"Next on the last, No", true, 2, &bottomQuestion, TBoxButton::No, 2},
        {"Prev on the first, Yes", false, 0, &topQuestion, TBoxButton::Yes, 2},
        {"Prev on the first, No", false, 0, &topQuestion, TBoxButton::No, 0},
        {"Next in the middle", true, 1, nullptr, TBoxButton::None, 2},
        {"Prev in the middle", false, 1, nullptr, TBoxButton::None, 0},
        {"Next with none current", true, -1, nullptr, TBoxButton::None, 0},
        {"Prev with none current, Yes", false, -1, &topQuestion, TBoxButton::Yes, 2},
        {"Prev with none current, No", false, -1, &topQuestion, TBoxButton::No, -1},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the current entry, so a case does not depend on where the one before it ended. A
        // case with start -1 goes on from here without a click.
        form->Button9->userClick();
        if (c.start >= 0)
            Click(c.start);
        // The boxes of earlier cases would otherwise add up, and both the count and the look at
        // the first box below would be wrong.
        host.Clear();
        if (c.question)
            host.Expect(*c.question, c.answer);
        TBitBtn* button = c.next ? form->btnNext : form->btnPrev;
        button->userClick();

        // Has to be fatal, since the checks below index the first box.
        ASSERT_EQ(host.Boxes().size(), c.question ? 1u : 0u);
        if (c.question) {
            const TBoxRequest& box = host.Boxes()[0];
            EXPECT_EQ(box.kind, TBoxKind::MessageDlg);
            EXPECT_EQ(box.title, "Information");
            EXPECT_EQ(box.icon, TBoxIcon::Information);
            EXPECT_EQ(box.buttons, (std::vector<TBoxButton>{TBoxButton::Yes, TBoxButton::No}));
            EXPECT_EQ(box.defaultButton, TBoxButton::Yes);
            EXPECT_EQ(box.escapeButton, TBoxButton::No);
        }
        EXPECT_EQ(List().ItemIndex(), c.entry);
        // Unlike Enter, the buttons keep the focus and do not send the cursor to a field.
        EXPECT_EQ(Focused(), button);
        // With no current entry both parts are empty. The same pair is compared with the fields
        // and with the stored parts, since a load has to set both: the stored ones are the name a
        // later rename starts from.
        const Names loaded =
            c.entry < 0 ? Names{"", ""} : Names{std::string(1, char('a' + c.entry)), "txt"};
        EXPECT_EQ(Fields(), loaded);
        EXPECT_EQ(Stored(), loaded);
    }
}

// Either answer loads the one entry again, which starts its double pass anew.
TEST_F(KeyboardFlowTest, OneEntryListAsksForBothButtonsAndReloadsIt)
{
    Open({"only.txt"});
    form->rgAutoNext->userSelect(anDblCheck);
    // With one entry it is the first and the last at once, so both buttons ask, and Yes and No
    // both end on entry 0.
    for (TBitBtn* button : {form->btnNext, form->btnPrev}) {
        for (TBoxButton answer : {TBoxButton::Yes, TBoxButton::No}) {
            SCOPED_TRACE(button->Caption() + (answer == TBoxButton::Yes ? " Yes" : " No"));
            Click(0);
            Focus(form->FileNameEdit);
            // Two Enters go from the name to the extension and back, which completes the first
            // pass.
            PressEnter();
            PressEnter();
            // The index and the fields look the same before and after the button, so only this
            // flag, true here and false afterwards, shows that the entry was really loaded again.
            ASSERT_TRUE(form->DblCheckDone());
            host.Expect(button == form->btnNext ? bottomQuestion : topQuestion, answer);
            button->userClick();
            EXPECT_EQ(List().ItemIndex(), 0);
            EXPECT_FALSE(form->DblCheckDone());
            EXPECT_EQ(Fields(), (Names{"only", "txt"}));
        }
    }
}

TEST_F(KeyboardFlowTest, EmptyListAsksAndNothingBecomesCurrent)
{
    Open({});
    // Yes has no entry to go to in an empty list, so the index stays at -1 for either answer.
    for (TBitBtn* button : {form->btnNext, form->btnPrev}) {
        for (TBoxButton answer : {TBoxButton::Yes, TBoxButton::No}) {
            host.Expect(button == form->btnNext ? bottomQuestion : topQuestion, answer);
            button->userClick();
            EXPECT_EQ(List().ItemIndex(), -1);
            EXPECT_EQ(Fields(), (Names{"", ""}));
        }
    }
    // Enter with nothing current does nothing at all.
    Retype(form->FileNameEdit, "x");
    PressEnter();
    EXPECT_EQ(Focused(), form->FileNameEdit);
    EXPECT_EQ(Fields(), (Names{"x", ""}));
    // The typed "x" must not turn into a file.
    EXPECT_TRUE(OnDisk().empty());
}

TEST_F(KeyboardFlowTest, EnterWithNoCurrentEntryDoesNothing)
{
    Open({"a.txt", "b.txt"});
    Click(0);
    // The entry was loaded and is dropped again, which also empties the fields: only the name is
    // retyped below, yet the extension is found empty instead of "txt".
    form->Button9->userClick();
    Retype(form->FileNameEdit, "x");
    PressEnter();
    EXPECT_EQ(Focused(), form->FileNameEdit);
    EXPECT_EQ(Fields(), (Names{"x", ""}));
    EXPECT_EQ(List().ItemIndex(), -1);
    // The file loaded before the drop must not be taken as the one to rename to "x".
    EXPECT_EQ(OnDisk(), (Names{"a.txt", "b.txt"}));
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(KeyboardFlowTest, AutoNextOnTheLastEntryAsksThenGoesToTheNameField)
{
    Open({"a.txt", "b.txt", "c.txt"});
    // No mode is selected here, so the test rests on the one the form starts in. In the round with
    // Yes, c.txt becomes c.doc and the first entry is loaded; in the round with No the extension
    // is already "doc", nothing moves on disk and entry 2 stays.
    for (TBoxButton answer : {TBoxButton::Yes, TBoxButton::No}) {
        SCOPED_TRACE(answer == TBoxButton::Yes ? "Yes" : "No");
        Click(2);
        Focus(form->FileExtEdit);
        Retype(form->FileExtEdit, "doc");
        host.Expect(bottomQuestion, answer);
        PressEnter();
        EXPECT_EQ(Focused(), form->FileNameEdit);
        EXPECT_EQ(List().ItemIndex(), answer == TBoxButton::Yes ? 0 : 2);
        EXPECT_EQ(Fields(), answer == TBoxButton::Yes ? (Names{"a", "txt"}) : (Names{"c", "doc"}));
        // Leaves nothing current, so the click at the start of the next round is a real change to
        // entry 2.
        form->Button9->userClick();
    }
    EXPECT_EQ(OnDisk(), (Names{"a.txt", "b.txt", "c.doc"}));
}

// After No the last entry is loaded again and its double pass starts anew.
TEST_F(KeyboardFlowTest, DblCheckOnTheLastEntryAsksAtTheFourthEnter)
{
    Open({"a.txt", "b.txt"});
    form->rgAutoNext->userSelect(anDblCheck);
    Click(1);
    Focus(form->FileNameEdit);
    // Three Enters end in the extension field on the second pass; the fourth is the one that asks.
    PressEnter();
    PressEnter();
    PressEnter();
    EXPECT_EQ(Focused(), form->FileExtEdit);
    host.Expect(bottomQuestion, TBoxButton::No);
    PressEnter();
    EXPECT_EQ(Focused(), form->FileNameEdit);
    EXPECT_EQ(List().ItemIndex(), 1);
    EXPECT_FALSE(form->DblCheckDone());
    // These two Enters make a new first pass. If the old one still counted, the second of them
    // would ask again, and the box count below would be 2.
    PressEnter();
    PressEnter();
    EXPECT_EQ(Focused(), form->FileNameEdit);
    EXPECT_TRUE(form->DblCheckDone());
    EXPECT_EQ(host.Boxes().size(), 1u);
}

// A refused rename stops Enter where the user typed; once corrected, the flow goes on.
TEST_F(KeyboardFlowTest, RefusedRenameStopsTheFlow)
{
    // The two extra files are there to collide with: "b" meets b.txt in the first step, and "doc"
    // meets c.doc in the second.
    Open({"a.txt", "b.txt", "c.doc"});
    Click(0);
    Retype(form->FileNameEdit, "b");
    host.Expect(FailedRenameText(alreadyExistsText, "a.txt", "b.txt"));
    PressEnter();
    EXPECT_EQ(Focused(), form->FileNameEdit);
    EXPECT_EQ(List().ItemIndex(), 0);
    // The field keeps what was typed while the stored part still names the file on disk, so the
    // next attempt starts from a.txt.
    EXPECT_EQ(Fields(), (Names{"b", "txt"}));
    EXPECT_EQ(Stored(), (Names{"a", "txt"}));

    Retype(form->FileNameEdit, "c");
    PressEnter();
    EXPECT_EQ(Focused(), form->FileExtEdit);
    Retype(form->FileExtEdit, "doc");
    // The old name in the message is now c.txt, which shows that the stored parts moved on with
    // the rename that succeeded.
    host.Expect(FailedRenameText(alreadyExistsText, "c.txt", "c.doc"));
    PressEnter();
    EXPECT_EQ(Focused(), form->FileExtEdit);
    EXPECT_EQ(List().ItemIndex(), 0);

    Retype(form->FileExtEdit, "md");
    PressEnter();
    EXPECT_EQ(Focused(), form->FileNameEdit);
    EXPECT_EQ(List().ItemIndex(), 1);
    EXPECT_EQ(OnDisk(), (Names{"b.txt", "c.doc", "c.md"}));
    // Each file holds the name it was made with, so this text proves that c.md is the first file
    // after two moves and not a new one.
    EXPECT_EQ(dir.Read("c.md"), "a.txt");
    EXPECT_EQ(host.Boxes().size(), 2u);
}

// Leaving the extension field after the next file was loaded renames that file to its
// converted name before the user typed anything.
TEST_F(KeyboardFlowTest, UpperRenamesTheNewlyLoadedFileAtOnce)
{
    Open({"a.txt", "b.txt", "c.txt"});
    form->FileNameCase->userSelect(1);
    Click(0);
    Focus(form->FileNameEdit);
    // The case is applied by the rename itself: nothing was typed, yet a.txt becomes A.txt on the
    // first Enter. The second Enter loads b.txt while the focus is still in the extension field,
    // and leaving that field renames it. c.txt was never loaded and keeps its name.
    PressEnter();
    EXPECT_EQ(OnDisk(), (Names{"A.txt", "b.txt", "c.txt"}));
    PressEnter();
    EXPECT_EQ(List().ItemIndex(), 1);
    EXPECT_EQ(OnDisk(), (Names{"A.txt", "B.txt", "c.txt"}));
    EXPECT_EQ(Entries(), (Names{"A.txt", "B.txt", "c.txt"}));
    EXPECT_EQ(Stored(), (Names{"B", "txt"}));
}

TEST_F(KeyboardFlowTest, PrevOrNextWhileEditingRenamesFirst)
{
    Open({"a.txt", "b.txt", "c.txt"});
    Click(1);
    Retype(form->FileNameEdit, "x");
    // The button takes the focus first, so the field's exit renames b.txt to x.txt before the
    // move. The list is not sorted anew: x.txt keeps index 1, so "Next" arrives at c.txt on index
    // 2, and "Prev" below comes back to x.txt, although the folder lists it last.
    form->btnNext->userClick();
    EXPECT_EQ(OnDisk(), (Names{"a.txt", "c.txt", "x.txt"}));
    EXPECT_EQ(List().ItemIndex(), 2);
    EXPECT_EQ(Focused(), form->btnNext);
    Retype(form->FileExtEdit, "doc");
    form->btnPrev->userClick();
    EXPECT_EQ(OnDisk(), (Names{"a.txt", "c.doc", "x.txt"}));
    EXPECT_EQ(List().ItemIndex(), 1);
    EXPECT_EQ(Fields(), (Names{"x", "txt"}));
}

// However the current entry was reached, a click on another one loads it, so the next rename
// moves the file clicked: also a click on the entry the user had clicked last, after "Prev",
// "Next" or Enter moved the current entry away from it.
TEST_F(KeyboardFlowTest, ClickOnAnotherEntryAlwaysLoadsIt)
{
    Open({"a.txt", "b.txt", "c.txt"});
    Click(0);
    // Moves the current entry to 1 while the last click was on 0, so the next click repeats the
    // previous one and still has to load.
    form->btnNext->userClick();
    ASSERT_EQ(Fields(), (Names{"b", "txt"}));
    Click(0);
    EXPECT_EQ(Fields(), (Names{"a", "txt"}));
    Retype(form->FileNameEdit, "z");
    // Leaving the field does the rename. The entry is replaced in place, which keeps z.txt at
    // index 0, where the click further down expects it.
    Tab();
    EXPECT_EQ(OnDisk(), (Names{"b.txt", "c.txt", "z.txt"}));
    EXPECT_EQ(Entries(), (Names{"z.txt", "b.txt", "c.txt"}));

    Focus(form->FileNameEdit);
    // The same situation reached by Enter: two of them go through both fields and on to entry 1.
    PressEnter();
    PressEnter();
    ASSERT_EQ(List().ItemIndex(), 1);
    Click(0);
    EXPECT_EQ(Fields(), (Names{"z", "txt"}));
    Click(2);
    EXPECT_EQ(Fields(), (Names{"c", "txt"}));
}

TEST_F(KeyboardFlowTest, WholeFolderIsRenamedFromTheKeyboard)
{
    // The order has to be the one the file list shows, since entry i is checked against files[i].
    // The last name has no extension, so its new name must not gain a dot.
    const Names files = {"IMG_0007.JPG", "img_0012.jpg", "IMG_0031.jpeg", "notes"};
    Open(files);
    Click(0);
    Focus(form->FileNameEdit);
    for (int i = 0; i < int(files.size()); ++i) {
        // Typed without deleting anything first, because the flow leaves the name selected. Had it
        // not, the new text would be added to the old name. The first Enter renames and goes to
        // the extension, the second keeps that and goes on.
        form->FileNameEdit->userType("holiday-" + std::to_string(i + 1));
        PressEnter();
        // Only the second Enter on the last file asks. No keeps entry 3 current.
        if (i + 1 == int(files.size()))
            host.Expect(bottomQuestion, TBoxButton::No);
        PressEnter();
    }
    const Names renamed = {"holiday-1.JPG", "holiday-2.jpg", "holiday-3.jpeg", "holiday-4"};
    EXPECT_EQ(Entries(), renamed);
    EXPECT_EQ(OnDisk(), renamed);
    // Checks the pairing as well as the names: a file renamed under the wrong number would hold
    // another file's text.
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(dir.Read(renamed[i]), files[i]);
    EXPECT_EQ(Focused(), form->FileNameEdit);
    EXPECT_EQ(List().ItemIndex(), 3);
}

} // namespace
