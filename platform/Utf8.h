#pragma once
// Walking UTF-8 text that may not be valid: names are the bytes on disk.

#include <cstddef>
#include <string>

// The length of the well-formed UTF-8 sequence that starts at s[i], or 0 when the byte there
// does not start one (a stray or cut sequence, an overlong form, a surrogate).
std::size_t Utf8SequenceLength(const std::string& s, std::size_t i);

// The length of the longest prefix of s.substr(start) that holds at most maxBytes bytes and
// does not end inside a well-formed character. Bytes that are not UTF-8 count one by one.
std::size_t Utf8PrefixLength(const std::string& s, std::size_t start, std::size_t maxBytes);
