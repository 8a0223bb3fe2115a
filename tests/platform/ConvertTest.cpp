// Reading numbers from the fields' texts, each caller with its own conversion, and printing
// numbers back.

#include <climits>
#include <optional>
#include <string>

#include "platform/Exception.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace {

// Runs tables of field texts through three text-to-integer conversions and checks the printing
// functions directly. Each row pairs a text with the number it must give, or with no value where
// the conversion must throw. checkReads walks a table for the conversion and exception type its
// caller names, and compares the exception's message too. The tables differ where the conversions
// do: StrToInt takes hexadecimal and refuses trailing text, CStrToInt stops at the first character
// that does not fit and never refuses, VarToInt rounds fractions.
struct ReadCase {
    const char* text;
    std::optional<int> value; // none: the conversion refuses the text
};

// Error stands in no parameter, so the caller has to name it. An exception of another type is not
// caught here and fails the whole test, which keeps the three conversions' error types apart.
template <typename Error>
void checkReads(int (*convert)(const std::string&), std::initializer_list<ReadCase> cases,
                const std::string& messageFormat)
{
    for (const ReadCase& c : cases) {
        // Nothing catches an exception from a row that expects a number, so it ends the test and
        // the rows after it do not run.
        if (c.value) {
            EXPECT_EQ(convert(c.text), *c.value) << '"' << c.text << '"';
            continue;
        }
        try {
            int read = convert(c.text);
            // Reached only when the conversion returned instead of throwing. The failure is not
            // fatal, so the remaining rows still run.
            ADD_FAILURE() << '"' << c.text << "\" read as " << read;
        } catch (const Error& e) {
            std::string expected = messageFormat;
            // The first %s stands for the refused text: "12a" makes the expected message "'12a' is
            // not a valid integer value". A format without %s is compared as it stands.
            std::size_t at = expected.find("%s");
            if (at != std::string::npos)
                expected.replace(at, 2, c.text);
            EXPECT_EQ(std::string(e.what()), expected);
        }
    }
}

TEST(Convert, StrToIntReadsWholeNumbersAndRefusesTheRest)
{
    // Blanks may lead but not follow, and a sign comes before the hexadecimal prefix, not after
    // it. Hexadecimal digits fill 32 bits, so $FFFFFFFF wraps to -1 and $100000000 is refused,
    // while decimal stops at the int range: 2147483648 is refused although it would fit in 32
    // bits.
    checkReads<EConvertError>(StrToInt,
                              {
                                  {"0", 0},
                                  {"2001", 2001},
                                  {"  42", 42},
                                  {"+7", 7},
                                  {"-15", -15},
                                  {"007", 7},
                                  {"$1F", 31},
                                  {"0x1f", 31},
                                  {"0X10", 16},
                                  {"x1F", 31},
                                  {"X1f", 31},
                                  {" -x10", -16},
                                  {"xFFFFFFFF", -1},
                                  {"-$10", -16},
                                  {"$FFFFFFFF", -1},
                                  {"2147483647", INT_MAX},
                                  {"-2147483648", INT_MIN},
                                  {"", std::nullopt},
                                  {" ", std::nullopt},
                                  {"1 ", std::nullopt},
                                  {"x", std::nullopt},
                                  {"12a", std::nullopt},
                                  {"1.5", std::nullopt},
                                  {"+", std::nullopt},
                                  {"- 1", std::nullopt},
                                  {"$", std::nullopt},
                                  {"0x", std::nullopt},
                                  {"X", std::nullopt},
                                  {"x-1", std::nullopt},
                                  {"0xx1", std::nullopt},
                                  {"1x1", std::nullopt},
                                  {"$1G", std::nullopt},
                                  {"2147483648", std::nullopt},
                                  {"-2147483649", std::nullopt},
                                  {"$100000000", std::nullopt},
                                  {"99999999999999999999", std::nullopt},
                              },
                              "'%s' is not a valid integer value");
}

// The start number and length fields of the group rename are masked fields padded with blanks.
TEST(Convert, CStrToIntReadsTheFirstGroupOfDigits)
{
    // No row lacks a value, so the exception type and the empty message play no part. Text without
    // leading digits gives 0, and numbers beyond the int range are held at its ends instead of
    // being refused.
    checkReads<std::exception>(CStrToInt,
                               {
                                   {"1    ", 1},
                                   {" 12  ", 12},
                                   {"1 2  ", 1},
                                   {"     ", 0},
                                   {" ", 0},
                                   {"", 0},
                                   {"x5", 0},
                                   {"\t\n-3z", -3},
                                   {"+9", 9},
                                   {"00042", 42},
                                   {"99999999999", INT_MAX},
                                   {"-99999999999", INT_MIN},
                                   {"123456789012345678901234567890 1", INT_MAX},
                               },
                               "");
}

TEST(Convert, VarToIntReadsNumbersAndRoundsFractions)
{
    // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, but 2.50001 is past the
    // half and gives 3. The range applies after rounding, so 2147483647.5 is refused.
    checkReads<EVariantError>(VarToInt,
                              {
                                  {"2000", 2000},
                                  {" 2001 ", 2001},
                                  {"-4", -4},
                                  {"+4", 4},
                                  {"1999.4", 1999},
                                  {"1999.6", 2000},
                                  {"2.5", 2},
                                  {"3.5", 4},
                                  {"2.50001", 3},
                                  {"-2.5", -2},
                                  {"-2.6", -3},
                                  {".5", 0},
                                  {"7.", 7},
                                  {"2147483647", INT_MAX},
                                  {"-2147483648", INT_MIN},
                                  {"", std::nullopt},
                                  {"  ", std::nullopt},
                                  {"x", std::nullopt},
                                  {"20 01", std::nullopt},
                                  {"1e3", std::nullopt},
                                  {"$10", std::nullopt},
                                  {".", std::nullopt},
                                  {"1,5", std::nullopt},
                                  {"2147483647.5", std::nullopt},
                                  {"123456789012345678901234567890", std::nullopt},
                              },
                              "Invalid variant type conversion");
}

TEST(Convert, PrintsNumbers)
{
    EXPECT_EQ(IntToStr(0), "0");
    // INT_MIN is written as a subtraction because 2147483648 does not fit in an int.
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(Sprintf("%d", 1000), "1000");
    // The group rename builds its padded format at run time.
    std::string padded = Sprintf("%%0%dd", 3);
    // The doubled percent sign prints as one and %d takes the 3, which leaves a format that pads
    // to three digits.
    EXPECT_EQ(padded, "%03d");
    EXPECT_EQ(Sprintf(padded.c_str(), 7), "007");
    // The width is a minimum: four digits are not cut to three.
    EXPECT_EQ(Sprintf(padded.c_str(), 1000), "1000");
    // A long result must come out whole, not cut at the size of some fixed buffer.
    EXPECT_EQ(Sprintf("%s", std::string(5000, 'x').c_str()).size(), 5000u);
    EXPECT_EQ(Sprintf("%s", ""), "");
}

} // namespace
