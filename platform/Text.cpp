#include "platform/Text.h"

#include <QChar>

#include "platform/Utf8.h"

namespace {

char32_t decode(const std::string& s, std::size_t i, std::size_t length)
{
    const auto byte = [&](std::size_t k) { return char32_t(static_cast<unsigned char>(s[k])); };
    if (length == 1)
        return byte(i);
    char32_t c = byte(i) & (0xFFu >> (length + 1));
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (byte(i + k) & 0x3F);
    return c;
}

void encode(char32_t c, std::string& out)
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

// Each character becomes exactly one character, as a code page's case tables map them: "ß"
// stays "ß" under upper case rather than growing into "SS". A byte that is not UTF-8 is kept
// as it is, so a name in another encoding still gets its ASCII letters converted and keeps
// the rest of its bytes.
template <typename Convert> std::string convertCase(const std::string& s, Convert convert)
{
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t length = Utf8SequenceLength(s, i);
        if (length == 0) {
            out += s[i++];
            continue;
        }
        encode(convert(decode(s, i, length)), out);
        i += length;
    }
    return out;
}

} // namespace

std::string AnsiUpperCase(const std::string& s)
{
    return convertCase(s, [](char32_t c) { return QChar::toUpper(c); });
}

std::string AnsiLowerCase(const std::string& s)
{
    return convertCase(s, [](char32_t c) { return QChar::toLower(c); });
}
