#pragma once
// The order of names in the lists: alphabetical as the user's locale orders words, without
// regard to case. Names that order as equal (case, or bytes that are not UTF-8, aside) fall
// back to their bytes, so the order is total: the same names give the same order however the
// folder returns them.

#include <QCollator>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QLocale;

class TNameOrder {
public:
    // The user's collation locale (LC_ALL, LC_COLLATE, LANG). A C or POSIX locale orders no
    // words, only code points: it takes the Unicode default order, which untailored English
    // uses, so an accented letter still stands beside its base letter.
    TNameOrder();
    explicit TNameOrder(const QLocale& locale);

    // Below 0 when a comes first, 0 only for the same bytes.
    int Compare(std::string_view a, std::string_view b) const;
    // The indices of names in their order: names[Order(names)[0]] comes first.
    std::vector<std::uint32_t> Order(const std::vector<std::string_view>& names) const;
    void Sort(std::vector<std::string>& names) const;

private:
    QCollator collator_;
};

// The user's order, made once per thread (a collator is not shared between threads).
const TNameOrder& UserNameOrder();

// Sorts names in the user's order: what the file and folder lists do after every reading.
void SortNames(std::vector<std::string>& names);
