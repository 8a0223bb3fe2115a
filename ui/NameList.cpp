#include "ui/NameList.h"

#include <stdexcept>

namespace {

std::uint32_t narrow(std::size_t n)
{
    if (n > UINT32_MAX)
        throw std::length_error("name list too large");
    return std::uint32_t(n);
}

} // namespace

void TNameList::reserve(std::size_t entries, std::size_t bytes)
{
    spans_.reserve(entries);
    bytes_.reserve(bytes);
}

void TNameList::push_back(std::string_view name)
{
    const std::uint32_t start = narrow(bytes_.size());
    narrow(bytes_.size() + name.size());
    bytes_.append(name);
    spans_.push_back({start, std::uint32_t(name.size())});
}

void TNameList::set(std::size_t i, std::string_view name)
{
    Span& s = spans_[i];
    if (name.size() <= s.length) {
        // Fits where the old name stood: no growth at all.
        bytes_.replace(s.start, name.size(), name);
        unused_ += s.length - name.size();
        s.length = std::uint32_t(name.size());
    } else {
        // The name may lie inside the buffer itself: append it before it can move.
        const std::string copy(name);
        const std::uint32_t start = narrow(bytes_.size());
        narrow(bytes_.size() + copy.size());
        bytes_.append(copy);
        unused_ += s.length;
        s = {start, std::uint32_t(copy.size())};
    }
    if (unused_ > 4096 && unused_ * 2 > bytes_.size())
        pack();
}

void TNameList::clear()
{
    std::string().swap(bytes_);
    std::vector<Span>().swap(spans_);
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
    out.reserve(order.size(), bytes_.size() - unused_);
    for (std::uint32_t i : order)
        out.push_back((*this)[i]);
    return out;
}

void TNameList::pack()
{
    std::vector<std::uint32_t> order(size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = std::uint32_t(i);
    *this = reordered(order);
}
