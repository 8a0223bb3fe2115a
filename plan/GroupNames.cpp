/*
 * Builds an entry's new name from its old stem and extension, the settings' prefix and suffixes,
 * and a zero-padded number. The number's text lies in a buffer that the next call of Of
 * overwrites. GroupName copies the parts it picks into a TNameStore, so the finished name outlasts
 * that buffer.
 */
#include "plan/GroupNames.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/NameSplit.h"
#include "platform/ShortCopy.h"
#include "platform/Utf8.h"

std::string_view TNameStore::Add(std::initializer_list<std::string_view> parts)
{
    std::size_t size = 0;
    for (const std::string_view part : parts)
        size += part.size();
    // The extra byte is for the closing NUL. A new block gives up the rest of the last one and
    // moves no earlier name, so views already handed out stay valid.
    if (blocks_.empty() || left_ < size + 1) {
        const std::size_t block = std::max(size + 1, blockSize);
        blocks_.emplace_back(new char[block]);
        next_ = blocks_.back().get();
        left_ = block;
    }
    char* const start = next_;
    for (const std::string_view part : parts)
        next_ = CopyShort(next_, part.data(), part.size());
    *next_++ = '\0';
    left_ -= size + 1;
    return std::string_view(start, size);
}

std::string_view TSequenceNumber::Of(int n)
{
    char digits[16];
    // Negated as unsigned, since the lowest int has no positive counterpart.
    const unsigned magnitude = n < 0 ? 0u - unsigned(n) : unsigned(n);
    const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const int count = int(end - digits);
    char* out = text_;
    if (n < 0)
        *out++ = '-';
    // The sign counts towards the width: -7 at width 4 gets two zeros, giving -007. A number too
    // long for the width stays whole.
    const int pad = width_ - count - (n < 0 ? 1 : 0);
    if (pad > 0 && pad <= 8) {
        // Eight zeros at once, the digits written over those past the width: every number of
        // a run is padded, and a call to fill a few bytes costs more than they do.
        std::memcpy(out, "00000000", 8);
        out += pad;
    } else {
        for (int k = 0; k < pad; ++k)
            *out++ = '0';
    }
    out = std::copy(static_cast<const char*>(digits), end, out);
    return std::string_view(text_, std::size_t(out - text_));
}

std::string NewGroupExtension(const std::string& typed)
{
    constexpr std::size_t maxPart = 255;
    // The dot counts towards the limit too.
    const std::string ext = "." + typed;
    return ext.substr(0, utf8::prefixLength(ext, 0, maxPart));
}

std::string_view GroupName(const TGroupSettings& settings, const std::string& newExt,
                           std::string_view entry, std::string_view number, TNameStore& store)
{
    const TNameParts split = SplitGroupNameParts(entry);
    const std::string_view ext = settings.ChangeExt ? std::string_view(newExt) : split.Ext;
    // The number is left out here, whatever the caller passed.
    if (!settings.ChangeName)
        return store.Add({split.Stem, ext});
    if (!settings.KeepName)
        return store.Add({settings.Prefix, number, settings.NumberSuffix, ext});
    return store.Add(
        {settings.Prefix, split.Stem, settings.Suffix, number, settings.NumberSuffix, ext});
}
