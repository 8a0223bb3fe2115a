#include "platform/Convert.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include "platform/Exception.h"
#include "platform/Translate.h"

namespace {

constexpr std::int64_t IntMin = std::numeric_limits<int>::min();
constexpr std::int64_t IntMax = std::numeric_limits<int>::max();

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::size_t skipBlanks(const std::string& s, std::size_t i)
{
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return i;
}

// Reads a sign at s[i], moving i past it; true for a minus.
bool readSign(const std::string& s, std::size_t& i)
{
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        return s[i++] == '-';
    return false;
}

std::size_t hexPrefixLength(const std::string& s, std::size_t i)
{
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X'))
        return 1;
    if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X'))
        return 2;
    return 0;
}

// The digits of base from s[i] on, moving i past them: their value, nothing when there is no
// digit, at most `limit`. std::from_chars reads them; the sign and the prefix are ours.
std::optional<std::uint64_t> readDigits(const std::string& s, std::size_t& i, int base,
                                        std::uint64_t limit)
{
    std::uint64_t value = 0;
    const char* first = s.data() + i;
    const auto [end, error] = std::from_chars(first, s.data() + s.size(), value, base);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    i = std::size_t(end - s.data());
    return error == std::errc::result_out_of_range ? limit : std::min(value, limit);
}

// Digits up to s's end and nothing else, at most max: a number past max is no number.
std::optional<std::uint64_t> readWhole(const std::string& s, std::size_t i, int base,
                                       std::uint64_t max)
{
    const std::optional<std::uint64_t> value = readDigits(s, i, base, max + 1);
    if (!value || i != s.size() || *value > max)
        return std::nullopt;
    return value;
}

// Hex digits up to s's end, within 32 bits unsigned: "$FFFFFFFF" is -1, as a 32-bit pattern.
std::optional<int> readHex(const std::string& s, std::size_t i, bool negative)
{
    const std::optional<std::uint64_t> value = readWhole(s, i, 16, 0xFFFFFFFFu);
    if (!value)
        return std::nullopt;
    auto bits = std::uint32_t(negative ? 0u - std::uint32_t(*value) : std::uint32_t(*value));
    return static_cast<int>(bits);
}

std::optional<int> readDecimal(const std::string& s, std::size_t i, bool negative)
{
    const std::optional<std::uint64_t> value =
        readWhole(s, i, 10, std::uint64_t(negative ? -IntMin : IntMax));
    if (!value)
        return std::nullopt;
    return int(negative ? -std::int64_t(*value) : std::int64_t(*value));
}

std::optional<int> parseStrToInt(const std::string& s)
{
    std::size_t i = skipBlanks(s, 0);
    bool negative = readSign(s, i);
    if (std::size_t prefix = hexPrefixLength(s, i))
        return readHex(s, i + prefix, negative);
    return readDecimal(s, i, negative);
}

// A whole number or a decimal fraction, "[sign]digits[.digits]" with blanks around it and at
// least one digit, rounded half to even. Read digit by digit, so the locale's decimal
// separator has no say.
std::optional<int> parseRoundedDecimal(const std::string& s)
{
    std::size_t i = skipBlanks(s, 0);
    bool negative = readSign(s, i);
    const std::optional<std::uint64_t> digits = readDigits(s, i, 10, IntMax + 2);
    std::int64_t whole = std::int64_t(digits.value_or(0));
    bool anyDigit = digits.has_value();
    int firstFraction = 0;
    bool restOfFraction = false;
    if (i < s.size() && s[i] == '.') {
        for (std::size_t first = ++i; i < s.size() && isDigit(s[i]); ++i, anyDigit = true) {
            if (i == first)
                firstFraction = s[i] - '0';
            else
                restOfFraction = restOfFraction || s[i] != '0';
        }
    }
    if (!anyDigit || skipBlanks(s, i) != s.size())
        return std::nullopt;
    bool half = firstFraction == 5 && !restOfFraction;
    if (firstFraction > 5 || (firstFraction == 5 && restOfFraction) || (half && whole % 2 == 1))
        ++whole;
    std::int64_t value = negative ? -whole : whole;
    if (value < IntMin || value > IntMax)
        return std::nullopt;
    return int(value);
}

} // namespace

int StrToInt(const std::string& s)
{
    if (std::optional<int> value = parseStrToInt(s))
        return *value;
    throw EConvertError(
        l10n::arg(l10n::translate("EConvertError", "'%1' is not a valid integer value"), {s}));
}

int CStrToInt(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r')))
        ++i;
    bool negative = readSign(s, i);
    const auto value = std::int64_t(readDigits(s, i, 10, IntMax + 1).value_or(0));
    return int(std::clamp(negative ? -value : value, IntMin, IntMax));
}

int VarToInt(const std::string& s)
{
    if (std::optional<int> value = parseRoundedDecimal(s))
        return *value;
    throw EVariantError(l10n::translate("EVariantError", "Invalid variant type conversion"));
}

std::string IntToStr(int value)
{
    return std::to_string(value);
}

std::string Sprintf(const char* format, ...)
{
    if (!format)
        return {};
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out;
    if (length > 0) {
        out.resize(std::size_t(length));
        std::vsnprintf(out.data(), out.size() + 1, format, again);
    }
    va_end(again);
    return out;
}
