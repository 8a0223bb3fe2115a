/*
 * Checks the masked edit: how written text is fitted to a mask, how typing and deleting treat the
 * positions, and when OnChange runs. The table tests make a new TMaskEdit for each row, set the
 * mask first and the text second, then compare the text and, after typing, the caret. Under a mask
 * the text keeps the mask's length, with blanks in the unfilled positions.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/Forms.h"
#include "ui/Mask.h"

namespace {

constexpr const char* kStart = "99999;1; "; // the start number of a group rename
constexpr const char* kLength = "9;1; ";    // its number length

TEST(MaskEdit, WrittenTextFillsThePositionsAndKeepsTheMasksLength)
{
    struct Case {
        const char* mask;
        const char* input;
        const char* text;
    };
    // Input is matched to positions one by one, and a character that does not fit uses up its
    // position. With "99-99;1;_" the input "12345" loses its 3 to the literal '-', which gives
    // "12-45".
    const std::vector<Case> cases = {
        {kStart, "", "     "},
        {kStart, "1", "1    "},
        {kStart, "123456", "12345"},
        {kStart, "1a2", "1 2  "},
        {kStart, " 12", " 12  "},
        {kStart, "ä12", " 12  "}, // a non-ASCII character takes one position, and no digit
        {kLength, "", " "},
        {kLength, "2", "2"},
        {kLength, "23", "2"},
        {kLength, "x", " "},
        {"00;1;_", "7", "7_"},
        {"999", "", "___"}, // no blank given: "_"
        {"99-99;1;_", "12345", "12-45"},
        {">LL<l;1;_", "abC", "ABc"},
        {"\\999;1;_", "x5", "95_"}, // an escaped 9 is a literal
    };
    // One form owns the edits of the whole table; each edit is a local of its loop pass and is
    // destroyed before the form.
    TForm form;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " <- \"" + c.input + "\"");
        TMaskEdit m(&form);
        m.SetEditMask(c.mask);
        m.SetText(c.input);
        EXPECT_EQ(m.Text(), c.text);
    }
}

TEST(MaskEdit, TypingOverwritesPositionsAndNeverChangesTheLength)
{
    struct Case {
        const char* name;
        const char* mask;
        const char* text;
        int selStart, selLength;
        const char* typed;
        const char* result;
        int caret;
    };
    // For the literal row, 8 overwrites the 2 at position 1, the caret passes the '-' at position
    // 2, and 7 overwrites the 4 at position 3, which leaves the caret at 4. A refused character
    // does not blank the selection either.
    const std::vector<Case> cases = {
        {"digits into an empty field", kStart, "", 0, 0, "12", "12   ", 2},
        {"over the whole selected text", kStart, "1", 0, 5, "7", "7    ", 1},
        {"a selection is blanked first", kStart, "12345", 1, 2, "9", "19 45", 2},
        {"overwrite at the caret", kStart, "12345", 0, 0, "9", "92345", 1},
        {"a non-digit is refused", kStart, "12345", 0, 5, "x", "12345", 0},
        {"typing at the end does nothing", kStart, "12345", 5, 0, "6", "12345", 5},
        {"backspace blanks the position before the caret", kStart, "12345", 3, 0, "\b", "12 45", 2},
        {"backspace blanks the selection", kStart, "12345", 1, 3, "\b", "1   5", 1},
        {"backspace at the start", kStart, "12345", 0, 0, "\b", "12345", 0},
        {"the one-position field", kLength, "", 0, 1, "2", "2", 1},
        {"a second digit in the one-position field", kLength, "2", 1, 0, "3", "2", 1},
        {"the caret steps over a literal", "99-99;1;_", "12-45", 1, 0, "87", "18-75", 4},
        {"backspace steps over a literal", "99-99;1;_", "12-45", 3, 0, "\b", "1_-45", 1},
    };
    TForm form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMaskEdit m(&form);
        m.SetEditMask(c.mask);
        m.SetText(c.text);
        m.SetSelStart(c.selStart);
        m.SetSelLength(c.selLength);
        m.userType(c.typed);
        EXPECT_EQ(m.Text(), c.result);
        EXPECT_EQ(m.SelStart(), c.caret);
    }
}

TEST(MaskEdit, OnChangeRunsOnlyOnARealChange)
{
    TForm form;
    TMaskEdit m(&form);
    m.SetEditMask(kStart);
    m.SetText("1");
    int changes = 0;
    // Attached after the first write, so the fitting of "1" to "1    " is not counted.
    m.OnChange = [&](TObject*) { ++changes; };
    m.SetText("1");     // fitted, the same text
    m.SetText("1    "); // the same text as it reads
    m.SetSelStart(0);
    m.userType("1x"); // the same digit over itself, then a refused character
    EXPECT_EQ(changes, 0);
    m.SetText("2");
    // The 3 replaces the 2, so the write before it has put the caret at the start.
    m.userType("3");
    EXPECT_EQ(m.Text(), "3    ");
    EXPECT_EQ(changes, 2);
}

TEST(MaskEdit, ANewMaskFitsThePresentTextAndNoMaskEditsFreely)
{
    TForm form;
    TMaskEdit m(&form);
    m.SetText("12");
    int changes = 0;
    m.OnChange = [&](TObject*) { ++changes; };
    m.SetEditMask(kStart);
    EXPECT_EQ(m.Text(), "12   ");
    EXPECT_EQ(changes, 1);
    // Dropping the mask keeps the blanks it put in, so position 5 is the end of the text and "ab"
    // is appended there.
    m.SetEditMask("");
    m.SetSelStart(5);
    m.userType("ab");
    EXPECT_EQ(m.Text(), "12   ab");
}

} // namespace

TEST(MaskEdit, DeleteBlanksWhatItRemovesAndKeepsTheLiterals)
{
    TForm form;
    TMaskEdit m(&form);
    m.SetEditMask("99-99;1;_");
    m.SetText("12-45");
    m.SetSelStart(0);
    m.userDelete();
    EXPECT_EQ(m.Text(), "_2-45");
    m.SetSelStart(1);
    // Positions 1 to 3 hold '2', '-' and '4'; the digits become blanks and the literal stays. The
    // undo below takes back this deletion but not the one before it.
    m.SetSelLength(3);
    m.userDelete();
    EXPECT_EQ(m.Text(), "__-_5");
    m.userUndo();
    EXPECT_EQ(m.Text(), "_2-45");
}
