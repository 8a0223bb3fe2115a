#pragma once
// Wildcard masks of the file list: patterns separated by ";", each matched as the file
// system's wildcard search matches a name.

#include <string>
#include <vector>

// The mask's patterns in order, empty ones dropped. The list searches pattern by pattern, so
// a name that two patterns match is listed twice.
std::vector<std::string> MaskPatterns(const std::string& mask);

// Whether any pattern of mask matches name; an empty mask matches nothing.
bool MatchesMask(const std::string& name, const std::string& mask);

// Without regard to case: "*" stands for any run of characters, "?" for one character or,
// at the end of the pattern, none; a pattern ending in ".*" also matches the name without
// that part, so "*.*" matches every name, those without a dot too.
bool MatchesPattern(const std::string& name, const std::string& pattern);

// One pattern made ready for matching many names: its folded form is worked out once.
class TWildcard {
public:
    explicit TWildcard(const std::string& pattern);
    bool Matches(const std::string& name) const;

private:
    std::u32string pattern_;
};
