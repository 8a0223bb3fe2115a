/*
 * Matches names against wildcard patterns without regard to case. A mask is split at ";", each
 * pattern is folded and turned into tokens once by TWildcard, and each name is folded the same way
 * before it is walked through them. The walk keeps the set of all token positions reached so far,
 * as bits of one word for up to 63 tokens and as an array of flags beyond that. Both walks apply
 * the same token rules, so a change to one has to be made in the other.
 */
#include "platform/Mask.h"

#include <algorithm>
#include <bit>

#include "platform/Text.h"
#include "platform/Utf8.h"

namespace {

// A name or pattern as case-folded characters, into out. A byte that is not UTF-8 stands for
// itself, as a value no character has.
void foldInto(const std::string& s, std::u32string& out)
{
    out.clear();
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = utf8::sequenceLength(s, i);
        if (length == 0) {
            // The highest character is 0x10FFFF, so byte 0xFF becomes 0x1100FF and equals nothing
            // but the same stray byte.
            out += char32_t(0x110000 + static_cast<unsigned char>(s[i]));
            ++i;
            continue;
        }
        out += FoldCase(utf8::decode(s, i, length));
        i += length;
    }
}

std::u32string foldedCharacters(const std::string& s)
{
    std::u32string out;
    foldInto(s, out);
    return out;
}

} // namespace

std::vector<std::string> MaskPatterns(const std::string& mask)
{
    std::vector<std::string> patterns;
    std::size_t start = 0;
    // An empty piece has end == start and is skipped: "a;;b" gives "a" and "b". The last piece
    // sets start to size + 1, which ends the loop.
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

TWildcard::TWildcard(const std::string& pattern) : matchesAll_(pattern == "*" || pattern == "*.*")
{
    const std::u32string p = foldedCharacters(pattern);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char32_t next = i + 1 < p.size() ? p[i + 1] : 0;
        switch (p[i]) {
        case U'*':
            // Only a star directly before a dot is bound to the last dot: "*.txt" begins with
            // StarToLastDot, while in "**.txt" the first star is a plain one.
            tokens_.push_back({next == U'.' ? Kind::StarToLastDot : Kind::Star, 0});
            break;
        case U'?':
            tokens_.push_back({Kind::OneOrNone, 0});
            break;
        case U'.':
            // "a.*" becomes Char, DotOrEnd, Star, whereas the dot of "a.b" is an ordinary Char
            // that needs a dot in the name.
            if (next == U'*' || next == U'?' || next == 0) {
                tokens_.push_back({Kind::DotOrEnd, 0});
                break;
            }
            [[fallthrough]];
        default:
            tokens_.push_back({Kind::Char, p[i]});
            break;
        }
    }
    // Bit k stands for token k. The limit of 64 keeps the shift within the word; longer patterns
    // go to matchesLong, which does not read these masks.
    for (std::size_t k = 0; k < tokens_.size() && k < 64; ++k) {
        const std::uint64_t bit = std::uint64_t(1) << k;
        switch (tokens_[k].kind) {
        case Kind::Char:
            chars_ |= bit;
            break;
        case Kind::Star:
            plainStars_ |= bit;
            break;
        case Kind::StarToLastDot:
            starsToLastDot_ |= bit;
            break;
        case Kind::OneOrNone:
            questionMarks_ |= bit;
            break;
        case Kind::DotOrEnd:
            dotsOrEnd_ |= bit;
            break;
        }
    }
    stars_ = plainStars_ | starsToLastDot_;
}

// The positions in the pattern that the name read so far can have reached, all at once, so
// no run of stars makes it slow. Moves that take no character: a star that stands for
// nothing; at a dot or the end of the name a "?" that stands for nothing; at the end a dot
// that stands for it.
bool TWildcard::matches(const std::u32string& name) const
{
    // Position tokens_.size() means the whole pattern is used up and needs a bit of its own, so 63
    // tokens are the most that fit: the final position is then bit 63.
    if (tokens_.size() >= 64)
        return matchesLong(name);
    const std::size_t lastDot = name.rfind(U'.');
    auto withoutCharacter = [&](std::uint64_t reached, std::size_t i) {
        const bool atEnd = i == name.size(), atDot = !atEnd && name[i] == U'.';
        const std::uint64_t skips =
            stars_ | (atEnd || atDot ? questionMarks_ : 0) | (atEnd ? dotsOrEnd_ : 0);
        // These moves go forward only: follow them until nothing new is reached.
        for (std::uint64_t added = ((reached & skips) << 1) & ~reached; added;
             added = ((added & skips) << 1) & ~reached)
            reached |= added;
        return reached;
    };
    // Only position 0 is reached at first, but leading tokens may stand for nothing: "*a" starts
    // with the bits 11.
    std::uint64_t reached = withoutCharacter(1, 0);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char32_t c = name[i];
        // A star that takes a character stays at its position; withoutCharacter handles moving
        // past it.
        std::uint64_t stay = reached & plainStars_;
        // In "a.txt.bak" the star of "*.txt" can take everything up to the second dot but not that
        // dot, so the name fails at "b", where the pattern wants "t".
        if (c != U'.' || i != lastDot)
            stay |= reached & starsToLastDot_;
        // On a dot only DotOrEnd moves on, on other characters only "?"; Char tokens are added
        // below.
        std::uint64_t advance = reached & (c == U'.' ? dotsOrEnd_ : questionMarks_);
        // chars & (chars - 1) clears the lowest set bit, so the loop visits just the Char tokens
        // that have been reached.
        for (std::uint64_t chars = reached & chars_; chars; chars &= chars - 1) {
            const int p = std::countr_zero(chars);
            if (tokens_[std::size_t(p)].c == c)
                advance |= std::uint64_t(1) << p;
        }
        // Each token that took the character passes its bit to the next position.
        reached = stay | (advance << 1);
        // With no position left, the rest of the name cannot bring one back.
        if (!reached)
            return false;
        reached = withoutCharacter(reached, i + 1);
    }
    return (reached >> tokens_.size()) & 1;
}

// The same walk for patterns of 64 characters or more, one flag per position.
bool TWildcard::matchesLong(const std::u32string& name) const
{
    const std::size_t m = tokens_.size();
    std::vector<unsigned char> reached(m + 1, 0), following(m + 1, 0);
    const std::size_t lastDot = name.rfind(U'.');
    auto withoutCharacter = [&](std::size_t i) {
        const bool atEnd = i == name.size(), atDot = !atEnd && name[i] == U'.';
        // Going upward lets one pass follow a whole run of skipped tokens, since a flag set at p +
        // 1 is seen in the next step.
        for (std::size_t p = 0; p < m; ++p) {
            if (!reached[p])
                continue;
            switch (tokens_[p].kind) {
            case Kind::Star:
            case Kind::StarToLastDot:
                reached[p + 1] = 1;
                break;
            case Kind::OneOrNone:
                reached[p + 1] |= atEnd || atDot;
                break;
            case Kind::DotOrEnd:
                reached[p + 1] |= atEnd;
                break;
            case Kind::Char:
                break;
            }
        }
    };
    reached[0] = 1;
    withoutCharacter(0);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char32_t c = name[i];
        std::fill(following.begin(), following.end(), 0);
        bool any = false;
        for (std::size_t p = 0; p < m; ++p) {
            if (!reached[p])
                continue;
            const Token& t = tokens_[p];
            // m + 1 lies past the final position m and means that this token cannot take the
            // character.
            std::size_t to = m + 1;
            switch (t.kind) {
            case Kind::Char:
                to = t.c == c ? p + 1 : to;
                break;
            case Kind::Star:
                to = p;
                break;
            case Kind::StarToLastDot:
                to = c != U'.' || i != lastDot ? p : to;
                break;
            case Kind::OneOrNone:
                to = c != U'.' ? p + 1 : to;
                break;
            case Kind::DotOrEnd:
                to = c == U'.' ? p + 1 : to;
                break;
            }
            if (to <= m) {
                following[to] = 1;
                any = true;
            }
        }
        if (!any)
            return false;
        // The swap reuses both arrays; the old flags are cleared at the start of the next round.
        reached.swap(following);
        withoutCharacter(i + 1);
    }
    return reached[m] != 0;
}

bool TWildcard::Matches(const std::string& name) const
{
    if (matchesAll_)
        return true;
    // Without this an empty pattern would match an empty name, as its start is already its final
    // position.
    if (tokens_.empty())
        return false;
    // One buffer per thread, so matching a folder of names allocates nothing per name.
    thread_local std::u32string folded;
    foldInto(name, folded);
    return matches(folded);
}

// Prepares the pattern anew on each call; for many names against one pattern, keep a TWildcard
// instead.
bool MatchesPattern(const std::string& name, const std::string& pattern)
{
    return TWildcard(pattern).Matches(name);
}

// Stops at the first pattern that matches, so a name counts once here however many patterns take
// it.
bool MatchesMask(const std::string& name, const std::string& mask)
{
    for (const std::string& pattern : MaskPatterns(mask))
        if (MatchesPattern(name, pattern))
            return true;
    return false;
}
