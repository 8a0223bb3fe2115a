#pragma once
// A quick hash of a name, eight bytes at a time: a large run hashes each of its names and each
// of its folder's, which would otherwise cost more than the tables that hold them.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

inline std::uint64_t NameHash(std::string_view s)
{
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    // The last bytes, fewer than eight, as the low bytes of a word, the rest zero: in a name
    // of eight bytes or more, read as the end of the last whole word there, with no call to
    // the library's copy.
    const std::size_t rest = s.size() - i;
    std::uint64_t w = 0;
    if (rest > 0 && s.size() >= 8) {
        std::memcpy(&w, s.data() + s.size() - 8, 8);
        w >>= 8 * (8 - rest);
    } else {
        for (std::size_t k = rest; k > 0; --k)
            w = w << 8 | static_cast<unsigned char>(s[i + k - 1]);
    }
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 29;
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
}
