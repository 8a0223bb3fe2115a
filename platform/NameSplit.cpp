#include "platform/NameSplit.h"

#include "platform/Utf8.h"

namespace {

constexpr std::size_t MaxPath = 260; // bytes of a name looked at
constexpr std::size_t MaxPart = 255;

std::string cut(const std::string& s, std::size_t start, std::size_t maxBytes)
{
    return s.substr(start, utf8::prefixLength(s, start, maxBytes));
}

// Splits the name after the last "/" of text; the extension starts with its dot.
TNameSplit splitAtLastDot(const std::string& text)
{
    std::size_t slash = text.rfind('/');
    std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = text.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return TNameSplit{cut(text, nameStart, MaxPart), "", false};
    std::string stem = cut(text.substr(0, dot), nameStart, MaxPart);
    return TNameSplit{stem, cut(text, dot, MaxPart), true};
}

} // namespace

TNameSplit SplitFileName(const std::string& path)
{
    // Folders here can be far deeper than 260 bytes: the limit applies to the name, so a long
    // folder path never cuts the name of the file in it.
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    TNameSplit split = splitAtLastDot(cut(path, nameStart, MaxPath));
    if (split.HasDot)
        split.Ext.erase(0, 1);
    return split;
}

TNameSplit SplitGroupName(const std::string& name)
{
    return splitAtLastDot(name);
}
