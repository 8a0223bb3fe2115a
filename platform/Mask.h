#pragma once
// Wildcard masks of the file list: patterns separated by ";", each matched as the file
// system's wildcard search matches a name.

#include <cstdint>
#include <string>
#include <vector>

// The mask's patterns in order, empty ones dropped. The list searches pattern by pattern, so
// a name that two patterns match is listed twice.
std::vector<std::string> MaskPatterns(const std::string& mask);

// Whether any pattern of mask matches name; an empty mask matches nothing.
bool MatchesMask(const std::string& name, const std::string& mask);

// Without regard to case, as the file system's wildcard search matches a name:
// - "*" stands for any run of characters; before a dot it runs only up to the name's last dot,
//   so "*." takes the names without an extension and "*.txt" does not take "a.txt.bak";
// - "?" stands for one character other than a dot; where the name has a dot or has ended, a
//   run of "?" stands for nothing, so "a??" takes "a" and "??.txt" takes "a.txt";
// - a dot before "*" or "?", or at the end of the pattern, also stands for the end of a name
//   without one there, so "a.*" takes "a"; "*", "*.*" and "*.*.*" take every name.
bool MatchesPattern(const std::string& name, const std::string& pattern);

// One pattern made ready for matching many names: it is folded and read once.
class TWildcard {
public:
    explicit TWildcard(const std::string& pattern);
    bool Matches(const std::string& name) const;
    // "*" and "*.*": every name, without looking at it.
    bool MatchesAll() const { return matchesAll_; }

private:
    enum class Kind : unsigned char { Char, Star, StarToLastDot, OneOrNone, DotOrEnd };
    struct Token {
        Kind kind;
        char32_t c; // the folded character of Kind::Char
    };
    bool matches(const std::u32string& name) const;
    bool matchesLong(const std::u32string& name) const;

    bool matchesAll_ = false;
    std::vector<Token> tokens_;
    // The positions of each kind of token, one bit each, for patterns of up to 63 tokens.
    std::uint64_t chars_ = 0, plainStars_ = 0, starsToLastDot_ = 0, stars_ = 0;
    std::uint64_t questionMarks_ = 0, dotsOrEnd_ = 0;
};
