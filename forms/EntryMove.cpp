/*
 * Turns the outcome of a rename into a TEntryMove: a new name with a leading dot is refused before
 * MoveEntryAsPlanned is called, and other names go through it.
 */
#include "forms/EntryMove.h"

#include <utility>

#include "platform/Files.h"
#include "platform/Translate.h"

namespace {

// Names that start with a dot are not listed, so such a name would take the file out of the
// program's sight.
const char* const hidesTheFile =
    QT_TRANSLATE_NOOP("TEntryMove", "A name that starts with \".\" hides the file.\r\n");

} // namespace

bool ListedMoveFits(std::string_view source, std::string_view newName)
{
    // The empty test must come first, since front() on an empty view is undefined; ".txt" yields
    // false without asking MoveNamesFit.
    return (newName.empty() || newName.front() != '.') && MoveNamesFit(source, newName);
}

TEntryMove MoveListedFile(const std::string& source, const std::string& newName)
{
    if (!newName.empty() && newName.front() == '.')
        return TEntryMove{false, ERROR_INVALID_NAME, source,
                          l10n::translate("TEntryMove", hidesTheFile), ""};
    TMoveResult result = MoveEntryAsPlanned(source, newName);
    if (result.Moved())
        return TEntryMove{true, 0, std::move(result.NameOnDisk), {}, {}};
    // Stays empty if neither flag is set; a file left at a temporary name takes precedence over
    // one with both names.
    std::string whereabouts;
    if (result.LeftAtTemporary)
        whereabouts = l10n::arg(l10n::translate("TEntryMove", " (the file is now named %1)"),
                                {result.NameOnDisk});
    else if (result.BothNames)
        whereabouts = l10n::translate("TEntryMove", " (the file now has both names)");
    return TEntryMove{false, result.Error, result.NameOnDisk, SystemErrorText(result.Error),
                      whereabouts};
}

TEntryMove VanishedEntry(const std::string& source)
{
    // The entry keeps its old text as NameOnDisk, although the file is gone.
    return TEntryMove{false, ERROR_FILE_NOT_FOUND, source, SystemErrorText(ERROR_FILE_NOT_FOUND),
                      ""};
}
