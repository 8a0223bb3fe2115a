#include "platform/Utf8.h"

namespace {

bool isTrail(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

std::size_t Utf8SequenceLength(const std::string& s, std::size_t i)
{
    auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char lead = at(i);
    if (lead < 0x80)
        return 1;
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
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

std::size_t Utf8PrefixLength(const std::string& s, std::size_t start, std::size_t maxBytes)
{
    std::size_t i = start;
    while (i < s.size()) {
        std::size_t step = Utf8SequenceLength(s, i);
        if (step == 0)
            step = 1;
        if (i + step - start > maxBytes)
            break;
        i += step;
    }
    return i - start;
}
