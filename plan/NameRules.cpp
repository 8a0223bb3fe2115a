// The names a move can never give, refused before anything else is looked at.

#include "plan/PlanState.h"
#include "platform/NameResolve.h"

namespace {

constexpr std::size_t maxName = 255;

bool holdsControlCharacter(std::string_view name)
{
    for (const char c : name)
        if (c > 0 && c < 32)
            return true;
    return false;
}

// Names that start with a dot are not listed, so such a name would take the file out of the
// program's sight.
constexpr const char* hidesTheFile = "A name that starts with \".\" hides the file.";

} // namespace

void RefuseBadNames(TPlan::TState& plan)
{
    for (TPlanRow& row : plan.rows) {
        if (!row.BuiltName.empty() && row.BuiltName.front() == '.') {
            Refuse(plan, row, ERROR_INVALID_NAME);
            row.Reason = hidesTheFile;
        } else if (!IsBareEntryName(row.OldName) || holdsControlCharacter(row.BuiltName) ||
                   !IsBareEntryName(row.DiskName)) {
            Refuse(plan, row, ERROR_INVALID_NAME);
        } else if (row.DiskName.size() > maxName) {
            Refuse(plan, row, ERROR_FILENAME_EXCED_RANGE);
        }
    }
}
