#include "ui/qt/QtFactory.h"

#include <algorithm>

#include <QMenuBar>
#include <QWidget>

#include "ui/ComCtrls.h"
#include "ui/ExtCtrls.h"
#include "ui/FileCtrl.h"
#include "ui/Forms.h"
#include "ui/ListView.h"
#include "ui/Mask.h"
#include "ui/Menus.h"
#include "ui/StdCtrls.h"
#include "ui/UpDown.h"
#include "ui/qt/QtFormPeer.h"
#include "ui/qt/QtMenuPeer.h"
#include "ui/qt/QtPeerKinds.h"

namespace {

using Maker = std::unique_ptr<QtPeer> (*)(TControl&, QWidget*);

// The peer of a control of kind K, or none when the control is of another kind.
template <class K, std::unique_ptr<QtPeer> (*make)(K&, QWidget*)>
std::unique_ptr<QtPeer> as(TControl& control, QWidget* parent)
{
    auto* k = dynamic_cast<K*>(&control);
    return k ? make(*k, parent) : nullptr;
}

// Most derived kinds first: a bit button is a button, a masked field an edit.
constexpr Maker makers[] = {
    as<TLabel, makeLabelPeer>,
    as<TCustomEdit, makeEditPeer>,
    as<TButton, makeButtonPeer>,
    as<TCheckBox, makeCheckBoxPeer>,
    as<TRadioGroup, makeRadioGroupPeer>,
    as<TPanel, makePanelPeer>,
    as<TShape, makeShapePeer>,
    as<TBevel, makeBevelPeer>,
    as<TImage, makeImagePeer>,
    as<TUpDown, makeUpDownPeer>,
    as<TPageControl, makePageControlPeer>,
    as<THeaderControl, makeHeaderPeer>,
    as<TToolBar, makeToolBarPeer>,
    as<TToolButton, makeToolButtonPeer>,
    as<TStatusBar, makeStatusBarPeer>,
    as<TDriveComboBox, makeDrivePeer>,
    as<TFilterComboBox, makeFilterPeer>,
    as<TDirectoryListBox, makeFolderListPeer>,
    as<TFileListBox, makeFileListPeer>,
    as<TListView, makeListViewPeer>,
};

void createComponentPeers(TForm& form, QtFormPeer& formPeer)
{
    for (TComponent* component : form.Components()) {
        // Pop-up menus are built when they open; image lists are read by the controls that
        // show their pictures.
        if (auto* menu = dynamic_cast<TMainMenu*>(component)) {
            auto* bar = new QMenuBar(formPeer.window());
            bar->hide();
            formPeer.adopt(*menu, std::make_unique<QtMainMenuPeer>(*menu, bar));
        }
    }
}

} // namespace

std::unique_ptr<QtPeer> createControlPeer(TControl& c, QWidget* parent)
{
    for (Maker make : makers)
        if (auto peer = make(c, parent))
            return peer;
    // Tab sheets and other containers: a plain widget their children stand in.
    return makePlainPeer(c, parent);
}

namespace {

// The page a control lies on when its page control shows another page.
const TTabSheet* hiddenPageOf(const TControl& c)
{
    for (const TControl* p = c.Parent(); p; p = p->Parent())
        if (auto* page = dynamic_cast<const TTabSheet*>(p))
            if (page->PageControl() && page->PageControl()->ActivePage() != page)
                return page;
    return nullptr;
}

// One peer per control, in z-order, each widget under its parent control's.
std::vector<QtPeer*> makePeers(QtFormPeer& formPeer, const std::vector<TControl*>& controls)
{
    std::vector<QtPeer*> made;
    for (TControl* c : controls) {
        QtPeer* parent = QtPeer::of(c->Parent());
        auto peer = createControlPeer(*c, parent ? parent->childArea() : formPeer.childArea());
        made.push_back(peer.get());
        formPeer.adopt(*c, std::move(peer));
    }
    return made;
}

} // namespace

std::unique_ptr<QtFormPeer> createFormPeers(TForm& form)
{
    auto formPeer = std::make_unique<QtFormPeer>(form);
    form.SetPeer(formPeer.get());
    std::vector<TControl*> now;
    std::vector<std::pair<const TControl*, std::vector<TControl*>>> later;
    for (TControl* c : form.AllControls()) {
        const TTabSheet* page = hiddenPageOf(*c);
        if (!page) {
            now.push_back(c);
            continue;
        }
        auto it = std::find_if(later.begin(), later.end(),
                               [page](const auto& waiting) { return waiting.first == page; });
        if (it == later.end())
            it = later.insert(later.end(), {page, {}});
        it->second.push_back(c);
    }
    for (auto& [page, controls] : later)
        formPeer->waitWithPage(*page, std::move(controls));
    const std::vector<QtPeer*> made = makePeers(*formPeer, now);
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
    for (QtPeer* p : made)
        p->showFocusable();
    return formPeer;
}

void createPagePeers(QtFormPeer& formPeer, const std::vector<TControl*>& controls)
{
    const std::vector<QtPeer*> made = makePeers(formPeer, controls);
    for (QtPeer* p : made)
        p->changed(Aspect::All, -1);
    for (QtPeer* p : made) {
        p->widget()->setFocusPolicy(Qt::NoFocus);
        for (QWidget* w : p->widget()->findChildren<QWidget*>())
            w->setFocusPolicy(Qt::NoFocus);
    }
    for (QtPeer* p : made)
        p->showFocusable();
}
