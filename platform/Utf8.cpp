/*
 * Validates, decodes and encodes UTF-8, and measures text in whole characters. wellFormedLength
 * decides what a character is; the counting and cutting functions reach it through charLength,
 * which turns its 0 into a step of one byte, so their loops advance on malformed text too.
 * decodeMultiByte and append check nothing and rely on valid input.
 */
#include "platform/Utf8.h"

namespace utf8 {

namespace {

bool isTrail(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

std::size_t wellFormedLength(std::string_view s, std::size_t i)
{
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = at(i);
    if (lead < 0x80)
        return 1;
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // The size test must come before the trail bytes are read, or a sequence cut off at the end
    // would be read past the text.
    if (length == 0 || lead > 0xF4 || i + length > s.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if (!isTrail(at(i + k)))
            return 0;
    unsigned char second = at(i + 1);
    // Overlong three- and four-byte forms, surrogates, and code points past U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

char32_t decodeMultiByte(std::string_view s, std::size_t i, std::size_t n)
{
    const auto byte = [&](std::size_t k) { return char32_t(static_cast<unsigned char>(s[k])); };
    // The mask keeps the lead byte's payload: for E2 82 AC, n = 3 gives 0x0F, so c goes 0x2, 0x82,
    // 0x20AC.
    char32_t c = byte(i) & (0xFFu >> (n + 1));
    for (std::size_t k = 1; k < n; ++k)
        c = (c << 6) | (byte(i + k) & 0x3F);
    return c;
}

void append(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::vector<std::string> chars(std::string_view s)
{
    std::vector<std::string> out;
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t n = charLength(s, pos);
        out.emplace_back(s.substr(pos, n));
        pos += n;
    }
    return out;
}

std::size_t charCount(std::string_view s)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < s.size(); pos += charLength(s, pos))
        ++count;
    return count;
}

std::size_t boundaryAtOrBefore(std::string_view s, std::size_t pos)
{
    if (pos >= s.size())
        return s.size();
    std::size_t start = 0;
    // Walks from the front because a trail byte may be a stray that is its own character. In "a€",
    // pos 2 gives 1: the next start, 4, is past it.
    for (std::size_t at = 0; at <= pos; at += charLength(s, at))
        start = at;
    return start;
}

std::size_t previousBoundary(std::string_view s, std::size_t pos)
{
    return pos == 0 ? 0 : boundaryAtOrBefore(s, pos - 1);
}

std::size_t prefixLength(std::string_view s, std::size_t start, std::size_t maxBytes)
{
    // Every byte is part of some character, so a rest that fits is whole.
    if (start >= s.size())
        return 0;
    if (s.size() - start <= maxBytes)
        return s.size() - start;
    std::size_t i = start;
    while (i < s.size()) {
        const std::size_t step = charLength(s, i);
        // With a limit of 3, "a€" stops here at 1 + 3 = 4 and yields 1.
        if (i + step - start > maxBytes)
            break;
        i += step;
    }
    return i - start;
}

} // namespace utf8
