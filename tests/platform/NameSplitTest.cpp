// Splitting names into stem and extension, for the Single page (extension without its dot)
// and the group rename (extension with its dot), never inside a UTF-8 character.

#include <string>

#include "CaseName.h"
#include "platform/Text.h"

namespace {

// Counts repetitions, not bytes: repeat(e3, 90) is 270 bytes long.
std::string repeat(const std::string& part, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += part;
    return out;
}

// The two widths meet the 255-byte limit differently: 127 two-byte characters make 254 bytes and
// the next would cross it, while 85 three-byte characters fill it exactly.
const std::string e2 = "\xc3\xa9";     // é, two bytes
const std::string e3 = "\xe2\x82\xac"; // €, three bytes

struct Split {
    std::string stem, ext;
    // Tells "notes." from "notes" in the Single page's split, where both have the stem "notes" and
    // an empty extension.
    bool hasDot;
};

// One name in a folder, split both ways: the Single page's split sees the whole path, the group
// rename's the bare name.
struct SplitCase {
    std::string label;
    // The two are joined as they stand, so a folder has to end with its slash, or be empty for a
    // bare name.
    std::string folder, name;
    // The two differ by the dot at the front of the extension, and for names so long that the
    // Single page's view ends before the dot.
    Split single, group;
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.label;
}

// Uses EXPECT and not ASSERT, so one wrong part does not hide the other two.
void expectSplit(const TNameSplit& split, const Split& expected)
{
    EXPECT_EQ(split.Stem, expected.stem);
    EXPECT_EQ(split.Ext, expected.ext);
    EXPECT_EQ(split.HasDot, expected.hasDot);
}

class SplitCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCases, SinglePageSplitsAfterTheLastSlashAndTheGroupKeepsTheDot)
{
    const SplitCase& c = GetParam();
    {
        // The inner block ends this trace before the second split is checked; otherwise a failure
        // there would carry both messages.
        SCOPED_TRACE("the Single page's split");
        expectSplit(SplitFileName(c.folder + c.name), c.single);
    }
    SCOPED_TRACE("the group rename's split");
    // Gets the name without its folder, as this split takes bare names and the other one a path.
    expectSplit(SplitGroupName(c.name), c.group);
}

// The long rows pin the byte limits. With 300 letters and ".txt", the Single page sees 260 letters
// and no dot, and the stem is cut to 255; the group rename finds the dot and keeps ".txt". An
// extension holds 254 bytes besides its dot, in both splits: 300 letters x become 254, and of 100
// three-byte characters 84 stay (252 bytes), since an 85th would need 255. A one-byte "a" before
// two-byte characters shifts the cut: 1 + 127 * 2 is exactly 255, so nothing is lost to rounding.
INSTANTIATE_TEST_SUITE_P(
    Names, SplitCases,
    ::testing::Values(
        SplitCase{"several dots",
                  "/home/u/",
                  "report.final.doc",
                  {"report.final", "doc", true},
                  {"report.final", ".doc", true}},
        SplitCase{"no dot", "/home/u/", "README", {"README", "", false}, {"README", "", false}},
        SplitCase{"only a leading dot",
                  "/home/u/",
                  ".profile",
                  {"", "profile", true},
                  {"", ".profile", true}},
        SplitCase{"trailing dot", "/home/u/", "notes.", {"notes", "", true}, {"notes", ".", true}},
        SplitCase{"dots in folders only",
                  "/home/u.v/my.dir/",
                  "Makefile",
                  {"Makefile", "", false},
                  {"Makefile", "", false}},
        SplitCase{"bare name", "", "a.b", {"a", "b", true}, {"a", ".b", true}},
        SplitCase{"root folder", "/", "x.txt", {"x", "txt", true}, {"x", ".txt", true}},
        SplitCase{"colon and backslash are name characters",
                  "/d/",
                  "c:\\x.y",
                  {"c:\\x", "y", true},
                  {"c:\\x", ".y", true}},
        SplitCase{"not UTF-8",
                  "/d/",
                  "caf\xe9.t\xfft",
                  {"caf\xe9", "t\xfft", true},
                  {"caf\xe9", ".t\xfft", true}},
        SplitCase{"multi-byte stem",
                  "/d/",
                  e2 + e3 + ".txt",
                  {e2 + e3, "txt", true},
                  {e2 + e3, ".txt", true}},
        // The Single page sees only the first 260 bytes of the name: a dot beyond them is not
        // there. The group rename sees the whole name.
        SplitCase{"long stem cut at 255",
                  "",
                  repeat("a", 300) + ".txt",
                  {repeat("a", 255), "", false},
                  {repeat("a", 255), ".txt", true}},
        SplitCase{"name cut at 260 before the dot",
                  "/d/",
                  repeat("a", 260) + ".txt",
                  {repeat("a", 255), "", false},
                  {repeat("a", 255), ".txt", true}},
        SplitCase{"a deep folder does not cut the name",
                  repeat("/folder", 60) + "/",
                  "x.txt",
                  {"x", "txt", true},
                  {"x", ".txt", true}},
        SplitCase{"dot as the view's last byte",
                  "/",
                  repeat("a", 258) + ".",
                  {repeat("a", 255), "", true},
                  {repeat("a", 255), ".", true}},
        SplitCase{"stem of 255 bytes kept whole",
                  "",
                  repeat("a", 255) + ".c",
                  {repeat("a", 255), "c", true},
                  {repeat("a", 255), ".c", true}},
        SplitCase{"stem cut before a two-byte character",
                  "",
                  repeat(e2, 130) + ".txt",
                  {repeat(e2, 127), "", false},
                  {repeat(e2, 127), ".txt", true}},
        SplitCase{"stem cut before a two-byte character after one byte",
                  "",
                  "a" + repeat(e2, 200) + ".txt",
                  {"a" + repeat(e2, 127), "", false},
                  {"a" + repeat(e2, 127), ".txt", true}},
        SplitCase{"name cut before a three-byte character",
                  "/d/",
                  repeat(e3, 90),
                  {repeat(e3, 85), "", false},
                  {repeat(e3, 85), "", false}},
        SplitCase{"extension of 254 bytes and its dot",
                  "",
                  "a." + repeat("x", 300),
                  {"a", repeat("x", 254), true},
                  {"a", "." + repeat("x", 254), true}},
        SplitCase{"extension cut before a three-byte character",
                  "",
                  "a." + repeat(e3, 100),
                  {"a", repeat(e3, 84), true},
                  {"a", "." + repeat(e3, 84), true}},
        SplitCase{"bytes that are not UTF-8 count one by one",
                  "",
                  repeat("\xff", 300),
                  {repeat("\xff", 255), "", false},
                  {repeat("\xff", 255), "", false}}),
    ByLabel());

} // namespace
