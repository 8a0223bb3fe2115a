#pragma once
// How a service finds the entry a name stands for. The window classes were written for a
// file system that takes "notes." and "notes " for "notes", and their renames build names
// with a trailing dot whenever an extension is empty.

#include <string>

// The name as given where an entry of that name exists, else without its trailing run of
// dots and spaces (in its last path component only).
std::string ExistingEntryName(const std::string& name);

// A name to be created never keeps a trailing run of dots and spaces.
std::string NewEntryName(const std::string& name);

// A name of one entry in the current folder: not empty, not "." or "..", no "/" and no NUL.
bool IsBareEntryName(const std::string& name);
