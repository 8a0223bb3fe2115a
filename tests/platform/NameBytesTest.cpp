// The helpers a large run reads and copies its names with: they must see exactly the bytes of
// the name, whatever lies around it.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <string_view>

#include "platform/NameHash.h"
#include "platform/ShortCopy.h"

TEST(NameBytes, CopyShortCopiesEveryLengthExactlyAndTouchesNothingBeside)
{
    const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ";
    for (std::size_t n = 0; n <= 40; ++n) {
        std::string out(64, '#');
        char* const end = CopyShort(out.data() + 8, source.data() + 3, n);
        EXPECT_EQ(end, out.data() + 8 + n) << n;
        EXPECT_EQ(out.substr(8, n), source.substr(3, n)) << n;
        EXPECT_EQ(out.substr(0, 8), std::string(8, '#')) << n;
        EXPECT_EQ(out.substr(8 + n), std::string(64 - 8 - n, '#')) << n;
    }
}

TEST(NameBytes, NameHashSeesOnlyTheNamesBytes)
{
    // The same name amid other bytes hashes alike; a change in any one of its bytes, the last
    // ones of a name not a whole number of words long most of all, changes the hash.
    for (std::size_t n = 0; n <= 24; ++n) {
        std::string name;
        for (std::size_t k = 0; k < n; ++k)
            name += char('a' + k);
        const std::string left = "XXXXXXXXXXXX" + name + "YYYYYYYYYYYY";
        const std::string right = "zzzzzzzzzzzz" + name + "\x01\x02\x03\x04\x05\x06\x07\x08zzzz";
        const std::uint64_t h = NameHash(std::string_view(left).substr(12, n));
        EXPECT_EQ(h, NameHash(std::string_view(right).substr(12, n))) << n;
        EXPECT_EQ(h, NameHash(name)) << n;
        std::set<std::uint64_t> seen{h};
        for (std::size_t k = 0; k < n; ++k) {
            std::string other = name;
            other[k] = char(other[k] ^ 0x20);
            EXPECT_TRUE(seen.insert(NameHash(other)).second) << n << " byte " << k;
        }
        // A name and the same name with a NUL more are two names.
        EXPECT_NE(h, NameHash(name + std::string(1, '\0'))) << n;
    }
}
