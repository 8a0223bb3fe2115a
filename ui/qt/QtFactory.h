#pragma once
// Builds the peers of a form: its window, one peer per control in z-order (each widget under
// the widget of its parent control), and the peers of its components (menus).

#include <memory>

class QWidget;
class QtFormPeer;
class QtPeer;
class TControl;
class TForm;

std::unique_ptr<QtFormPeer> createFormPeers(TForm& form);
// The peer of one control, by its dynamic type.
std::unique_ptr<QtPeer> createControlPeer(TControl& control, QWidget* parent);
