#include "platform/NameResolve.h"

namespace {

std::string withoutTrailingDotsAndSpaces(const std::string& name)
{
    std::size_t end = name.size();
    while (end > 0 && (name[end - 1] == '.' || name[end - 1] == ' '))
        --end;
    return name.substr(0, end);
}

} // namespace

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
