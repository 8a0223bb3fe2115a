/*
 * Declares one maker function for each kind of control, so the code that builds the widgets needs
 * no peer class by name. A maker takes the control by reference and hands the new peer to the
 * caller, who owns it through the returned pointer.
 */
#pragma once
// One peer per kind of control. Each makes its widget under parent; the factory picks the
// maker by the control's dynamic type.

#include <memory>

// Names alone are enough here, as the makers pass references and pointers. Code that destroys a
// returned peer needs the full definition of QtPeer, because unique_ptr deletes through it.
class QWidget;
class QtPeer;
class TBevel;
class TButton;
class TCheckBox;
class TControl;
class TCustomEdit;
class TImage;
class TLabel;
class TListView;
class TPanel;
class TRadioGroup;
class TShape;
class TUpDown;

std::unique_ptr<QtPeer> makeLabelPeer(TLabel& label, QWidget* parent);
std::unique_ptr<QtPeer> makeEditPeer(TCustomEdit& edit, QWidget* parent);
std::unique_ptr<QtPeer> makeButtonPeer(TButton& button, QWidget* parent);
std::unique_ptr<QtPeer> makeCheckBoxPeer(TCheckBox& box, QWidget* parent);
// The peer keeps a reference to the group and reads its items and selection through it at each
// update, so the group must outlive the peer.
std::unique_ptr<QtPeer> makeRadioGroupPeer(TRadioGroup& group, QWidget* parent);
std::unique_ptr<QtPeer> makePanelPeer(TPanel& panel, QWidget* parent);
std::unique_ptr<QtPeer> makeShapePeer(TShape& shape, QWidget* parent);
std::unique_ptr<QtPeer> makeBevelPeer(TBevel& bevel, QWidget* parent);
std::unique_ptr<QtPeer> makeImagePeer(TImage& image, QWidget* parent);
std::unique_ptr<QtPeer> makeUpDownPeer(TUpDown& upDown, QWidget* parent);
std::unique_ptr<QtPeer> makeListViewPeer(TListView& list, QWidget* parent);
// Any other control: a plain widget that shows its geometry, look and children.
std::unique_ptr<QtPeer> makePlainPeer(TControl& control, QWidget* parent);

class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TFilterComboBox;
class THeaderControl;
class TPageControl;
class TStatusBar;
class TToolBar;
class TToolButton;

std::unique_ptr<QtPeer> makePageControlPeer(TPageControl& pages, QWidget* parent);
std::unique_ptr<QtPeer> makeHeaderPeer(THeaderControl& header, QWidget* parent);
std::unique_ptr<QtPeer> makeToolBarPeer(TToolBar& bar, QWidget* parent);
std::unique_ptr<QtPeer> makeToolButtonPeer(TToolButton& button, QWidget* parent);
std::unique_ptr<QtPeer> makeStatusBarPeer(TStatusBar& bar, QWidget* parent);
std::unique_ptr<QtPeer> makeDrivePeer(TDriveComboBox& box, QWidget* parent);
std::unique_ptr<QtPeer> makeFilterPeer(TFilterComboBox& box, QWidget* parent);
std::unique_ptr<QtPeer> makeFolderListPeer(TDirectoryListBox& list, QWidget* parent);
std::unique_ptr<QtPeer> makeFileListPeer(TFileListBox& list, QWidget* parent);
