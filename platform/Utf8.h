#pragma once
// Walking UTF-8 text that may not be valid: names are the bytes on disk. A character is a
// well-formed UTF-8 sequence; a byte that does not start one (a stray or cut sequence, an
// overlong form, a surrogate) is a character of its own. So the edit fields, the splits, the
// cuts, the masks and the widths all count the same characters, and text that is not UTF-8
// still walks byte by byte.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace utf8 {

// The length of the well-formed sequence that starts at s[i], or 0 when the byte there does
// not start one.
std::size_t wellFormedLength(std::string_view s, std::size_t i);
inline std::size_t sequenceLength(std::string_view s, std::size_t i)
{
    // Most names are ASCII.
    return static_cast<unsigned char>(s[i]) < 0x80 ? 1 : wellFormedLength(s, i);
}

// Length in bytes of the character that starts at pos: 1 for a byte of its own, 0 at the end.
inline std::size_t charLength(std::string_view s, std::size_t pos)
{
    if (pos >= s.size())
        return 0;
    const std::size_t n = sequenceLength(s, pos);
    return n == 0 ? 1 : n;
}

// The code point of the well-formed sequence of n bytes at s[i].
char32_t decodeMultiByte(std::string_view s, std::size_t i, std::size_t n);
inline char32_t decode(std::string_view s, std::size_t i, std::size_t n)
{
    return n == 1 ? char32_t(static_cast<unsigned char>(s[i])) : decodeMultiByte(s, i, n);
}
// Appends the UTF-8 form of a code point.
void append(char32_t c, std::string& out);

// The characters of s, each as its own string.
std::vector<std::string> chars(std::string_view s);
std::size_t charCount(std::string_view s);
// The offset of the character boundary at or before pos (pos is cut to the text's end).
std::size_t boundaryAtOrBefore(std::string_view s, std::size_t pos);
// The start of the character that ends at pos (a boundary); 0 at the start.
std::size_t previousBoundary(std::string_view s, std::size_t pos);
// The length of the longest prefix of s.substr(start) that holds at most maxBytes bytes and
// does not end inside a character.
std::size_t prefixLength(std::string_view s, std::size_t start, std::size_t maxBytes);

} // namespace utf8
