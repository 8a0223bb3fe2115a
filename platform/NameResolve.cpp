/*
 * Byte-wise name checks that neither copy nor change the text.
 */
#include "platform/NameResolve.h"

#include <cstring>

std::string_view WithoutTrailingDotsAndSpaces(std::string_view name)
{
    std::size_t end = name.size();
    // "a. ." shrinks to "a", and ".." to an empty view.
    while (end > 0 && EndsInDotOrBlank(name.substr(0, end)))
        --end;
    return name.substr(0, end);
}

bool IsBareEntryName(std::string_view name)
{
    // Testing for empty first keeps an empty view's possibly null data from memchr.
    return !name.empty() && name != "." && name != ".." &&
           std::memchr(name.data(), '/', name.size()) == nullptr &&
           std::memchr(name.data(), 0, name.size()) == nullptr;
}
