// The compact store of a long list's entries: names keep their exact bytes through appends,
// replacements of every length, the packing that follows many of them, and reordering.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/NameList.h"

namespace {

using Names = std::vector<std::string>;

// Builds the list by appending alone, so a test starts from entries that have not been replaced
// yet.
TNameList listOf(const Names& names)
{
    TNameList l;
    for (const std::string& n : names)
        l.push_back(n);
    return l;
}

TEST(NameList, KeepsEachNamesBytes)
{
    // Covers an empty name, a zero byte inside a name, a byte that is not valid UTF-8 and a length
    // of 255. The explicit 4 is needed because a string built from the literal alone would stop at
    // the zero byte.
    const Names names{"a.txt", "", std::string("n\0ul", 4), "caf\xe9", std::string(255, 'x')};
    const TNameList l = listOf(names);
    ASSERT_EQ(l.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(std::string(l[i]), names[i]) << i;
    EXPECT_EQ(l.strings(), names);
}

TEST(NameList, ReplacedEntriesKeepTheirPlaceAtAnyLength)
{
    struct Case {
        const char* what;
        std::string name;
    };
    for (const Case& c : {Case{"shorter", "b"}, Case{"same length", "bbb"},
                          Case{"longer", "a much longer name.txt"}, Case{"empty", ""},
                          Case{"of 255 bytes and more", std::string(300, 'y')}}) {
        TNameList l = listOf({"one", "bbb", "three"});
        // The middle entry is replaced, so damage to the neighbour on either side would show.
        l.set(1, c.name);
        EXPECT_EQ(l.strings(), (Names{"one", c.name, "three"})) << c.what;
    }
}

TEST(NameList, ReplacingFromItsOwnBytesIsSafe)
{
    TNameList l = listOf({"first-name", "x"});
    // The argument refers to bytes the list itself holds, so set must cope with a source inside
    // its own store. The entries become "first-name" twice, then the first is cut to "first".
    l.set(1, l[0]);
    l.set(0, l[1].substr(0, 5));
    EXPECT_EQ(l.strings(), (Names{"first", "first-name"}));
}

TEST(NameList, LongNamesShrinkAndGrowInPlace)
{
    TNameList l = listOf({std::string(300, 'a'), "b"});
    // The first entry goes from 300 bytes to 256 and then to 5, while the second grows from 1 to
    // 1000.
    l.set(0, std::string(256, 'c'));
    l.set(0, "short");
    l.set(1, std::string(1000, 'd'));
    EXPECT_EQ(l.strings(), (Names{"short", std::string(1000, 'd')}));
}

// Many entries renamed at once, over entries replaced one by one before: the others keep
// their names, whatever their length, across the groups the list walks.
TEST(NameList, ManyReplacedAtOnceKeepTheRest)
{
    Names expected;
    TNameList l;
    for (int i = 0; i < 40; ++i) {
        // Every seventh name is long, from 260 to 295 bytes, so long and short entries are mixed
        // over the whole list.
        expected.push_back(i % 7 == 0 ? std::string(260 + i, 'L') : "f" + std::to_string(i));
        l.push_back(expected.back());
    }
    // Entry 3 is also among those renamed below, so setMany meets an entry that already has a
    // replacement.
    l.set(3, "set-before");
    expected[3] = "set-before";
    std::vector<std::pair<int, std::string_view>> renamed;
    const std::string longName(300, 'n');
    // Apart from entry 16, each takes the name of the entry after it, and 39 takes that of entry
    // 0. These names are views into the list and must be read as they were before the call: 15
    // becomes "f16" although 16 is renamed in the same call.
    for (int i : {0, 3, 15, 16, 17, 39}) {
        renamed.emplace_back(i, i == 16 ? std::string_view(longName)
                                        : std::string_view(l[std::size_t(i + 1 < 40 ? i + 1 : 0)]));
        expected[std::size_t(i)] = std::string(renamed.back().second);
    }
    l.setMany(renamed);
    EXPECT_EQ(l.strings(), expected);
    l.push_back("after");
    l.set(1, "");
    expected.push_back("after");
    expected[1] = "";
    EXPECT_EQ(l.strings(), expected);
}

TEST(NameList, ManyReplacementsStayCorrectThroughPacking)
{
    Names expected;
    TNameList l;
    for (int i = 0; i < 2000; ++i) {
        expected.push_back("file-" + std::to_string(i) + ".txt");
        l.push_back(expected.back());
    }
    // Five rounds over 2000 entries make 10000 replacements. In the first round each new name is
    // one byte longer than the old one; later rounds keep the length.
    for (int round = 0; round < 5; ++round)
        for (int i = 0; i < 2000; ++i) {
            expected[std::size_t(i)] = "renamed-" + std::to_string(round) + "-" + std::to_string(i);
            l.set(std::size_t(i), expected[std::size_t(i)]);
        }
    EXPECT_EQ(l.strings(), expected);
}

TEST(NameList, EntriesAddedAfterAReplacementAndTheOrderKeepTheReplacement)
{
    TNameList l = listOf({"a", "b"});
    l.set(0, "changed");
    l.push_back("c");
    l.set(2, "c2");
    EXPECT_EQ(l.strings(), (Names{"changed", "b", "c2"}));
    // Each number names the old entry that takes this place: 2, 0, 1 gives "c2", "changed", "b".
    // The result is a new list, and l keeps its own order.
    EXPECT_EQ(l.reordered({2, 0, 1}).strings(), (Names{"c2", "changed", "b"}));
    EXPECT_EQ(std::string(l[0]), "changed");
}

TEST(NameList, ReorderedAndCleared)
{
    TNameList l = listOf({"c", "a", "b"});
    EXPECT_EQ(l.reordered({1, 2, 0}).strings(), (Names{"a", "b", "c"}));
    l.clear();
    EXPECT_TRUE(l.empty());
    l.push_back("again");
    EXPECT_EQ(l.strings(), (Names{"again"}));
}

// The file list marks the links to files among its entries: the marks go with their entries
// through reordering, replacements (one or many) and packing, and a marked name sums as
// another name than the same name unmarked.
TEST(NameList, MarksStayWithTheirEntries)
{
    TNameList l;
    l.push_back("link", true);
    l.push_back("file");
    l.push_back("other link", true);
    TNameList sorted = l.reordered({1, 0, 2});
    EXPECT_EQ(sorted.strings(), (Names{"file", "link", "other link"}));
    EXPECT_FALSE(sorted.marked(0));
    EXPECT_TRUE(sorted.marked(1));
    EXPECT_TRUE(sorted.marked(2));
    sorted.set(1, "renamed link");
    sorted.setMany({{0, "renamed file"}, {2, "x"}});
    for (int i = 0; i < 300; ++i) // enough replacements to pack the list
        sorted.set(0, std::string(40, char('a' + i % 26)));
    EXPECT_FALSE(sorted.marked(0));
    EXPECT_TRUE(sorted.marked(1));
    EXPECT_TRUE(sorted.marked(2));
    EXPECT_FALSE(listOf({"a", "b"}).marked(1));

    TNameList plain = listOf({"file", "link"});
    TNameList linked;
    linked.push_back("file");
    linked.push_back("link", true);
    EXPECT_NE(SumOf(plain), SumOf(linked));
    TNameList again;
    again.push_back("link", true);
    again.push_back("file");
    EXPECT_EQ(SumOf(again), SumOf(linked));
}

TEST(NameList, SumTellsTheSameNamesInAnyOrderFromOtherNames)
{
    auto sum = [](const std::vector<std::string>& names) {
        TNameList list;
        for (const std::string& n : names)
            list.push_back(n);
        return SumOf(list);
    };
    EXPECT_EQ(sum({"a", "b", "c"}), sum({"c", "a", "b"}));
    EXPECT_EQ(sum({}), sum({}));
    const std::vector<std::vector<std::string>> others = {
        {"a", "b"},       {"a", "b", "c", "c"}, {"a", "a", "b"}, {"a", "b", "b"},
        {"A", "b", "c"},  {"ab", "c", ""},      {"a", "bc", ""}, {"a", "b", "c\xff"},
        {"a", "b", "c "}, {"a", "b", "d"}};
    for (const auto& o : others)
        EXPECT_NE(sum({"a", "b", "c"}), sum(o)) << o.size();
    // Names of eight bytes and more, and a replaced entry, count as their bytes.
    TNameList list;
    list.push_back("a-long-name-0001.txt");
    list.push_back("x");
    list.set(1, "another-long-name.txt");
    EXPECT_EQ(SumOf(list), sum({"another-long-name.txt", "a-long-name-0001.txt"}));
}

} // namespace
