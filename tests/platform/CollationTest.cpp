// The order of names in the lists: the locale's order of words without case, ties by bytes.

#include <QLocale>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/Collation.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

// The expected order must come out of every arrangement of the names, as a folder may return
// them in any order.
void expectOrder(const TNameOrder& order, const Names& expected, const char* what)
{
    Names names = expected;
    std::mt19937 random(7);
    for (int round = 0; round < 24; ++round) {
        if (round == 1)
            std::reverse(names.begin(), names.end());
        else if (round > 1)
            std::shuffle(names.begin(), names.end(), random);
        Names sorted = names;
        order.Sort(sorted);
        ASSERT_EQ(sorted, expected) << what << ", round " << round;
    }
    for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
        const int c = order.Compare(expected[i], expected[i + 1]);
        EXPECT_EQ(c == 0, expected[i] == expected[i + 1]) << what << ": " << expected[i];
        EXPECT_LE(c, 0) << what << ": " << expected[i] << " before " << expected[i + 1];
        EXPECT_EQ(order.Compare(expected[i + 1], expected[i]), -c) << what;
    }
}

TEST(NameOrder, WordsOrderAsTheLocaleOrdersThemWithoutCaseAndTiesGoByBytes)
{
    struct Case {
        const char* what;
        const char* locale; // nullptr: the user's order (the tests run in C.UTF-8)
        Names expected;
    };
    const Case cases[] = {
        {"accents stand beside their letter",
         "en_US",
         {"Elan", "\xc3\xa9lan", "\xc3\x96l", "oz", "Zeta"}},
        {"a C locale orders words too",
         nullptr,
         {"Elan", "\xc3\xa9lan", "\xc3\x96l", "oz", "Zeta"}},
        {"case aside, the bytes decide",
         "en_US",
         {"Apple", "apple", "BANANA", "Banana", "banana", "cherry"}},
        {"the accent before the case",
         "en_US",
         {"Elan", "elan", "\xc3\x89lan", "\xc3\xa9lan", "Elano"}},
        {"German umlauts are accented letters",
         "de_DE",
         {"Apfel", "\xc3\x84pfel", "Ofen", "\xc3\x96l", "oz", "Zeta"}},
        {"Swedish \xc3\xb6 comes after z",
         "sv_SE",
         {"Elan", "\xc3\xa9lan", "oz", "Zeta", "\xc3\x96l"}},
        {"Danish aa is one letter after z", "da_DK", {"ab", "Zeta", "aa"}},
        {"digits before letters, not as numbers",
         "en_US",
         {"10.txt", "2.txt", "a10.txt", "a2.txt", "b.txt"}},
        {"the extension is part of the word", "en_US", {"a.txt", "ab.txt", "abc"}},
        {"a name listed twice stands twice", "en_US", {"A.txt", "a.txt", "a.txt"}},
        {"non-ASCII scripts",
         "en_US",
         {"\xce\xb1\xce\xb2", "\xce\x92\xce\xb1", "\xd0\xb0", "\xd0\x91"}},
        // Bytes that are not UTF-8 read as replacement characters, which come after the
        // letters: such names are equal to each other there and fall back to their bytes.
        {"names that are not UTF-8",
         "en_US",
         {"cafe", "caf\xc3\xa9", "cafX", "caf\xe9", "caf\xff", "caf\xff\xfe"}},
    };
    for (const Case& c : cases) {
        if (c.locale)
            expectOrder(TNameOrder(QLocale(QString::fromLatin1(c.locale))), c.expected, c.what);
        else
            expectOrder(UserNameOrder(), c.expected, c.what);
    }
}

TEST(NameOrder, ALongListOrdersAsItsNamesCompare)
{
    // A long list sorts by keys: it must agree with a plain comparison.
    const TNameOrder order(QLocale(QStringLiteral("en_US")));
    const Names stems = {"file", "File",  "FILE",      "\xc3\xa9t\xc3\xa9",
                         "Ete",  "ete",   "\xc3\x96l", "oz",
                         "Zeta", "x\xff", "x\xfe",     "_a",
                         "-a"};
    Names names;
    for (int i = 0; i < 5000; ++i)
        names.push_back(stems[std::size_t(i) % stems.size()] + std::to_string(i % 17));
    Names expected = names;
    std::sort(expected.begin(), expected.end(),
              [&](const std::string& a, const std::string& b) { return order.Compare(a, b) < 0; });
    expectOrder(order, expected, "five thousand names");
}

// Long lists of printable ASCII names are ordered by a table of the characters' ranks learnt
// from the collator. Whatever the names, that must be exactly the collator's order, and a
// locale whose order the table cannot follow must keep the collator.
TEST(NameOrder, PlainNamesOrderedByTheirRanksComeOutAsTheCollatorOrdersThem)
{
    std::mt19937 random(2027);
    const std::string letters = "aAbBcChHiIjJlLoOsSvVwWyYzZ";
    const std::vector<std::string> others = {"\xc3\xa9", "\xc3\x96", "\xc3\x9f", "\xc4\xb1",
                                             "\xc4\xb0", "\t",       "\x7f",     "\xff"};
    auto randomName = [&](bool plainOnly) {
        std::string n;
        // Shared stems, as real folders have them, and names that differ by case alone.
        if (random() % 3 == 0)
            n = random() % 2 ? "IMG_" : "img_";
        const std::size_t length = 1 + random() % 10;
        while (n.size() < length + 4) {
            const unsigned kind = random() % 10;
            if (kind < 5)
                n += letters[random() % letters.size()];
            else if (kind < 9)
                n += char(0x20 + random() % 95);
            else if (!plainOnly)
                n += others[random() % others.size()];
            else
                n += "ch";
        }
        return n;
    };
    struct Case {
        const char* locale;
        bool charByChar; // whether the table may stand for this locale's collator
    };
    const Case cases[] = {{"en_US", true}, {"de_DE", true},  {"fr_FR", true},
                          {"sv_SE", true}, {"da_DK", false}, {"cs_CZ", false},
                          {"tr_TR", true}, {"hu_HU", false}, {"cy_GB", false}};
    for (const Case& c : cases) {
        const TNameOrder order(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(order.OrdersCharByChar(), c.charByChar) << c.locale;
        for (const bool plainOnly : {true, false}) {
            std::vector<std::string> names;
            for (int i = 0; i < 6000; ++i)
                names.push_back(randomName(plainOnly || i % 20 != 0));
            // Some names twice, as a file matching two patterns stands twice.
            for (int i = 0; i < 50; ++i)
                names.push_back(names[random() % names.size()]);
            std::vector<std::string> expected = names;
            std::sort(expected.begin(), expected.end(),
                      [&](const auto& a, const auto& b) { return order.Compare(a, b) < 0; });
            std::vector<std::string> sorted = names;
            order.Sort(sorted);
            ASSERT_EQ(sorted, expected) << c.locale << (plainOnly ? ", plain names" : "");
            // Once learnt, the ranks serve short lists too.
            std::vector<std::string> few(names.begin(), names.begin() + 40), fewExpected = few;
            std::sort(fewExpected.begin(), fewExpected.end(),
                      [&](const auto& a, const auto& b) { return order.Compare(a, b) < 0; });
            order.Sort(few);
            ASSERT_EQ(few, fewExpected) << c.locale << ", a short list";
        }
    }
    // A list long enough to be sorted in two halves at once.
    const TNameOrder order(QLocale(QStringLiteral("en_US")));
    std::vector<std::string> names;
    for (int i = 0; i < 40000; ++i)
        names.push_back(randomName(i % 400 != 0));
    std::vector<std::string> expected = names;
    std::sort(expected.begin(), expected.end(),
              [&](const auto& a, const auto& b) { return order.Compare(a, b) < 0; });
    order.Sort(names);
    EXPECT_EQ(names, expected);
}

} // namespace
