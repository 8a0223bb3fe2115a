#include "ui/NameList.h"

#include <numeric>
#include <stdexcept>

std::uint32_t TNameList::append(std::string_view name)
{
    const std::size_t start = bytes_.size();
    if (start + stored(name.size()) > UINT32_MAX)
        throw std::length_error("name list too large");
    if (name.size() < longLength) {
        bytes_.push_back(char(name.size()));
    } else {
        bytes_.push_back(char(longLength));
        const auto length = std::uint32_t(name.size());
        bytes_.append(reinterpret_cast<const char*>(&length), sizeof length);
    }
    bytes_.append(name);
    return std::uint32_t(start);
}

void TNameList::reserve(std::size_t entries, std::size_t bytes)
{
    starts_.reserve(entries);
    bytes_.reserve(bytes + entries);
}

void TNameList::push_back(std::string_view name)
{
    starts_.push_back(append(name));
}

void TNameList::set(std::size_t i, std::string_view name)
{
    const std::string copy(name); // the name may lie in the buffer itself
    const std::size_t old = stored((*this)[i].size());
    if (stored(copy.size()) <= old && (copy.size() < longLength) == ((*this)[i].size() < longLength)) {
        // Fits where the old name stood.
        char* at = bytes_.data() + starts_[i];
        if (copy.size() < longLength) {
            *at = char(copy.size());
            std::memcpy(at + 1, copy.data(), copy.size());
        } else {
            const auto length = std::uint32_t(copy.size());
            std::memcpy(at + 1, &length, sizeof length);
            std::memcpy(at + 5, copy.data(), copy.size());
        }
        unused_ += old - stored(copy.size());
    } else {
        starts_[i] = append(copy);
        unused_ += old;
    }
    if (unused_ > 4096 && unused_ * 2 > bytes_.size())
        pack();
}

void TNameList::clear()
{
    std::string().swap(bytes_);
    std::vector<std::uint32_t>().swap(starts_);
    unused_ = 0;
}

std::vector<std::string> TNameList::strings() const
{
    std::vector<std::string> out;
    out.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        out.emplace_back((*this)[i]);
    return out;
}

std::vector<std::string_view> TNameList::views() const
{
    std::vector<std::string_view> out;
    out.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        out.push_back((*this)[i]);
    return out;
}

TNameList TNameList::reordered(const std::vector<std::uint32_t>& order) const
{
    TNameList out;
    out.starts_.reserve(order.size());
    out.bytes_.reserve(bytes_.size() - unused_);
    for (std::uint32_t i : order)
        out.push_back((*this)[i]);
    return out;
}

void TNameList::pack()
{
    std::vector<std::uint32_t> order(size());
    std::iota(order.begin(), order.end(), 0u);
    *this = reordered(order);
}
