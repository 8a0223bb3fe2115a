#pragma once
// The names of one plan, looked up by their bytes: which row moves from a name, or which row
// gives it. Open addressing in one array of eight-byte slots (a hash tag and the row), with
// the names themselves in the rows: a large run looks up each of its names, and a table of
// nodes or of copied names would cost more than the moves' own bookkeeping.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

// Rows by a name of theirs; nameOf(row) gives that name.
template <class NameOf> class TNameTable {
public:
    TNameTable(std::size_t rows, NameOf nameOf) : nameOf_(nameOf)
    {
        // At most two thirds full: probes stay short, and the slots of a large run stay few.
        while (2 * size_ < 3 * rows)
            size_ *= 2;
        slots_.reset(new std::uint64_t[size_]());
    }

    // The row of name, or -1.
    int Find(std::string_view name, std::uint64_t hash) const
    {
        const auto tag = std::uint32_t(hash >> 32);
        for (std::size_t i = hash & (size_ - 1);; i = (i + 1) & (size_ - 1)) {
            const std::uint64_t slot = slots_[i];
            if (slot == 0)
                return -1;
            if (std::uint32_t(slot >> 32) == tag && nameOf_(int(std::uint32_t(slot)) - 1) == name)
                return int(std::uint32_t(slot)) - 1;
        }
    }

    // Puts row under its name, unless another row has the name already: that row, else -1.
    int Add(int row, std::uint64_t hash)
    {
        const std::string_view name = nameOf_(row);
        const auto tag = std::uint32_t(hash >> 32);
        for (std::size_t i = hash & (size_ - 1);; i = (i + 1) & (size_ - 1)) {
            const std::uint64_t slot = slots_[i];
            if (slot == 0) {
                slots_[i] = std::uint64_t(tag) << 32 | std::uint32_t(row + 1);
                return -1;
            }
            if (std::uint32_t(slot >> 32) == tag && nameOf_(int(std::uint32_t(slot)) - 1) == name)
                return int(std::uint32_t(slot)) - 1;
        }
    }

private:
    NameOf nameOf_;
    std::size_t size_ = 16;
    std::unique_ptr<std::uint64_t[]> slots_;
};
