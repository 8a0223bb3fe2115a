// Wildcard masks of the file list, matched as the file system's wildcard search matches.

#include <string>
#include <vector>

#include "platform/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Mask, PatternsMatchAsTheWildcardSearchDoes)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        // "*", "*.*" and "*.*.*" take every name.
        {"*", "a.txt", true},
        {"*", "README", true},
        {"*", "a.b.c", true},
        {"*.*", "a.txt", true},
        {"*.*", "README", true},
        {"*.*", "notes.", true},
        {"*.*", ".profile", true},
        {"*.*.*", "a.txt", true},
        {"*.*.*", "README", true},
        {"*.*.*", "a.b.c", true},
        {"*.*.*", "a.b.c.d", true},
        // "*." takes the names without an extension.
        {"*.", "README", true},
        {"*.", "Makefile", true},
        {"*.", "notes.", true},
        {"*.", "a.txt", false},
        {"*.", "a.b.c", false},
        {"*.", ".profile", false},
        // Before a dot a star runs up to the name's last dot only.
        {"*.txt", "a.txt", true},
        {"*.txt", "a.TXT", true},
        {"*.jpg", "PHOTO.Jpg", true},
        {"*.txt", ".txt", true},
        {"*.txt", "a.b.txt", true},
        {"*.txt", "a.txt.bak", false},
        {"*.txt", "atxt", false},
        {"*.abc", "x.abc", true},
        {"*.c", "a.b.c", true},
        {"*.b", "a.b.c", false},
        {"*.b*", "a.b.c", true},
        {"a*", "a.b.c", true},
        {"a*c", "abc", true},
        {"a*c", "ac", true},
        {"a*c", "a.c", true},
        {"a*bc", "abcbc", true},
        {"a*bc", "abcb", false},
        {"*a*b*", "xaybz", true},
        {"*abc", "x.abc", true},
        // A dot before "*" or "?" or at the end also stands for the end of a name without one.
        {"a.*", "a.txt", true},
        {"a.*", "a", true},
        {"a.*", "ab", false},
        {"a.?", "a", true},
        {"a.?", "a.b", true},
        {"a.?", "a.bc", false},
        {"a.", "a", true},
        {"a.", "a.", true},
        {"a.", "a.b", false},
        {"a.b", "a.b", true},
        {"a.b", "ab", false},
        // "?" is one character but never a dot; at a dot or the end a run of them stands for
        // fewer, down to none.
        {"??.", "a", true},
        {"??.", "aa", true},
        {"??.", "aaa", false},
        {"??.", "a.b", false},
        {"foo??.*", "foo.txt", true},
        {"foo??.*", "foo1.txt", true},
        {"foo??.*", "foo12.txt", true},
        {"foo??.*", "foo123.txt", false},
        {"foo??.*", "foo", true},
        {"??.txt", "a.txt", true},
        {"??.txt", "ab.txt", true},
        {"??.txt", "abc.txt", false},
        {"??.txt", ".txt", true},
        {"?.txt", "a.txt", true},
        {"?.txt", "ab.txt", false},
        {"??x", "abx", true},
        {"??x", "abcx", false},
        {"??x", "ax", false},
        {"x??", "xab", true},
        {"x??", "xa", true},
        {"x??", "x", true},
        {"x??", "xabc", false},
        {"a?", "ab", true},
        {"a?", "abc", false},
        {"a?c", "abc", true},
        {"a?c", "a.c", false},
        {"a?c", "ab", false},
        {"a?c", "ac", false},
        {"a?.b", "a.b", true},
        {"a?*", "a.b", true},
        {"???", "a.b", false},
        // Nothing is no pattern.
        {"", "x", false},
        // Case aside, and a character of several bytes counts once.
        {"\xc3\xa4*", "\xc3\x84rger.txt", true},    // Ä and ä
        {"?t?.txt", "\xc3\xa9t\xc3\xa9.txt", true}, // é counts as one character
        {"caf?.txt", "caf\xe9.txt", true},          // a byte that is not UTF-8 too
        {"CAF\xe9.TXT", "caf\xe9.txt", true},
        {"caf\xc3\xa9.txt", "caf\xe9.txt", false},
        // "<", ">" and '"' may stand in names here: they are plain characters.
        {"a<b", "a<b", true},
        {"a<b", "axb", false},
        {"a>\"", "a>\"", true},
        {"a>", "ab", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches)
            << '"' << c.name << "\" against \"" << c.pattern << '"';
    // Patterns of 64 characters and more take another road: the same letters in front of
    // pattern and name change nothing.
    const std::string front(64, 'x');
    for (const Case& c : cases)
        EXPECT_EQ(MatchesPattern(front + c.name, front + c.pattern), c.matches)
            << "x*64 + \"" << c.name << "\" against x*64 + \"" << c.pattern << '"';
}

TEST(Mask, AMaskMatchesWhenAnyOfItsPatternsDoes)
{
    struct Case {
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
