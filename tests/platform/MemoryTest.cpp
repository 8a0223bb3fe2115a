// The heap gives freed memory back: a long list's temporaries do not stay with the program.

#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "bench/Measure.h"
#include "platform/Memory.h"

namespace {

// What the program allocated, as the benchmarks count it.
long allocatedKb()
{
    return bench::residentKb("RssAnon:");
}

TEST(Memory, FreedSmallBlocksGoBackToTheSystem)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps freed blocks in its own quarantine";
#endif
    if (allocatedKb() < 0)
        GTEST_SKIP() << "no /proc/self/status";
    // Many small blocks, as the strings of a reading are: too small for pages of their own.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 40000; ++i) {
        blocks.emplace_back(new char[500]);
        std::memset(blocks.back().get(), 1, 500);
    }
    const long full = allocatedKb();
    // One block in a thousand stays, so the heap's top cannot simply be cut off.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (i % 1000 != 999)
            blocks[i].reset();
    ReleaseFreedMemory();
    EXPECT_LT(allocatedKb(), full - 10000) << "freed memory stayed with the program";
}

} // namespace
