#include "platform/Collation.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <numeric>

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
// about 4,000 names, twice as fast at 100,000).
constexpr std::size_t keysPayFrom = 4096;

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

std::vector<std::uint32_t> TNameOrder::Order(const std::vector<std::string_view>& names) const
{
    std::vector<std::uint32_t> order(names.size());
    std::iota(order.begin(), order.end(), 0u);
    auto byBytes = [&](std::uint32_t a, std::uint32_t b) { return names[a] < names[b]; };
    if (names.size() < keysPayFrom) {
        std::vector<QString> text;
        text.reserve(names.size());
        for (std::string_view n : names)
            text.push_back(decoded(n));
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            int c = collator_.compare(text[a], text[b]);
            return c != 0 ? c < 0 : byBytes(a, b);
        });
        return order;
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.size());
    for (std::string_view n : names)
        keys.push_back(collator_.sortKey(decoded(n)));
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        int c = keys[a].compare(keys[b]);
        return c != 0 ? c < 0 : byBytes(a, b);
    });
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
