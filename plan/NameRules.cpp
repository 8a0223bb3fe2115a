// The names a move can never give, refused before anything else is looked at.

#include <cstdint>
#include <cstring>

#include "plan/PlanState.h"
#include "platform/NameResolve.h"
#include "platform/Translate.h"

namespace {

constexpr std::size_t maxName = 255;

// A new name holds no control character, no NUL and no "/", in its trailing run as well; the
// name on disk is not empty, "." or "..". One pass, since a large run checks every name.
bool canBeGiven(std::string_view built, std::string_view onDisk)
{
    // Eight bytes a step: a byte below 32 (with its top bit clear), or one equal to "/",
    // leaves a top bit set.
    constexpr std::uint64_t ones = 0x0101010101010101ull, tops = 0x8080808080808080ull;
    const auto badIn = [](std::uint64_t w) {
        const std::uint64_t slash = w ^ (ones * '/');
        return ((((w - ones * 32) & ~w) | ((slash - ones) & ~slash)) & tops) != 0;
    };
    std::size_t i = 0;
    for (; i + 8 <= built.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, built.data() + i, 8);
        if (badIn(w))
            return false;
    }
    if (i < built.size() && built.size() >= 8) {
        // The last bytes as the end of the name's last eight, some of them looked at twice.
        std::uint64_t w;
        std::memcpy(&w, built.data() + built.size() - 8, 8);
        if (badIn(w))
            return false;
    } else {
        for (; i < built.size(); ++i)
            if (static_cast<unsigned char>(built[i]) < 32 || built[i] == '/')
                return false;
    }
    return !onDisk.empty() && onDisk != "." && onDisk != "..";
}

// Names that start with a dot are not listed, so such a name would take the file out of the
// program's sight.
constexpr const char* hidesTheFile =
    QT_TRANSLATE_NOOP("plan", "A name that starts with \".\" hides the file.");

} // namespace

void RefuseBadName(TPlan::TState& plan, TPlanRow& row)
{
    if (!row.BuiltName.empty() && row.BuiltName.front() == '.') {
        Refuse(plan, row, ERROR_INVALID_NAME);
        row.Aside = plan.names.Add({l10n::translate("plan", hidesTheFile)});
    } else if (!IsBareEntryName(row.OldName) || !canBeGiven(row.BuiltName, row.DiskName)) {
        Refuse(plan, row, ERROR_INVALID_NAME);
    } else if (row.DiskName.size() > maxName) {
        Refuse(plan, row, ERROR_FILENAME_EXCED_RANGE);
    }
}
