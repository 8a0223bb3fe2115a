/*
 * Checks how a TUpDown steps the number in the TEdit tied to it, and how the two keep track of
 * each other. The table test calls userStep directly, the fixture test also sends arrow keys to a
 * field on a shown form, and the last test deletes either side while the other lives on. Results
 * are read back from the field's text, Position and the links between the two.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ui/Forms.h"
#include "ui/StdCtrls.h"
#include "ui/UpDown.h"

namespace {

TEST(UpDown, StepsTheFieldsNumberWithinItsRange)
{
    // position and text are set independently, so a row shows which one the step starts from: a
    // readable number within min and max wins, otherwise position counts.
    struct Case {
        const char* name;
        int min, max, position, increment;
        bool wrap, thousands;
        const char* text;
        bool up;
        const char* result;
    };
    // For example, text 45 lies outside 1 to 31, so position 40 is used instead and the step ends
    // at 31. With increment 5, 98 goes to 100, not 103.
    const std::vector<Case> cases = {
        {"up", 1980, 2100, 1990, 1, false, false, "1990", true, "1991"},
        {"down", 1980, 2100, 1990, 1, false, false, "1990", false, "1989"},
        {"stops at the top", 1, 12, 12, 1, false, false, "12", true, "12"},
        {"stops at the bottom", 1, 12, 1, 1, false, false, "1", false, "1"},
        {"wraps to the bottom", 1, 12, 12, 1, true, false, "12", true, "1"},
        {"wraps to the top", 1, 12, 1, 1, true, false, "1", false, "12"},
        {"no number: from Position", 0, 59, 5, 1, false, false, "x", true, "6"},
        {"empty: from Position", 0, 59, 5, 1, false, false, "", false, "4"},
        {"out of range: from Position held in range", 1, 31, 40, 1, false, false, "45", true, "31"},
        {"out of range below", 1, 31, 3, 1, false, false, "0", false, "2"},
        {"blanks around the number", 0, 59, 0, 1, false, false, " 7 ", true, "8"},
        {"a sign", -5, 5, 0, 1, false, false, "-1", false, "-2"},
        {"thousands off", 1980, 2100, 1999, 1, false, false, "1999", true, "2000"},
        {"thousands on", 1980, 2100, 1999, 1, false, true, "1999", true, "2,000"},
        {"grouped text is read as its number", 1980, 2100, 0, 1, false, true, "2,000", true,
         "2,001"},
        {"an increment", 0, 100, 0, 5, false, false, "10", true, "15"},
        {"an increment stops at the end", 0, 100, 0, 5, false, false, "98", true, "100"},
    };
    TForm form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before arrows, so on each pass the arrows are destroyed first, and both go
        // before form, their parent.
        TEdit field(&form);
        TUpDown arrows(&form);
        arrows.SetAssociate(&field);
        arrows.SetMin(c.min);
        arrows.SetMax(c.max);
        arrows.SetPosition(c.position);
        arrows.SetIncrement(c.increment);
        arrows.SetWrap(c.wrap);
        arrows.SetThousands(c.thousands);
        // The text goes in after the other setters and before OnChange is hooked, so changes
        // counts the step alone.
        field.SetText(c.text);
        int changes = 0;
        field.OnChange = [&](TObject*) { ++changes; };
        arrows.userStep(c.up);
        EXPECT_EQ(field.Text(), c.result);
        EXPECT_EQ(arrows.FormatValue(arrows.Position()), c.result); // Position follows
        // A step that leaves the text as it was, such as 12 at the top of 1 to 12, must not fire
        // OnChange; 1999 to 2,000 must fire it once.
        EXPECT_EQ(changes, std::string(c.text) == c.result ? 0 : 1);
    }
}

using UpDownFocus = AppFixture;

TEST_F(UpDownFocus, UpAndDownInTheFieldStepAndTheFieldKeepsTheFocus)
{
    TForm* f = nullptr;
    app.CreateForm(f);
    auto* field = new TEdit(f);
    auto* arrows = new TUpDown(f);
    auto* plain = new TEdit(f);
    arrows->SetAssociate(field);
    arrows->SetMax(12);
    field->SetText("3");
    f->Show();
    f->FocusControl(field);
    field->userArrow(true);
    field->userArrow(true);
    arrows->userStep(true);
    // Two arrow keys take 3 to 5 and the arrows' own step makes it 6, without taking the focus.
    EXPECT_EQ(field->Text(), "6");
    EXPECT_EQ(f->ActiveControl(), field);

    plain->SetText("3");
    plain->userArrow(true);
    EXPECT_EQ(plain->Text(), "3");

    // A new range leaves value and field alone.
    arrows->SetMax(4);
    EXPECT_EQ(arrows->Position(), 6);
    EXPECT_EQ(field->Text(), "6");
}

TEST(UpDown, EitherSideMayGoFirstWithoutLeavingADanglingLink)
{
    TForm form;
    auto* field = new TEdit(&form);
    auto* arrows = new TUpDown(&form);
    auto* other = new TUpDown(&form);
    arrows->SetAssociate(field);
    other->SetAssociate(field); // the field has one pair of arrows
    EXPECT_EQ(arrows->Associate(), nullptr);
    EXPECT_EQ(field->UpDown(), other);
    delete other;
    EXPECT_EQ(field->UpDown(), nullptr);
    field->userArrow(true); // nothing to step
    arrows->SetAssociate(field);
    delete field;
    EXPECT_EQ(arrows->Associate(), nullptr);
    // With no field left, the step works on Position alone.
    arrows->userStep(true);
    EXPECT_EQ(arrows->Position(), 1);
}

} // namespace
