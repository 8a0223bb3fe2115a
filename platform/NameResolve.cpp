#include "platform/NameResolve.h"

std::string_view WithoutTrailingDotsAndSpaces(std::string_view name)
{
    std::size_t end = name.size();
    while (end > 0 && (name[end - 1] == '.' || name[end - 1] == ' '))
        --end;
    return name.substr(0, end);
}

std::string NewEntryName(const std::string& name)
{
    std::string stripped(WithoutTrailingDotsAndSpaces(name));
    // A run that makes up a whole path component ("dir/..") is a folder reference, not a
    // trailing run of a name.
    if (!stripped.empty() && stripped.back() == '/' && stripped.size() < name.size())
        return name;
    return stripped;
}

bool IsBareEntryName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}
