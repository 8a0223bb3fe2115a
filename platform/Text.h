#pragma once
// Text services: case conversion (more to come: conversions, splits, masks).

#include <string>

// Upper and lower case of UTF-8 text, aware of non-ASCII letters. Bytes that are not valid
// UTF-8 are kept as they are.
std::string AnsiUpperCase(const std::string& s);
std::string AnsiLowerCase(const std::string& s);
