#include "platform/Text.h"

#include <QChar>

#include "platform/Utf8.h"

namespace {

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
        const std::size_t length = utf8::sequenceLength(s, i);
        if (length == 0) {
            out += s[i++];
            continue;
        }
        utf8::append(convert(utf8::decode(s, i, length)), out);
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

char32_t FoldCaseBeyondAscii(char32_t c)
{
    return QChar::toCaseFolded(c);
}

std::string FoldCase(const std::string& s)
{
    return convertCase(s, [](char32_t c) { return FoldCase(c); });
}
