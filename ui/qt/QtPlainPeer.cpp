/*
 * Builds the base QtPeer over a bare QWidget, with no behaviour added.
 */
#include <QWidget>

#include "ui/qt/QtPeer.h"
#include "ui/qt/QtPeerKinds.h"

std::unique_ptr<QtPeer> makePlainPeer(TControl& control, QWidget* parent)
{
    return std::make_unique<QtPeer>(control, new QWidget(parent));
}
