#pragma once
// How the services treat the names they are given. The window classes were written for a
// file system that takes "notes." and "notes " for "notes", and their renames build names
// with a trailing dot whenever an extension is empty: here a new name stands on disk without
// its trailing run of dots and blanks.

#include <string_view>

// Whether a name ends in a dot or a blank: such a new name stands on disk without them.
inline bool EndsInDotOrBlank(std::string_view name)
{
    return !name.empty() && (name.back() == '.' || name.back() == ' ');
}
// The name without its trailing run of dots and blanks, as a part of it.
std::string_view WithoutTrailingDotsAndSpaces(std::string_view name);

// A name of one entry in the current folder: not empty, not "." or "..", no "/" and no NUL.
bool IsBareEntryName(std::string_view name);
