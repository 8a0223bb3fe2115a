// Wildcard masks of the file list, matched as the file system's wildcard search matches.

#include <string>
#include <vector>

#include "platform/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Mask, PatternsMatchAsTheWildcardSearchDoes)
{
    struct Case
    {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"a.txt", "*", true},
        {"README", "*", true},
        {"a.txt", "*.*", true},
        {"README", "*.*", true},
        {"notes.", "*.*", true},
        {".profile", "*.*", true},
        {"a.txt", "*.txt", true},
        {"a.TXT", "*.txt", true},
        {"PHOTO.Jpg", "*.jpg", true},
        {"a.txt.bak", "*.txt", false},
        {"atxt", "*.txt", false},
        {"a.txt", "a.*", true},
        {"a", "a.*", true},
        {"ab", "a.*", false},
        {"a.b.c", "*.c", true},
        {"a.txt", "?.txt", true},
        {"ab.txt", "?.txt", false},
        {".txt", "?.txt", false},
        {"a", "a?", true},
        {"ab", "a?", true},
        {"abc", "a?", false},
        {"a", "a??", true},
        {"ab", "a?c", false},
        {"abc", "a?c", true},
        {"abc", "a*c", true},
        {"ac", "a*c", true},
        {"abcbc", "a*bc", true},
        {"abcb", "a*bc", false},
        {"x", "", false},
        {"\xc3\x84rger.txt", "\xc3\xa4*", true},    // Ä and ä
        {"\xc3\xa9t\xc3\xa9.txt", "?t?.txt", true}, // é counts as one character
        {"caf\xe9.txt", "caf?.txt", true},          // a byte that is not UTF-8 too
        {"caf\xe9.txt", "CAF\xe9.TXT", true},
        {"caf\xe9.txt", "caf\xc3\xa9.txt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches)
            << '"' << c.name << "\" against \"" << c.pattern << '"';
}

TEST(Mask, AMaskMatchesWhenAnyOfItsPatternsDoes)
{
    struct Case
    {
        const char* name;
        const char* mask;
        bool matches;
    };
    const Case cases[] = {
        {"a.gif", "*.jpg;*.gif;*.bmp", true},
        {"a.BMP", "*.jpg;*.gif;*.bmp", true},
        {"a.wav", "*.jpg;*.gif;*.bmp", false},
        {"a.voc", "*.wav;*.voc", true},
        {"a.txt", "", false},
        {"a.txt", ";", false},
        {"a.txt", ";;*.txt;", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches)
            << '"' << c.name << "\" against \"" << c.mask << '"';
}

TEST(Mask, PatternsComeInOrderWithoutEmptyOnes)
{
    using P = std::vector<std::string>;
    EXPECT_EQ(MaskPatterns("*.*"), P{"*.*"});
    EXPECT_EQ(MaskPatterns("*.jpg;*.gif;*.bmp"), (P{"*.jpg", "*.gif", "*.bmp"}));
    EXPECT_EQ(MaskPatterns(";*.a;;*.b;"), (P{"*.a", "*.b"}));
    EXPECT_EQ(MaskPatterns("*.txt;*.TXT"), (P{"*.txt", "*.TXT"}));
    EXPECT_EQ(MaskPatterns(""), P{});
}

} // namespace
