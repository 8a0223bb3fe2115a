#pragma once
// Walking UTF-8 text by characters, for edit fields whose caret and selection are byte offsets
// that must never fall inside a character. A byte that does not start a well-formed sequence
// counts as a character of its own, so names that are not valid UTF-8 still edit byte by byte.

#include <cstddef>
#include <string>
#include <vector>

namespace utf8 {

inline bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Length in bytes of the character that starts at pos (1 for a stray byte, 0 at the end).
inline std::size_t charLength(const std::string& s, std::size_t pos)
{
    if (pos >= s.size())
        return 0;
    const auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t n = 1;
    if (lead >= 0xF0 && lead <= 0xF4)
        n = 4;
    else if (lead >= 0xE0)
        n = lead <= 0xEF ? 3 : 1;
    else if (lead >= 0xC2)
        n = 2;
    if (pos + n > s.size())
        return 1;
    for (std::size_t i = 1; i < n; ++i)
        if (!isContinuation(static_cast<unsigned char>(s[pos + i])))
            return 1;
    return n;
}

// The characters of s, each as its own string.
inline std::vector<std::string> chars(const std::string& s)
{
    std::vector<std::string> out;
    for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t n = charLength(s, pos);
        out.push_back(s.substr(pos, n));
        pos += n;
    }
    return out;
}

// The offset of the character boundary at or before pos (pos is cut to the text's end).
inline std::size_t boundaryAtOrBefore(const std::string& s, std::size_t pos)
{
    if (pos >= s.size())
        return s.size();
    std::size_t start = 0;
    for (std::size_t at = 0; at <= pos;) {
        start = at;
        at += charLength(s, at);
        if (at == start)
            break;
    }
    return start;
}

// The start of the character that ends at pos (a boundary); 0 at the start.
inline std::size_t previousBoundary(const std::string& s, std::size_t pos)
{
    return pos == 0 ? 0 : boundaryAtOrBefore(s, pos - 1);
}

inline std::size_t charCount(const std::string& s)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < s.size(); pos += charLength(s, pos))
        ++count;
    return count;
}

} // namespace utf8
