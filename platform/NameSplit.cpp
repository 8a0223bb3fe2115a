#include "platform/NameSplit.h"

#include <string.h>

#include "platform/Utf8.h"

namespace {

constexpr std::size_t MaxPath = 260; // bytes of a name looked at
constexpr std::size_t MaxPart = 255;

std::string_view cut(std::string_view s, std::size_t start, std::size_t maxBytes)
{
    return s.substr(start, utf8::prefixLength(s, start, maxBytes));
}

// The last c in text, or npos. A group run splits every name it renames, most of which hold
// no "/" at all: the library's search looks at many bytes a step.
std::size_t lastOf(std::string_view text, char c)
{
    const void* at = text.empty() ? nullptr : memrchr(text.data(), c, text.size());
    return at ? std::size_t(static_cast<const char*>(at) - text.data()) : std::string_view::npos;
}

// Splits the name after the last "/" of text; the extension starts with its dot.
TNameParts splitAtLastDot(std::string_view text)
{
    const std::size_t slash = lastOf(text, '/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = lastOf(text, '.');
    if (dot == std::string_view::npos || dot < nameStart)
        return TNameParts{cut(text, nameStart, MaxPart), {}, false};
    return TNameParts{cut(text.substr(0, dot), nameStart, MaxPart), cut(text, dot, MaxPart), true};
}

TNameSplit copied(const TNameParts& parts)
{
    return TNameSplit{std::string(parts.Stem), std::string(parts.Ext), parts.HasDot};
}

} // namespace

TNameSplit SplitFileName(const std::string& path)
{
    // Folders here can be far deeper than 260 bytes: the limit applies to the name, so a long
    // folder path never cuts the name of the file in it.
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    TNameSplit split = copied(splitAtLastDot(cut(path, nameStart, MaxPath)));
    if (split.HasDot)
        split.Ext.erase(0, 1);
    return split;
}

TNameSplit SplitGroupName(const std::string& name)
{
    return copied(splitAtLastDot(name));
}

TNameParts SplitGroupNameParts(std::string_view name)
{
    return splitAtLastDot(name);
}
