// Upper and lower case of the rename fields' texts.

#include "platform/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Case, ConvertsLettersAndKeepsBytesThatAreNotUTF8)
{
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {"readme.txt", "README.TXT", "readme.txt"},
        {"MiXeD 123_-.", "MIXED 123_-.", "mixed 123_-."},
        {"\xc3\xa4\xc3\xb6\xc3\xbc", "\xc3\x84\xc3\x96\xc3\x9c", "\xc3\xa4\xc3\xb6\xc3\xbc"},
        {"\xce\xb1\xce\x92", "\xce\x91\xce\x92", "\xce\xb1\xce\xb2"}, // Greek alpha, Beta
        // Latin-1 bytes: the ASCII letters still change, the other bytes stay.
        {"caf\xe9 Cr\xe8me", "CAF\xe9 CR\xe8ME", "caf\xe9 cr\xe8me"},
        {"\xc3\xbc\xff"
         "ab",
         "\xc3\x9c\xff"
         "AB",
         "\xc3\xbc\xff"
         "ab"},
        // One character for one: no letter grows into two, none merges with the next.
        {"stra\xc3\x9f"
         "e",
         "STRA\xc3\x9f"
         "E",
         "stra\xc3\x9f"
         "e"},                                                  // sharp s
        {"\xef\xac\x81le", "\xef\xac\x81LE", "\xef\xac\x81le"}, // the ligature fi
        {"\xc7\x85", "\xc7\x84", "\xc7\x86"}, // title case dz: upper and lower are one letter each
        {"\xc5\x89n", "\xc5\x89N", "\xc5\x89n"},                      // n preceded by apostrophe
        {"\xf0\x90\x90\xa8", "\xf0\x90\x90\x80", "\xf0\x90\x90\xa8"}, // Deseret, four bytes
        {"x\xc3", "X\xc3", "x\xc3"},                                  // a cut two-byte character
        {"\xed\xa0\x80z", "\xed\xa0\x80Z", "\xed\xa0\x80z"},          // an encoded surrogate
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnsiUpperCase(c.text), c.upper) << c.text;
        EXPECT_EQ(AnsiLowerCase(c.text), c.lower) << c.text;
    }
}

} // namespace
