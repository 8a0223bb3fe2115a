#pragma once
// Copying the bytes of a name, most of which are short: a large run copies tens of thousands
// of names and their parts, where a call to the library's copy costs more than the bytes.

#include <cstddef>
#include <cstdint>
#include <cstring>

// Copies n bytes from from to to, which do not overlap; returns to + n.
inline char* CopyShort(char* to, const char* from, std::size_t n)
{
    if (n > 16) {
        std::memcpy(to, from, n);
    } else if (n >= 8) {
        // Two eight-byte pieces, overlapping where n is less than 16.
        std::uint64_t head, tail;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
    return to + n;
}
