#pragma once
// The entries of a long list, stored compactly: every name's bytes in one buffer, and per
// entry only where its bytes start and how many there are. A folder of 100,000 names thus
// costs its names' bytes and eight more per entry, not a string object (and often a block of
// its own) per entry.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TNameList {
public:
    std::size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }
    std::string_view operator[](std::size_t i) const
    {
        const Span s = spans_[i];
        return std::string_view(bytes_.data() + s.start, s.length);
    }

    void reserve(std::size_t entries, std::size_t bytes);
    void push_back(std::string_view name);
    // Entry i takes another name where it stands. The old bytes stay unused until they make up
    // half the buffer; then the buffer is packed again.
    void set(std::size_t i, std::string_view name);
    // Empties the list and gives its memory back.
    void clear();

    // The entries as strings, for the few callers that want a whole copy.
    std::vector<std::string> strings() const;

    // A list of the entries in the given order, each index once: built at its exact size.
    TNameList reordered(const std::vector<std::uint32_t>& order) const;
    std::vector<std::string_view> views() const;

private:
    struct Span {
        std::uint32_t start;
        std::uint32_t length;
    };
    void pack();

    std::string bytes_;
    std::vector<Span> spans_;
    std::size_t unused_ = 0;
};
