#pragma once
// Splitting a file name into stem and extension at its last dot. A dot or "/" is never found
// inside a UTF-8 character, and no part is cut inside one.

#include <string>
#include <string_view>

struct TNameSplit {
    std::string Stem;
    std::string Ext;
    bool HasDot; // the name has a dot, so Ext is meant even when empty
};

// The split of the Single page, for a full path: the name after the last "/", the extension
// without its dot. Looks at no more than the first 260 bytes of the name; the stem keeps at
// most 255 bytes and the extension at most 255 counted with its dot.
TNameSplit SplitFileName(const std::string& path);

// The split of the group rename, for a bare name: the extension keeps its dot, and stem and
// extension (dot included) keep at most 255 bytes each.
TNameSplit SplitGroupName(const std::string& name);

// SplitGroupName without a copy: the parts are views of the name.
struct TNameParts {
    std::string_view Stem;
    std::string_view Ext;
    bool HasDot;
};
TNameParts SplitGroupNameParts(std::string_view name);
