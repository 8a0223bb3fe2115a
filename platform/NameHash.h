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
    std::uint64_t w = 0;
    if (i < s.size())
        std::memcpy(&w, s.data() + i, s.size() - i);
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 29;
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
}
