#include "platform/Mask.h"

#include <QChar>

#include "platform/Utf8.h"

namespace {

// A name or pattern as case-folded characters, into out. A byte that is not UTF-8 stands for
// itself, as a value no character has.
void foldInto(const std::string& s, std::u32string& out)
{
    out.clear();
    for (std::size_t i = 0; i < s.size();) {
        auto ascii = static_cast<unsigned char>(s[i]);
        if (ascii < 0x80) {
            // Most names are ASCII: their letters fold without a table.
            out += char32_t(ascii >= 'A' && ascii <= 'Z' ? ascii + ('a' - 'A') : ascii);
            ++i;
            continue;
        }
        std::size_t length = Utf8SequenceLength(s, i);
        auto lead = static_cast<unsigned char>(s[i]);
        if (length == 0) {
            out += char32_t(0x110000 + lead);
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += QChar::toCaseFolded(c);
        i += length;
    }
}

std::u32string foldedCharacters(const std::string& s)
{
    std::u32string out;
    foldInto(s, out);
    return out;
}

bool wildcardMatch(const std::u32string& name, const std::u32string& pattern)
{
    std::size_t n = 0, p = 0;
    std::size_t starP = std::u32string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == U'*') {
            starP = p++;
            starN = n;
        } else if (starP != std::u32string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up: what is left may only be stars and question marks that stand for
    // nothing.
    while (p < pattern.size() && (pattern[p] == U'*' || pattern[p] == U'?'))
        ++p;
    return p == pattern.size();
}

bool matchesFolded(const std::u32string& name, const std::u32string& pattern)
{
    if (wildcardMatch(name, pattern))
        return true;
    std::size_t size = pattern.size();
    bool endsInDotStar = size >= 2 && pattern[size - 2] == U'.' && pattern[size - 1] == U'*';
    return endsInDotStar && matchesFolded(name, pattern.substr(0, size - 2));
}

} // namespace

std::vector<std::string> MaskPatterns(const std::string& mask)
{
    std::vector<std::string> patterns;
    std::size_t start = 0;
    while (start <= mask.size()) {
        std::size_t end = mask.find(';', start);
        if (end == std::string::npos)
            end = mask.size();
        if (end > start)
            patterns.push_back(mask.substr(start, end - start));
        start = end + 1;
    }
    return patterns;
}

TWildcard::TWildcard(const std::string& pattern) : pattern_(foldedCharacters(pattern)) {}

bool TWildcard::Matches(const std::string& name) const
{
    if (pattern_.empty())
        return false;
    // One buffer per thread, so matching a folder of names allocates nothing per name.
    thread_local std::u32string folded;
    foldInto(name, folded);
    return matchesFolded(folded, pattern_);
}

bool MatchesPattern(const std::string& name, const std::string& pattern)
{
    return TWildcard(pattern).Matches(name);
}

bool MatchesMask(const std::string& name, const std::string& mask)
{
    for (const std::string& pattern : MaskPatterns(mask))
        if (MatchesPattern(name, pattern))
            return true;
    return false;
}
