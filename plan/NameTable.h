#pragma once
// The names of one plan, looked up by their bytes: which row moves from a name, and which row
// claims it as its new name. Open addressing in one array, since a large run looks up each of
// its names and a table of nodes would cost more than the moves' own bookkeeping.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class TNameTable {
public:
    struct TSlot {
        std::string_view Name;
        int OldRow = -1;   // the row that moves from the name
        int ClaimRow = -1; // the row that gives the name
    };

    explicit TNameTable(std::size_t names)
    {
        std::size_t size = 16;
        while (size < 2 * names)
            size *= 2;
        slots_.resize(size);
        used_.resize(size, false);
    }

    // The slot of name, made empty when the name is new.
    TSlot& At(std::string_view name)
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = std::hash<std::string_view>{}(name)&mask;; i = (i + 1) & mask) {
            if (!used_[i]) {
                used_[i] = true;
                slots_[i].Name = name;
                return slots_[i];
            }
            if (slots_[i].Name == name)
                return slots_[i];
        }
    }

    // The slot of name, or null when the table does not hold it.
    const TSlot* Find(std::string_view name) const
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = std::hash<std::string_view>{}(name)&mask;; i = (i + 1) & mask) {
            if (!used_[i])
                return nullptr;
            if (slots_[i].Name == name)
                return &slots_[i];
        }
    }

private:
    std::vector<TSlot> slots_;
    std::vector<bool> used_;
};
