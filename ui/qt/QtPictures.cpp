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
    static const QIcon fixed = load("drive-fixed");
    static const QIcon removable = load("drive-removable");
    static const QIcon network = load("drive-network");
    static const QIcon optical = load("drive-optical");
    switch (kind) {
    case TDriveKind::dkRemovable:
        return removable;
    case TDriveKind::dkNetwork:
        return network;
    case TDriveKind::dkOptical:
        return optical;
    case TDriveKind::dkFixed:
    case TDriveKind::dkRam:
        break;
    }
    return fixed;
}

const QIcon& folder(bool open)
{
    static const QIcon opened = load("folder-open");
    static const QIcon closed = load("folder-closed");
    return open ? opened : closed;
}

void withoutIconTheme()
{
    QIcon::setThemeSearchPaths({});
    QIcon::setFallbackSearchPaths({});
}

} // namespace qpictures
