// Splitting names into stem and extension, for the Single page (extension without its dot)
// and the group rename (extension with its dot), never inside a UTF-8 character.

#include <string>

#include "CaseName.h"
#include "platform/Text.h"

namespace {

std::string repeat(const std::string& part, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += part;
    return out;
}

const std::string e2 = "\xc3\xa9";     // é, two bytes
const std::string e3 = "\xe2\x82\xac"; // €, three bytes

struct SplitCase
{
    std::string label;
    std::string path;
    std::string stem, ext;
    bool hasDot;
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.label;
}

class SplitFileNameCases : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitFileNameCases, SplitsTheNameAfterTheLastSlash)
{
    const SplitCase& c = GetParam();
    TNameSplit split = SplitFileName(c.path);
    EXPECT_EQ(split.Stem, c.stem);
    EXPECT_EQ(split.Ext, c.ext);
    EXPECT_EQ(split.HasDot, c.hasDot);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SplitFileNameCases,
    ::testing::Values(
        SplitCase{"several dots", "/home/u/report.final.doc", "report.final", "doc", true},
        SplitCase{"no dot", "/home/u/README", "README", "", false},
        SplitCase{"only a leading dot", "/home/u/.profile", "", "profile", true},
        SplitCase{"trailing dot", "/home/u/notes.", "notes", "", true},
        SplitCase{"dots in folders only", "/home/u.v/my.dir/Makefile", "Makefile", "", false},
        SplitCase{"bare name", "a.b", "a", "b", true},
        SplitCase{"root folder", "/x.txt", "x", "txt", true},
        SplitCase{"colon and backslash are name characters", "/d/c:\\x.y", "c:\\x", "y", true},
        SplitCase{"not UTF-8", "/d/caf\xe9.t\xfft", "caf\xe9", "t\xfft", true},
        SplitCase{"multi-byte stem", "/d/" + e2 + e3 + ".txt", e2 + e3, "txt", true},
        // Only the first 260 bytes of the name count; the dot beyond them is not seen.
        SplitCase{"long stem cut at 255", repeat("a", 300) + ".txt", repeat("a", 255), "", false},
        SplitCase{"name cut at 260 before the dot", "/d/" + repeat("a", 260) + ".txt",
                  repeat("a", 255), "", false},
        SplitCase{"a deep folder does not cut the name", repeat("/folder", 60) + "/x.txt", "x",
                  "txt", true},
        SplitCase{"dot at byte 260 ends the view", "/" + repeat("a", 258) + ".", repeat("a", 255),
                  "", true},
        SplitCase{"stem of 255 bytes kept whole", repeat("a", 255) + ".c", repeat("a", 255), "c",
                  true},
        SplitCase{"stem cut before a two-byte character", repeat(e2, 130) + ".txt", repeat(e2, 127),
                  "", false},
        SplitCase{"path cut before a three-byte character", "/d/" + repeat(e3, 90), repeat(e3, 85),
                  "", false},
        SplitCase{"extension of 254 bytes and its dot", "a." + repeat("x", 300), "a",
                  repeat("x", 254), true},
        SplitCase{"extension cut before a three-byte character", "a." + repeat(e3, 100), "a",
                  repeat(e3, 84), true},
        SplitCase{"bytes that are not UTF-8 count one by one", repeat("\xff", 300),
                  repeat("\xff", 255), "", false}),
    ByLabel());

class SplitGroupNameCases : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitGroupNameCases, KeepsTheDotWithTheExtension)
{
    const SplitCase& c = GetParam();
    TNameSplit split = SplitGroupName(c.path);
    EXPECT_EQ(split.Stem, c.stem);
    EXPECT_EQ(split.Ext, c.ext);
    EXPECT_EQ(split.HasDot, c.hasDot);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SplitGroupNameCases,
    ::testing::Values(
        SplitCase{"one dot", "a.txt", "a", ".txt", true},
        SplitCase{"several dots", "a.b.c", "a.b", ".c", true},
        SplitCase{"no dot", "notes", "notes", "", false},
        SplitCase{"only a leading dot", ".cfg", "", ".cfg", true},
        SplitCase{"trailing dot", "a.", "a", ".", true},
        SplitCase{"stem cut at 255", repeat("s", 300) + ".txt", repeat("s", 255), ".txt", true},
        SplitCase{"extension cut at 255 with its dot", "a." + repeat("x", 300), "a",
                  "." + repeat("x", 254), true},
        SplitCase{"stem cut before a two-byte character", "a" + repeat(e2, 200) + ".txt",
                  "a" + repeat(e2, 127), ".txt", true},
        SplitCase{"extension cut before a three-byte character", "a." + repeat(e3, 100), "a",
                  "." + repeat(e3, 84), true}),
    ByLabel());

} // namespace
