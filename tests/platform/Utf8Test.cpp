// One walk over UTF-8 text for every caller, and one case fold: what counts as a character
// when the text may not be UTF-8.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Text.h"
#include "platform/Utf16.h"
#include "platform/Utf8.h"

namespace {

using Chars = std::vector<std::string>;

// A broken sequence is not gathered into one unit: E2 82 before "a" gives three characters, E2, 82
// and "a". No byte is dropped, so the pieces joined again give the text.
TEST(Utf8, AWellFormedSequenceIsOneCharacterAnyOtherByteIsOneOfItsOwn)
{
    struct Case {
        const char* name;
        std::string text;
        Chars chars;
    };
    // Some literals are split in two because a hex escape takes in every hex digit that follows:
    // "\x80b" would be read as one escape.
    const std::vector<Case> cases = {
        {"ASCII", "ab", {"a", "b"}},
        {"two, three and four bytes",
         "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80",
         {"\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}},
        {"a Latin-1 byte", "caf\xE9", {"c", "a", "f", "\xE9"}},
        {"a stray continuation byte",
         "a\x80"
         "b",
         {"a", "\x80", "b"}},
        {"a cut sequence",
         "\xE2\x82"
         "a",
         {"\xE2", "\x82", "a"}},
        {"a sequence cut by the end", "a\xE2\x82", {"a", "\xE2", "\x82"}},
        {"an overlong form", "\xC0\xAF\xE0\x80\xAF", {"\xC0", "\xAF", "\xE0", "\x80", "\xAF"}},
        {"a surrogate", "\xED\xA0\x80", {"\xED", "\xA0", "\x80"}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {"\xF4", "\x90", "\x80", "\x80"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::chars(c.text), c.chars) << c.name;
        // The count has to agree with the walk on broken text too.
        EXPECT_EQ(utf8::charCount(c.text), c.chars.size()) << c.name;
    }
}

TEST(Utf8, BoundariesAndCutsNeverFallInsideACharacter)
{
    // Five bytes: "a" at 0, the euro sign at 1 to 3, "b" at 4. The boundaries are therefore 0, 1,
    // 4 and 5.
    const std::string s = "a\xE2\x82\xAC"
                          "b"; // a € b
    EXPECT_EQ(utf8::boundaryAtOrBefore(s, 0), 0u);
    EXPECT_EQ(utf8::boundaryAtOrBefore(s, 2), 1u);
    EXPECT_EQ(utf8::boundaryAtOrBefore(s, 3), 1u);
    EXPECT_EQ(utf8::boundaryAtOrBefore(s, 4), 4u);
    // A position past the end is brought back to the length of the text.
    EXPECT_EQ(utf8::boundaryAtOrBefore(s, 99), s.size());
    // Strictly before the position, unlike the call above that gives 4 for 4; at 0 it stays at 0.
    EXPECT_EQ(utf8::previousBoundary(s, 4), 1u);
    EXPECT_EQ(utf8::previousBoundary(s, 1), 0u);
    EXPECT_EQ(utf8::previousBoundary(s, 0), 0u);
    EXPECT_EQ(utf8::prefixLength(s, 0, 3), 1u);
    EXPECT_EQ(utf8::prefixLength(s, 0, 4), 4u);
    // From byte 1, two bytes cannot hold the three-byte character, so the result is 0 though text
    // remains. A loop that advances by this length must expect that.
    EXPECT_EQ(utf8::prefixLength(s, 1, 2), 0u);
    EXPECT_EQ(utf8::prefixLength("\xFF\xFF\xFF", 0, 2), 2u);
}

// Qt's text of a name (the lists' order, the widgets): every character of the walk has its own
// place, a byte that is not UTF-8 one replacement character.
TEST(Utf8, QtTextHoldsEveryCharacterOfTheWalk)
{
    EXPECT_EQ(Utf16Of("plain.txt"), QString("plain.txt"));
    EXPECT_EQ(Utf16Of("caf\xE9.txt"), QString::fromUtf16(u"caf\uFFFD.txt"));
    // Two replacement characters, one for each stray byte; a single one for the pair would put the
    // text out of step with the walk.
    EXPECT_EQ(Utf16Of("\xE2\x82"
                      "a"),
              QString::fromUtf16(u"\uFFFD\uFFFDa"));
    // The second character takes two UTF-16 units, so a length in the Qt text is not a count of
    // characters.
    EXPECT_EQ(Utf16Of("\xC3\xA4\xF0\x9F\x98\x80"), QString::fromUtf16(u"\u00E4\U0001F600"));
}

// One character for one, but not one byte for one: the capital sharp s has three bytes and folds
// to two, so a byte offset in the folded text need not fit the original.
TEST(Utf8, TheFoldMapsEachCharacterToOneAndKeepsOtherBytes)
{
    struct Case {
        const char* name;
        std::string text, folded;
    };
    const std::vector<Case> cases = {
        {"ASCII", "ReadMe.TXT", "readme.txt"},
        {"umlauts", "\xC3\x84\xC3\x96\xC3\x9C", "\xC3\xA4\xC3\xB6\xC3\xBC"},
        {"sharp s stays one character",
         "STRA\xC3\x9F"
         "E",
         "stra\xC3\x9F"
         "e"},
        {"capital sharp s", "\xE1\xBA\x9E", "\xC3\x9F"},
        {"final sigma folds with sigma", "\xCE\xA3\xCF\x82", "\xCF\x83\xCF\x83"},
        {"bytes that are not UTF-8",
         "A\xC4"
         "B",
         "a\xC4"
         "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoldCase(c.text), c.folded) << c.name;
}

} // namespace
