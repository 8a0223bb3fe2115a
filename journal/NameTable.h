#pragma once
// A table of names to numbers for the large runs: open addressing in one block, so filling it
// with ten thousand names costs no allocation per name. The names stay where they are; the
// table only points at them.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class TNameTable {
public:
    explicit TNameTable(std::size_t expected)
    {
        std::size_t size = 16;
        while (size < 2 * expected)
            size *= 2;
        slots_.resize(size);
    }

    // The number kept for name, or null.
    const std::uint64_t* Find(std::string_view name) const
    {
        for (std::size_t i = start(name);; i = (i + 1) & (slots_.size() - 1)) {
            const Slot& s = slots_[i];
            if (!s.used)
                return nullptr;
            if (s.name == name)
                return &s.value;
        }
    }

    // Keeps value for name unless the name is there already; whether it was new.
    bool Insert(std::string_view name, std::uint64_t value)
    {
        if (2 * (count_ + 1) > slots_.size())
            grow();
        for (std::size_t i = start(name);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& s = slots_[i];
            if (!s.used) {
                s = Slot{name, value, true};
                ++count_;
                return true;
            }
            if (s.name == name)
                return false;
        }
    }

private:
    struct Slot {
        std::string_view name;
        std::uint64_t value = 0;
        bool used = false;
    };

    std::size_t start(std::string_view name) const
    {
        return std::hash<std::string_view>{}(name) & (slots_.size() - 1);
    }

    void grow()
    {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        count_ = 0;
        for (const Slot& s : old)
            if (s.used)
                Insert(s.name, s.value);
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};
