#pragma once
// Builds the peers of a form: its window, one peer per control in z-order (each widget under
// the widget of its parent control), and the peers of its components (menus).

#include <memory>
#include <vector>

class QWidget;
class QtFormPeer;
class QtPeer;
class TControl;
class TForm;

// The controls of a page the window does not show yet wait with the form peer until it first
// shows: the window shows sooner, and a page that is never opened costs nothing.
std::unique_ptr<QtFormPeer> createFormPeers(TForm& form);
// Makes the peers of a page's controls that waited, as createFormPeers makes the others.
void createPagePeers(QtFormPeer& formPeer, const std::vector<TControl*>& controls);
// The peer of one control, by its dynamic type.
std::unique_ptr<QtPeer> createControlPeer(TControl& control, QWidget* parent);
