/*
 * Packs names one behind another into a single buffer, finds them through 32-bit offsets kept for
 * every sixteenth entry, and sums them with a keyed hash. Replacing a name appends the new record
 * and points movedTo_ at it; the old bytes stay, because walking a group steps over them by their
 * lengths. pack(), withNames() and reordered() copy the live names into a fresh list without the
 * gaps. Views point into the buffer, so they hold only until the list changes.
 */
#include "ui/NameList.h"

#include <sys/random.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>
#include <stdexcept>

// The first byte tells the two forms apart: a name of 6 bytes takes 7 (a 6, then the name), one of
// 300 takes 305 (255, four raw bytes of length, then the name). stored() and lengthAt() rely on
// this layout, and withNames() writes it by hand, so all four must change together.
void TNameList::appendRecord(std::string& to, std::string_view name)
{
    if (name.size() < longLength) {
        to.push_back(char(name.size()));
    } else {
        to.push_back(char(longLength));
        const auto length = std::uint32_t(name.size());
        to.append(reinterpret_cast<const char*>(&length), sizeof length);
    }
    to.append(name);
}

void TNameList::reserve(std::size_t entries, std::size_t bytes)
{
    groups_.reserve(entries / groupSize + 1);
    // One length byte is added per entry; names of 255 bytes or more need four more each, for
    // which the buffer may grow.
    bytes_.reserve(bytes + entries);
}

void TNameList::push_back(std::string_view name, bool marked)
{
    // Offsets are 32 bits wide. As a record takes at least one byte, its start stays below
    // UINT32_MAX, the value notMoved uses.
    if (bytes_.size() + stored(name.size()) > UINT32_MAX)
        throw std::length_error("name list too large");
    if (count_ % groupSize == 0)
        groups_.push_back(std::uint32_t(bytes_.size()));
    appendRecord(bytes_, name);
    // If the third entry is the first marked one, marks_ gets two false bits here and a true one
    // below; from then on it has a bit for every entry.
    if (marked && marks_.size() < count_)
        marks_.assign(count_, false); // the entries before were not marked
    if (marked || !marks_.empty())
        marks_.push_back(marked);
    ++count_;
    if (!movedTo_.empty())
        movedTo_.push_back(notMoved);
}

void TNameList::set(std::size_t i, std::string_view name)
{
    // A name that lies in the buffer itself is copied first: appending may move the buffer.
    const bool inside = name.data() >= bytes_.data() && name.data() < bytes_.data() + bytes_.size();
    const std::string copy = inside ? std::string(name) : std::string();
    if (inside)
        name = copy;
    if (bytes_.size() + stored(name.size()) > UINT32_MAX)
        throw std::length_error("name list too large");
    // The old length must be read before movedTo_[i] changes, since operator[] follows it; a
    // second replacement thus counts the moved record, not the original one again.
    unused_ += stored((*this)[i].size());
    if (movedTo_.empty())
        movedTo_.assign(count_, notMoved);
    movedTo_[i] = std::uint32_t(bytes_.size());
    appendRecord(bytes_, name);
    // Small gaps are left alone: 5000 unused bytes cause a packing in a buffer of 9000 but not in
    // one of 12000, so the cost of a rebuild is spread over many replacements.
    if (unused_ > 4096 && unused_ * 2 > bytes_.size())
        pack();
}

void TNameList::setMany(const std::vector<std::pair<int, std::string_view>>& names)
{
    // The new list is complete before it is assigned, so new names may be views into this one, and
    // an exception leaves it as it was.
    if (!names.empty())
        *this = withNames(names);
}

TNameList TNameList::withNames(const std::vector<std::pair<int, std::string_view>>& names) const
{
    if (names.empty())
        return *this;
    // Room for every name kept and every new one; the names replaced are not walked for
    // their lengths, so their room stays unused.
    std::size_t bytes = bytes_.size() - unused_;
    for (const auto& [i, name] : names)
        bytes += stored(name.size());
    if (bytes > UINT32_MAX)
        throw std::length_error("name list too large");
    // Written in place: one pass, no growing. A new name may lie in the old bytes, which
    // stay until the end.
    TNameList made;
    made.count_ = count_;
    made.marks_ = marks_;
    made.groups_.resize(groups_.size());
    made.bytes_.assign(bytes, '\0');
    char* const start = made.bytes_.data();
    char* p = start;
    std::size_t next = 0;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        std::size_t at = groups_[g];
        made.groups_[g] = std::uint32_t(p - start);
        for (std::size_t k = g * groupSize; k < std::min(count_, (g + 1) * groupSize); ++k) {
            const std::string_view here = record(at);
            at += stored(here.size());
            std::string_view name = here;
            // One cursor runs through the replacements, hence the rising order: with indexes 5 and
            // then 3, entry 3 has already gone by and its new name, with any after it, would be
            // ignored. A replacement goes before an earlier move of the same entry.
            if (next < names.size() && std::size_t(names[next].first) == k)
                name = names[next++].second;
            else if (!movedTo_.empty() && movedTo_[k] != notMoved)
                name = record(movedTo_[k]);
            if (name.size() < longLength) {
                *p++ = char(name.size());
            } else {
                *p++ = char(longLength);
                const auto length = std::uint32_t(name.size());
                std::memcpy(p, &length, sizeof length);
                p += sizeof length;
            }
            p = std::copy(name.begin(), name.end(), p);
        }
    }
    made.bytes_.resize(std::size_t(p - start));
    return made;
}

void TNameList::clear()
{
    std::string().swap(bytes_);
    std::vector<std::uint32_t>().swap(groups_);
    std::vector<std::uint32_t>().swap(movedTo_);
    std::vector<bool>().swap(marks_);
    count_ = 0;
    unused_ = 0;
}

std::vector<std::string_view> TNameList::views() const
{
    std::vector<std::string_view> out;
    out.reserve(count_);
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        std::size_t at = groups_[g];
        for (std::size_t k = g * groupSize; k < std::min(count_, (g + 1) * groupSize); ++k) {
            const std::string_view here = record(at);
            const bool moved = !movedTo_.empty() && movedTo_[k] != notMoved;
            out.push_back(moved ? record(movedTo_[k]) : here);
            at += stored(here.size());
        }
    }
    return out;
}

std::vector<std::string> TNameList::strings() const
{
    std::vector<std::string> out;
    out.reserve(count_);
    for (std::string_view v : views())
        out.emplace_back(v);
    return out;
}

// Every index must be below size(), as names[i] is not checked. The views lie in this list's
// buffer, which stays untouched while the new one grows.
TNameList TNameList::reordered(const std::vector<std::uint32_t>& order) const
{
    const std::vector<std::string_view> names = views();
    TNameList out;
    out.groups_.reserve(order.size() / groupSize + 1);
    out.bytes_.reserve(bytes_.size() - unused_);
    for (std::uint32_t i : order)
        out.push_back(names[i], marked(i));
    return out;
}

void TNameList::pack()
{
    std::vector<std::uint32_t> order(count_);
    std::iota(order.begin(), order.end(), 0u);
    *this = reordered(order);
}

namespace {

struct HashKey {
    std::uint64_t k[4];
};

// Drawn on the first call and then kept, so sums can be compared only within one process, not
// stored for a later run.
const HashKey& processKey()
{
    static const HashKey key = [] {
        HashKey k{{0xa0761d6478bd642fULL, 0xe7037ed1a0b428dbULL, 0x8ebc6af09c88c6e3ULL,
                   0x589965cc75374cc3ULL}};
        std::uint64_t drawn[4] = {};
        // A failed or short read counts as failure, and all four words are then drawn from
        // random_device instead.
        if (::getrandom(drawn, sizeof drawn, 0) != sizeof drawn) {
            std::random_device device;
            for (std::uint64_t& d : drawn)
                d = (std::uint64_t(device()) << 32) | device();
        }
        for (int i = 0; i < 4; ++i)
            k.k[i] ^= drawn[i];
        return k;
    }();
    return key;
}

// The two halves of a 128-bit product folded together: each bit of either factor reaches
// every bit of the result.
std::uint64_t folded(std::uint64_t a, std::uint64_t b)
{
    const unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
    return std::uint64_t(r) ^ std::uint64_t(r >> 64);
}

std::uint64_t load8(const char* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

std::uint64_t load4(const char* p)
{
    std::uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

// A hash keyed by the process's random key, sixteen bytes a step: names of files are short,
// and a folder read again hashes every one of them. The last bytes are read as words that may
// overlap (with the length, they still stand for every byte), so no byte is read twice over
// a loop or outside the name.
std::uint64_t keyedHash(std::string_view s)
{
    const std::uint64_t* k = processKey().k;
    const char* p = s.data();
    const std::size_t n = s.size();
    std::uint64_t h = k[0] ^ n, a = 0, b = 0;
    if (n <= 16) {
        if (n >= 8) {
            a = load8(p);
            b = load8(p + n - 8);
        } else if (n >= 4) {
            a = load4(p);
            b = load4(p + n - 4);
        } else if (n > 0) {
            a = (std::uint64_t(static_cast<unsigned char>(p[0])) << 16) |
                (std::uint64_t(static_cast<unsigned char>(p[n / 2])) << 8) |
                static_cast<unsigned char>(p[n - 1]);
        }
    } else {
        // The loop stops with 1 to 16 bytes left, and the last 16 bytes of the name are read
        // whatever was hashed before: of 17 bytes, the step takes 0 to 15 and the tail 1 to 16.
        std::size_t left = n;
        for (; left > 16; p += 16, left -= 16)
            h = folded(load8(p) ^ k[1], load8(p + 8) ^ h);
        a = load8(p + left - 16);
        b = load8(p + left - 8);
    }
    return folded(folded(a ^ k[1], b ^ k[2] ^ h), k[3] ^ n);
}

} // namespace

void TNameSum::add(std::string_view name, bool marked)
{
    std::uint64_t h = keyedHash(name);
    // Both steps can be undone (the factor is odd), so different hashes stay different after
    // marking.
    if (marked)
        h = (h ^ 0x9e3779b97f4a7c15ULL) * 0xff51afd7ed558ccdULL;
    // Addition ignores order but counts repeats, where an exclusive or would cancel a name that is
    // there twice. The second sum scrambles each hash first, so it does not simply follow from the
    // first.
    sum_ += h;
    mixed_ += (h ^ (h >> 29)) * 0xbf58476d1ce4e5b9ULL;
    ++count_;
}

TNameSum SumOf(const TNameList& names)
{
    TNameSum sum;
    std::size_t i = 0;
    // forEach passes no index, so i counts along to find each entry's mark.
    names.forEach([&](std::string_view n) { sum.add(n, names.marked(i++)); });
    return sum;
}
