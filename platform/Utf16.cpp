/*
 * Scans once for bytes above ASCII, and only text that has them is decoded character by character
 * and appended as UTF-16 units.
 */
#include "platform/Utf16.h"

#include <algorithm>

#include "platform/Utf8.h"

QString Utf16Of(std::string_view s)
{
    // Most names are ASCII, which Qt widens at once.
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (std::all_of(s.begin(), s.end(), ascii))
        return QString::fromLatin1(s.data(), qsizetype(s.size()));
    QString out;
    // No character takes more UTF-16 units than it has bytes, so this room is always enough.
    out.reserve(qsizetype(s.size()));
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8::sequenceLength(s, i);
        if (n == 0) {
            out += QChar(0xFFFD);
            ++i;
            continue;
        }
        const char32_t c = utf8::decode(s, i, n);
        if (c < 0x10000) {
            out += QChar(char16_t(c));
        } else {
            // U+1F600 becomes the two units D83D DE00.
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        }
        i += n;
    }
    return out;
}
