#include "platform/NameResolve.h"

#include <sys/stat.h>

namespace {

std::string withoutTrailingDotsAndSpaces(const std::string& name)
{
    std::size_t end = name.size();
    while (end > 0 && (name[end - 1] == '.' || name[end - 1] == ' '))
        --end;
    return name.substr(0, end);
}

bool entryExists(const std::string& name)
{
    struct stat st;
    return lstat(name.c_str(), &st) == 0;
}

} // namespace

std::string ExistingEntryName(const std::string& name)
{
    if (name.empty() || entryExists(name))
        return name;
    return NewEntryName(name);
}

std::string NewEntryName(const std::string& name)
{
    std::string stripped = withoutTrailingDotsAndSpaces(name);
    // A run that makes up a whole path component ("dir/..") is a folder reference, not a
    // trailing run of a name.
    if (!stripped.empty() && stripped.back() == '/' && stripped.size() < name.size())
        return name;
    return stripped;
}

bool IsBareEntryName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}
