#include "platform/Collation.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <system_error>
#include <thread>

#include "platform/Utf16.h"

namespace {

QLocale collationLocale(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// Bytes that are not UTF-8 come out as replacement characters: such names may order as equal
// and then fall back to their bytes.
QString decoded(std::string_view s)
{
    return Utf16Of(s);
}

int compareBytes(std::string_view a, std::string_view b)
{
    int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Below this many names, comparing decoded names costs less than making a sort key of each:
// a key costs about as much as ten comparisons and comparing two keys is not much cheaper
// than comparing two short names, so keys only pay off in long lists (measured: even at
// about 4,000 names, twice as fast at 100,000). Learning the characters' ranks costs a few
// thousand comparisons too, so lists shorter than this do not make the collator learn them.
constexpr std::size_t keysPayFrom = 4096;
// From this many names the plain names are sorted in two halves at once, then merged.
constexpr std::size_t halvesPayFrom = 16384;

constexpr unsigned char firstPlain = 0x20, lastPlain = 0x7e;

// A plain name's place among plain names: its characters' ranks, the first eight of them (or
// fewer, padded with 0, which no rank is) as one number, the rest in a shared buffer of
// ranks. Names of the same ranks (case aside) go by their bytes.
struct RankedName {
    std::uint64_t head;
    std::uint32_t rest;  // where its ranks start in the buffer
    std::uint32_t index; // the name's index
};

struct RankedOrder {
    const std::vector<std::string_view>& names;
    const std::uint8_t* ranks;

    bool operator()(const RankedName& a, const RankedName& b) const
    {
        if (a.head != b.head)
            return a.head < b.head;
        const std::string_view na = names[a.index], nb = names[b.index];
        const std::size_t n = std::min(na.size(), nb.size());
        if (n > 8)
            if (int c = std::memcmp(ranks + a.rest + 8, ranks + b.rest + 8, n - 8))
                return c < 0;
        if (na.size() != nb.size())
            return na.size() < nb.size();
        return na < nb;
    }
};

// From halvesPayFrom names the two halves are sorted at once, one on a thread of its own,
// then merged; where no thread can be started, one after the other.
void sortRanked(std::vector<RankedName>& keyed, const RankedOrder& before)
{
    if (keyed.size() < halvesPayFrom) {
        std::sort(keyed.begin(), keyed.end(), before);
        return;
    }
    const auto half = keyed.begin() + std::ptrdiff_t(keyed.size() / 2);
    std::thread first;
    try {
        first = std::thread([&] { std::sort(keyed.begin(), half, before); });
    } catch (const std::system_error&) {
        std::sort(keyed.begin(), half, before);
    }
    std::sort(half, keyed.end(), before);
    if (first.joinable())
        first.join();
    std::inplace_merge(keyed.begin(), half, keyed.end(), before);
}

} // namespace

TNameOrder::TNameOrder() : TNameOrder(QLocale::system().collation()) {}

TNameOrder::TNameOrder(const QLocale& locale) : collator_(collationLocale(locale))
{
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setNumericMode(false);
    collator_.setIgnorePunctuation(false);
}

int TNameOrder::Compare(std::string_view a, std::string_view b) const
{
    if (a == b)
        return 0;
    if (int c = collator_.compare(decoded(a), decoded(b)))
        return c < 0 ? -1 : 1;
    return compareBytes(a, b);
}

bool TNameOrder::OrdersCharByChar() const
{
    learnRanks();
    return charByChar_;
}

// The printable ASCII characters sorted by the collator give their ranks; characters it
// holds equal (a letter's two cases) share one. The ranks stand for the collator only if
// every name of one and of two characters, one character of each rank standing for its
// rank, comes out in the order of its ranks, and a letter's other case compares equal beside
// any character: a locale that reads two letters as one ("ch", "aa"), orders a character by
// its accent only, or makes a case a letter of its own fails that and keeps the collator
// for every name.
void TNameOrder::learnRanks() const
{
    if (ranksLearnt_)
        return;
    ranksLearnt_ = true;
    std::vector<char> chars;
    for (unsigned c = firstPlain; c <= lastPlain; ++c)
        chars.push_back(char(c));
    auto text = [](std::initializer_list<char> cs) {
        QString s;
        for (char c : cs)
            s += QChar::fromLatin1(c);
        return s;
    };
    std::stable_sort(chars.begin(), chars.end(),
                     [&](char a, char b) { return collator_.compare(text({a}), text({b})) < 0; });
    std::array<std::uint8_t, 256> ranks{};
    std::vector<char> standFor; // one character per rank, in rank order
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (i == 0 || collator_.compare(text({chars[i - 1]}), text({chars[i]})) != 0)
            standFor.push_back(chars[i]);
        ranks[static_cast<unsigned char>(chars[i])] = std::uint8_t(standFor.size());
    }
    std::vector<QString> ladder; // in the order of the ranks: a, aa, ab, ..., b, ba, ...
    for (char a : standFor) {
        ladder.push_back(text({a}));
        for (char b : standFor)
            ladder.push_back(text({a, b}));
    }
    for (std::size_t i = 0; i + 1 < ladder.size(); ++i)
        if (collator_.compare(ladder[i], ladder[i + 1]) >= 0)
            return;
    for (char c : chars) {
        const char rep = standFor[ranks[static_cast<unsigned char>(c)] - 1];
        if (c == rep)
            continue;
        for (char x : standFor)
            if (collator_.compare(text({c, x}), text({rep, x})) != 0 ||
                collator_.compare(text({x, c}), text({x, rep})) != 0)
                return;
    }
    ranks_ = ranks;
    charByChar_ = true;
}

std::vector<std::uint32_t> TNameOrder::collatorOrder(const std::vector<std::string_view>& names,
                                                     std::vector<std::uint32_t> order) const
{
    auto byBytes = [&](std::uint32_t a, std::uint32_t b) { return names[a] < names[b]; };
    // The decoded texts or keys of names[order[k]] stand at k: the positions are sorted, then
    // mapped back to the names' indices.
    std::vector<std::uint32_t> at(order.size());
    std::iota(at.begin(), at.end(), 0u);
    if (order.size() < keysPayFrom) {
        std::vector<QString> text;
        text.reserve(order.size());
        for (std::uint32_t i : order)
            text.push_back(decoded(names[i]));
        std::sort(at.begin(), at.end(), [&](std::uint32_t a, std::uint32_t b) {
            int c = collator_.compare(text[a], text[b]);
            return c != 0 ? c < 0 : byBytes(order[a], order[b]);
        });
    } else {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(order.size());
        for (std::uint32_t i : order)
            keys.push_back(collator_.sortKey(decoded(names[i])));
        std::sort(at.begin(), at.end(), [&](std::uint32_t a, std::uint32_t b) {
            int c = keys[a].compare(keys[b]);
            return c != 0 ? c < 0 : byBytes(order[a], order[b]);
        });
    }
    for (std::uint32_t& k : at)
        k = order[k];
    return at;
}

std::vector<std::uint32_t> TNameOrder::Order(const std::vector<std::string_view>& names) const
{
    std::vector<std::uint32_t> all(names.size());
    std::iota(all.begin(), all.end(), 0u);
    if (names.size() < keysPayFrom && !ranksLearnt_)
        return collatorOrder(names, std::move(all));
    learnRanks();
    if (!charByChar_)
        return collatorOrder(names, std::move(all));

    // Plain names (printable ASCII alone) go by the ranks, the others by the collator.
    const std::uint8_t* rank = ranks_.data();
    std::vector<std::uint32_t> plain, other;
    plain.reserve(names.size());
    for (std::uint32_t i = 0; i < names.size(); ++i) {
        bool isPlain = true;
        for (char c : names[i])
            isPlain = isPlain && rank[static_cast<unsigned char>(c)] != 0;
        (isPlain ? plain : other).push_back(i);
    }
    // Where most names are not plain, the collator's keys cost less than placing each of
    // them among the plain ones.
    std::size_t bytes = 0;
    for (std::uint32_t i : plain)
        bytes += names[i].size();
    if (other.size() * 8 > names.size() || bytes > UINT32_MAX)
        return collatorOrder(names, std::move(all));
    all.clear();
    all.shrink_to_fit();

    std::vector<std::uint8_t> ranked;
    ranked.resize(bytes);
    std::vector<RankedName> keyed(plain.size());
    std::size_t at = 0;
    for (std::size_t k = 0; k < plain.size(); ++k) {
        const std::string_view n = names[plain[k]];
        std::uint64_t head = 0;
        for (std::size_t c = 0; c < n.size(); ++c) {
            const std::uint8_t r = rank[static_cast<unsigned char>(n[c])];
            ranked[at + c] = r;
            if (c < 8)
                head |= std::uint64_t(r) << (56 - 8 * c);
        }
        keyed[k] = {head, std::uint32_t(at), plain[k]};
        at += n.size();
    }
    const RankedOrder before{names, ranked.data()};
    sortRanked(keyed, before);
    for (std::size_t k = 0; k < keyed.size(); ++k)
        plain[k] = keyed[k].index;
    if (other.empty())
        return plain;

    // Each other name, in its order, goes where the collator places it among the plain
    // ones, searched from where the one before it went.
    other = collatorOrder(names, std::move(other));
    std::vector<std::uint32_t> order;
    order.reserve(names.size());
    auto from = plain.begin();
    for (std::uint32_t o : other) {
        const auto to = std::partition_point(
            from, plain.end(), [&](std::uint32_t p) { return Compare(names[p], names[o]) < 0; });
        order.insert(order.end(), from, to);
        order.push_back(o);
        from = to;
    }
    order.insert(order.end(), from, plain.end());
    return order;
}

void TNameOrder::Sort(std::vector<std::string>& names) const
{
    std::vector<std::string_view> views(names.begin(), names.end());
    const std::vector<std::uint32_t> order = Order(views);
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (std::uint32_t i : order)
        sorted.push_back(std::move(names[i]));
    names.swap(sorted);
}

const TNameOrder& UserNameOrder()
{
    thread_local const TNameOrder order;
    return order;
}

void SortNames(std::vector<std::string>& names)
{
    UserNameOrder().Sort(names);
}
