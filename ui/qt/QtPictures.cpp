/*
 * Serves icons from the program's resources by drive kind and folder state. A picture is loaded by
 * the first call that needs it, into a function-local static, so the returned references stay
 * valid until the program's statics are destroyed.
 */
#include "ui/qt/QtPictures.h"

#include <string>

#include "ui/qt/QtLook.h"

namespace qpictures {

namespace {

QIcon load(const char* name)
{
    return qlook::picture(std::string(":/images/") + name + ".png");
}

} // namespace

const QIcon& drive(TDriveKind kind)
{
    // Each decoded when a drive of its kind is first shown.
    switch (kind) {
    case TDriveKind::dkRemovable: {
        static const QIcon removable = load("drive-removable");
        return removable;
    }
    case TDriveKind::dkNetwork: {
        static const QIcon network = load("drive-network");
        return network;
    }
    case TDriveKind::dkOptical: {
        static const QIcon optical = load("drive-optical");
        return optical;
    }
    // dkRam shares the fixed drive's picture. With no default label, a compiler can warn when a
    // new kind has no case.
    case TDriveKind::dkFixed:
    case TDriveKind::dkRam:
        break;
    }
    static const QIcon fixed = load("drive-fixed");
    return fixed;
}

const QIcon& folder(bool open)
{
    if (open) {
        static const QIcon opened = load("folder-open");
        return opened;
    }
    static const QIcon closed = load("folder-closed");
    return closed;
}

void withoutIconTheme()
{
    QIcon::setThemeSearchPaths({});
    QIcon::setFallbackSearchPaths({});
}

} // namespace qpictures
