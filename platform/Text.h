#pragma once
// Text services: case conversion here; number conversions, name splits and wildcard masks
// in the headers below, so one include gives them all.

#include <string>

#include "platform/Convert.h"
#include "platform/Mask.h"
#include "platform/NameSplit.h"

// Upper and lower case of UTF-8 text, aware of non-ASCII letters, one character for one ("ß"
// stays "ß" under upper case). A byte that is not UTF-8 is kept as it is, so text in another
// encoding still gets its ASCII letters converted.
std::string AnsiUpperCase(const std::string& s);
std::string AnsiLowerCase(const std::string& s);

// Text compared without case (masks, the lists' type-ahead) goes through this one fold: each
// character to one character by Unicode's simple case folding; a byte that is not UTF-8 is
// kept as it is.
char32_t FoldCaseBeyondAscii(char32_t c);
inline char32_t FoldCase(char32_t c)
{
    // Most names are ASCII: their letters fold without a table.
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    return FoldCaseBeyondAscii(c);
}
std::string FoldCase(const std::string& s);
