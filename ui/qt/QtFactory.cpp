#include "ui/qt/QtFactory.h"

#include <QMenuBar>
#include <QWidget>

#include "ui/ComCtrls.h"
#include "ui/ExtCtrls.h"
#include "ui/FileCtrl.h"
#include "ui/Forms.h"
#include "ui/Mask.h"
#include "ui/Menus.h"
#include "ui/StdCtrls.h"
#include "ui/UpDown.h"
#include "ui/qt/QtFormPeer.h"
#include "ui/qt/QtMenuPeer.h"
#include "ui/qt/QtPeerKinds.h"

namespace {

// Tries the kind K: when control is one, makes its peer.
template <class K>
bool tryKind(TControl& control, QWidget* parent, std::unique_ptr<QtPeer>& out,
             std::unique_ptr<QtPeer> (*make)(K&, QWidget*))
{
    if (out)
        return true;
    if (auto* k = dynamic_cast<K*>(&control))
        out = make(*k, parent);
    return out != nullptr;
}

void createComponentPeers(TForm& form, QtFormPeer& formPeer)
{
    for (TComponent* component : form.Components()) {
        // Pop-up menus are built when they open; image lists are read by the controls that
        // show their pictures.
        if (auto* menu = dynamic_cast<TMainMenu*>(component)) {
            auto* bar = new QMenuBar(formPeer.window());
            bar->hide();
            auto peer = std::make_unique<QtMainMenuPeer>(*menu, bar);
            menu->SetPeer(peer.get());
            formPeer.adoptComponent(*menu, std::move(peer));
        }
    }
}

} // namespace

std::unique_ptr<QtPeer> createControlPeer(TControl& c, QWidget* parent)
{
    std::unique_ptr<QtPeer> p;
    // Most derived kinds first.
    tryKind<TLabel>(c, parent, p, makeLabelPeer) || tryKind<TCustomEdit>(c, parent, p, makeEditPeer) ||
        tryKind<TButton>(c, parent, p, makeButtonPeer) ||
        tryKind<TCheckBox>(c, parent, p, makeCheckBoxPeer) ||
        tryKind<TRadioGroup>(c, parent, p, makeRadioGroupPeer) ||
        tryKind<TPanel>(c, parent, p, makePanelPeer) || tryKind<TShape>(c, parent, p, makeShapePeer) ||
        tryKind<TBevel>(c, parent, p, makeBevelPeer) || tryKind<TImage>(c, parent, p, makeImagePeer) ||
        tryKind<TUpDown>(c, parent, p, makeUpDownPeer) ||
        tryKind<TPageControl>(c, parent, p, makePageControlPeer) ||
        tryKind<THeaderControl>(c, parent, p, makeHeaderPeer) ||
        tryKind<TToolBar>(c, parent, p, makeToolBarPeer) ||
        tryKind<TToolButton>(c, parent, p, makeToolButtonPeer) ||
        tryKind<TStatusBar>(c, parent, p, makeStatusBarPeer) ||
        tryKind<TDriveComboBox>(c, parent, p, makeDrivePeer) ||
        tryKind<TFilterComboBox>(c, parent, p, makeFilterPeer) ||
        tryKind<TDirectoryListBox>(c, parent, p, makeFolderListPeer) ||
        tryKind<TFileListBox>(c, parent, p, makeFileListPeer) ||
        // Tab sheets and other containers: a plain widget their children stand in.
        tryKind<TControl>(c, parent, p, makePlainPeer);
    return p;
}

std::unique_ptr<QtFormPeer> createFormPeers(TForm& form)
{
    auto formPeer = std::make_unique<QtFormPeer>(form);
    form.SetPeer(formPeer.get());
    std::vector<QtPeer*> made;
    for (TControl* c : form.AllControls()) {
        QtPeer* parent = QtPeer::of(c->Parent());
        auto peer = createControlPeer(*c, parent ? parent->childArea() : formPeer->childArea());
        c->SetPeer(peer.get());
        made.push_back(peer.get());
        formPeer->adopt(std::move(peer));
    }
    createComponentPeers(form, *formPeer);
    // Every peer exists before any shows its state: a page control shows its pages, a label
    // names its field.
    formPeer->changed(Aspect::All, -1);
    for (QtPeer* p : made)
        p->changed(Aspect::All, -1);
    // No widget of the window takes the Qt focus by a click or Tab of its own, scroll bars and
    // menu bar included: the form's focus is the only one.
    for (QWidget* w : formPeer->window()->findChildren<QWidget*>())
        w->setFocusPolicy(Qt::NoFocus);
    return formPeer;
}
