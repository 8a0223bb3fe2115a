#pragma once
// The entries of a long list, stored compactly: every name's bytes in one buffer, each behind
// its length (one byte below 255, else five), and only where every sixteenth entry starts; an
// entry is found from the start of its group of sixteen. A folder of 100,000 names thus costs
// its names' bytes and about 1.3 more per entry, not a string object (and often a block of its
// own) per entry.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TNameList {
public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::string_view operator[](std::size_t i) const
    {
        if (!movedTo_.empty() && movedTo_[i] != notMoved)
            return record(movedTo_[i]);
        std::size_t at = groups_[i / groupSize];
        for (std::size_t k = i % groupSize; k > 0; --k)
            at += stored(lengthAt(at));
        return record(at);
    }

    // Whether entry i was marked when it was added (the file list marks links to files).
    bool marked(std::size_t i) const { return !marks_.empty() && marks_[i]; }

    void reserve(std::size_t entries, std::size_t bytes);
    void push_back(std::string_view name, bool marked = false);
    // Entry i takes another name where it stands, and keeps its mark. The new name goes to the end
    // of the buffer (the old one stays, so its group is still walked as before) and the entry is
    // marked as moved there. Once the unused bytes make up half the buffer, it is packed again.
    void set(std::size_t i, std::string_view name);
    // Many entries take other names at once, each index once and in rising order: the list is
    // built again in one pass, where one set() after another would walk each entry's group and
    // grow the buffer time and again.
    void setMany(const std::vector<std::pair<int, std::string_view>>& names);
    // The list setMany would make, built beside this one, which stays as it is: it can be made
    // on another thread while nothing changes this list.
    TNameList withNames(const std::vector<std::pair<int, std::string_view>>& names) const;
    // Empties the list and gives its memory back.
    void clear();

    // The entries as strings, for the few callers that want a whole copy.
    std::vector<std::string> strings() const;

    // A list of the entries in the given order, each index once: built at its exact size.
    TNameList reordered(const std::vector<std::uint32_t>& order) const;
    std::vector<std::string_view> views() const;
    // Calls visit(name) for every entry, in order, without a copy of the list.
    template <class Visit> void forEach(Visit visit) const
    {
        for (std::size_t g = 0; g < groups_.size(); ++g) {
            std::size_t at = groups_[g];
            for (std::size_t k = g * groupSize; k < std::min(count_, (g + 1) * groupSize); ++k) {
                const std::string_view here = record(at);
                const bool moved = !movedTo_.empty() && movedTo_[k] != notMoved;
                visit(moved ? record(movedTo_[k]) : here);
                at += stored(here.size());
            }
        }
    }

private:
    static constexpr std::size_t groupSize = 16;
    static constexpr unsigned longLength = 255;
    static std::size_t stored(std::size_t length) { return length + (length < longLength ? 1 : 5); }
    std::size_t lengthAt(std::size_t at) const
    {
        const auto first = static_cast<unsigned char>(bytes_[at]);
        if (first < longLength)
            return first;
        std::uint32_t length;
        std::memcpy(&length, bytes_.data() + at + 1, sizeof length);
        return length;
    }
    std::string_view record(std::size_t at) const
    {
        const std::size_t length = lengthAt(at);
        return std::string_view(bytes_.data() + at + stored(length) - length, length);
    }
    static void appendRecord(std::string& to, std::string_view name);
    void pack();

    std::string bytes_;
    std::vector<std::uint32_t> groups_; // where entries 0, 16, 32, ... start
    std::size_t count_ = 0;
    std::size_t unused_ = 0;
    // Where the names of replaced entries now stand (notMoved for the others): kept only from
    // the first replacement until the next packing or reading.
    static constexpr std::uint32_t notMoved = UINT32_MAX;
    std::vector<std::uint32_t> movedTo_;
    // A bit per entry, kept only from the first marked entry on: most folders have none.
    std::vector<bool> marks_;
};

// What a list of names holds, whatever their order: the same names, each as many times, give
// the same sum in any order, so a folder read again can be told unchanged without sorting
// its names. Each name is hashed with a key drawn once per process (a keyed hash, so names
// cannot be made up to collide) and the hashes are summed in two ways; other names give the
// same sum only by a chance of about one in 2^64 per reading.
class TNameSum {
public:
    // A marked name counts as another name than the same name unmarked.
    void add(std::string_view name, bool marked = false);
    bool operator==(const TNameSum&) const = default;

private:
    std::uint64_t sum_ = 0, mixed_ = 0, count_ = 0;
};

TNameSum SumOf(const TNameList& names);
