#pragma once
// The order of names in the lists: alphabetical as the user's locale orders words, without
// regard to case. Names that order as equal (case, or bytes that are not UTF-8, aside) fall
// back to their bytes, so the order is total: the same names give the same order however the
// folder returns them.

#include <QCollator>

#include <array>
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

    // Below 0 when a comes first, 0 only for the same bytes. Always the collator itself.
    int Compare(std::string_view a, std::string_view b) const;
    // The indices of names in their order: names[Order(names)[0]] comes first. Long lists of
    // plain names take a shorter way to exactly the order Compare gives (see below).
    std::vector<std::uint32_t> Order(const std::vector<std::string_view>& names) const;
    void Sort(std::vector<std::string>& names) const;

    // Whether this locale orders names made of printable ASCII one character by one: each
    // character has a weight of its own, no two characters read as one, case aside. Then such
    // names are compared by a table of the characters' ranks, without the collator.
    bool OrdersCharByChar() const;

private:
    std::vector<std::uint32_t> collatorOrder(const std::vector<std::string_view>& names,
                                             std::vector<std::uint32_t> order) const;
    void learnRanks() const;

    QCollator collator_;
    // Each byte's rank among the printable ASCII characters as the collator orders them, from
    // 1; 0 for every other byte. Learnt from the collator when a long list first needs it.
    mutable std::array<std::uint8_t, 256> ranks_{};
    mutable bool ranksLearnt_ = false;
    mutable bool charByChar_ = false;
};

// The user's order, made once per thread (a collator is not shared between threads).
const TNameOrder& UserNameOrder();

// Sorts names in the user's order: what the file and folder lists do after every reading.
void SortNames(std::vector<std::string>& names);
