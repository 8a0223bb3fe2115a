#include "ui/TypeAhead.h"

#include <algorithm>

#include "platform/Text.h"
#include "platform/Utf8.h"

namespace {

// Letters typed within this time of each other make one prefix.
constexpr unsigned long prefixPause = 1000;

bool startsWith(const std::string& text, const std::string& foldedPrefix, std::size_t chars)
{
    std::size_t pos = 0;
    for (std::size_t n = 0; n < chars && pos < text.size(); ++n)
        pos += utf8::charLength(text, pos);
    return FoldCase(text.substr(0, pos)) == foldedPrefix;
}

bool oneLetterRepeated(const std::string& s, std::size_t letter)
{
    if (letter == 0 || s.size() % letter != 0)
        return false;
    for (std::size_t i = letter; i < s.size(); i += letter)
        if (s.compare(i, letter, s, 0, letter) != 0)
            return false;
    return true;
}

} // namespace

int TTypeAhead::Find(const std::function<std::string(int)>& item, int count, int current,
                     const std::string& ch, unsigned long at)
{
    const std::string letter = FoldCase(ch);
    if (!typing_ || at - last_ > prefixPause)
        prefix_.clear();
    typing_ = true;
    last_ = at;
    prefix_ += letter;
    if (count <= 0)
        return -1;
    // The same letter again walks the entries that start with it; a longer prefix may still
    // be the current entry.
    const bool walk = oneLetterRepeated(prefix_, letter.size());
    const std::string& wanted = walk ? letter : prefix_;
    const std::size_t chars = utf8::charCount(wanted);
    const int from = walk ? current + 1 : std::max(current, 0);
    for (int k = 0; k < count; ++k) {
        const int i = ((from + k) % count + count) % count;
        if (startsWith(item(i), wanted, chars))
            return i;
    }
    return -1;
}
