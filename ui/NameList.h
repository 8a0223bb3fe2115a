#pragma once
// The entries of a long list, stored compactly: every name's bytes in one buffer, each behind
// its length (one byte below 255, else five), and per entry only where it starts. A folder of
// 100,000 names thus costs its names' bytes and five more per entry, not a string object (and
// often a block of its own) per entry.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class TNameList {
public:
    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    std::string_view operator[](std::size_t i) const
    {
        const char* at = bytes_.data() + starts_[i];
        const auto first = static_cast<unsigned char>(*at);
        if (first < longLength)
            return std::string_view(at + 1, first);
        std::uint32_t length;
        std::memcpy(&length, at + 1, sizeof length);
        return std::string_view(at + 5, length);
    }

    void reserve(std::size_t entries, std::size_t bytes);
    void push_back(std::string_view name);
    // Entry i takes another name where it stands. A longer name goes to the end of the buffer,
    // and the bytes it leaves stay unused until they make up half the buffer; then the buffer
    // is packed again.
    void set(std::size_t i, std::string_view name);
    // Empties the list and gives its memory back.
    void clear();

    // The entries as strings, for the few callers that want a whole copy.
    std::vector<std::string> strings() const;

    // A list of the entries in the given order, each index once: built at its exact size.
    TNameList reordered(const std::vector<std::uint32_t>& order) const;
    std::vector<std::string_view> views() const;

private:
    static constexpr unsigned longLength = 255;
    static std::size_t stored(std::size_t length) { return length + (length < longLength ? 1 : 5); }
    std::uint32_t append(std::string_view name);
    void pack();

    std::string bytes_;
    std::vector<std::uint32_t> starts_;
    std::size_t unused_ = 0;
};
