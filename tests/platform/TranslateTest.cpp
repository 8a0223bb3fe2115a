// The language the locale variables choose, and the values put into a text.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Translate.h"

namespace {

using Languages = std::vector<std::string>;

// Each case feeds its own map in place of the process environment, so the test neither reads nor
// changes the real locale variables.
TEST(Translate, TheLocaleVariablesChooseTheLanguagesAsGettextReadsThem)
{
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        // Most wanted first; the comparison is exact, so order and repeats count.
        Languages wanted;
    };
    // A name with a region is followed by its bare language, and a codeset or modifier is cut:
    // "de_DE@euro" gives "de_DE", "de". No language comes twice: with LANGUAGE ":de::" and LANG
    // "de_DE" the list is "de", "de_DE", as the bare "de" is already in it.
    const Case cases[] = {
        {"nothing set", {}, {}},
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de"}},
        {"a bare language", {{"LANG", "fr"}}, {"fr"}},
        {"modifier dropped", {{"LANG", "de_DE@euro"}}, {"de_DE", "de"}},
        {"LC_MESSAGES beats LANG",
         {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_AT.UTF-8"}},
         {"de_AT", "de"}},
        {"LC_ALL beats LC_MESSAGES",
         {{"LC_ALL", "fr_CA.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
         {"fr_CA", "fr"}},
        {"an empty LC_ALL counts as unset", {{"LC_ALL", ""}, {"LANG", "fr_FR"}}, {"fr_FR", "fr"}},
        {"LANGUAGE first, then the locale",
         {{"LANGUAGE", "fr:de_CH"}, {"LANG", "en_GB.UTF-8"}},
         {"fr", "de_CH", "de", "en_GB", "en"}},
        {"LANGUAGE over the C.UTF-8 locale",
         {{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}},
         {"de", "C"}},
        {"empty entries of LANGUAGE", {{"LANGUAGE", ":de::"}, {"LANG", "de_DE"}}, {"de", "de_DE"}},
        {"LANGUAGE over the C locale", {{"LANGUAGE", "de"}, {"LANG", "C"}}, {"de", "C"}},
        {"LANGUAGE over the POSIX locale",
         {{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}},
         {"de", "POSIX"}},
        {"LANGUAGE without a locale", {{"LANGUAGE", "de"}}, {"de"}},
        {"the C locale alone", {{"LANG", "C"}}, {"C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Languages wanted =
            l10n::wantedLanguages([&](const char* name) -> std::optional<std::string> {
                // A variable missing from the map comes back as nullopt, one set to nothing as an
                // empty string, so the case with an empty LC_ALL differs from one without it.
                const auto it = c.env.find(name);
                if (it == c.env.end())
                    return std::nullopt;
                return it->second;
            });
        EXPECT_EQ(wanted, c.wanted);
    }
}

TEST(Translate, EnglishIsBuiltInAndLanguagesNotShippedFallBackToIt)
{
    // This suite has no translations built in: every text is its English source.
    EXPECT_EQ(l10n::loadTranslation({"xx_YY", "xx", "de"}), "");
    EXPECT_EQ(l10n::language(), "");
    EXPECT_EQ(l10n::translate("TForm1", "Close Now?"), "Close Now?");
    // The count 3 fills %n, while %1 stays in the text for a later l10n::arg to fill.
    EXPECT_EQ(l10n::translate("TForm1", "Undo the last rename of %n files in %1?", nullptr, 3),
              "Undo the last rename of 3 files in %1?");
    EXPECT_EQ(l10n::loadTranslation({"en_US", "de"}), "");
}

TEST(Translate, ValuesGoIntoTheirPlacesInOnePass)
{
    struct Case {
        const char* text;
        std::vector<std::string> values;
        const char* result;
    };
    // Values are not searched for marks again: in "%1 -> %2" the first value "100%2.txt" keeps its
    // "%2", which a second pass would turn into "b%1". A mark without a value, like %3 beside one
    // value, stays as written.
    const Case cases[] = {
        {"cannot open the folder '%1': %2",
         {"photos", "No such file or directory"},
         "cannot open the folder 'photos': No such file or directory"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        // A file name that holds a place mark of its own keeps it.
        {"%1 -> %2", {"100%2.txt", "b%1"}, "100%2.txt -> b%1"},
        {"50% of %1, %3 missing, 100%", {"x"}, "50% of x, %3 missing, 100%"},
        {"trailing %", {}, "trailing %"},
        {"%1%1", {"ab"}, "abab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string result;
        // A braced list has its length fixed in the source, so each number of values needs its own
        // call. The default branch passes exactly two; a case with three needs a branch of its
        // own, or its last value is dropped.
        switch (c.values.size()) {
        case 0:
            result = l10n::arg(c.text, {});
            break;
        case 1:
            result = l10n::arg(c.text, {c.values[0]});
            break;
        default:
            result = l10n::arg(c.text, {c.values[0], c.values[1]});
            break;
        }
        EXPECT_EQ(result, c.result);
    }
}

} // namespace
