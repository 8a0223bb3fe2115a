#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ui/Application.h"
#include "ui/Forms.h"
#include "ui/Menus.h"

namespace {

// The main window's menus: a bar with "&File" (holding "E&xit"), a greyed "Option" and the
// command "&About"; a pop-up menu with a greyed "&Delete". Every click is logged.
class MenuForm : public TForm {
public:
    MenuForm()
    {
        bar = new TMainMenu(this);
        // The calls for the bar append in this order, so "&File" has index 0, "Option" 1 and
        // "&About" 2; the tree tests rely on these indexes.
        file = item("&File", &bar->Items());
        exit = item("E&xit", file);
        option = item("Option", &bar->Items());
        option->SetEnabled(false);
        about = item("&About", &bar->Items());
        SetMenu(bar);
        popup = new TPopupMenu(this);
        del = item("&Delete", &popup->Items());
        del->SetEnabled(false);
    }
    TMainMenu* bar;
    TMenuItem* file;
    TMenuItem* exit;
    TMenuItem* option;
    TMenuItem* about;
    TPopupMenu* popup;
    TMenuItem* del;
    std::string log;

private:
    TMenuItem* item(const char* caption, TMenuItem* parent)
    {
        auto* i = new TMenuItem(this);
        // The name keeps the '&' of the caption, so the expected logs contain it too, as in
        // "E&xit;".
        i->Name = caption;
        i->SetCaption(caption);
        i->OnClick = [this](TObject* s) { log += s->Name + ";"; };
        parent->Add(i);
        return i;
    }
};

TEST(MenuTree, ItemsStandUnderTheirParentsInOrder)
{
    MenuForm f;
    const TMenuItem& top = f.bar->Items();
    ASSERT_EQ(top.Count(), 3);
    EXPECT_EQ(top.Items(0), f.file);
    EXPECT_EQ(top.Items(2), f.about);
    // An index one past the end gives null, so a caller can probe without checking Count first.
    EXPECT_EQ(top.Items(3), nullptr);
    EXPECT_EQ(f.file->Count(), 1);
    EXPECT_EQ(f.exit->Parent(), f.file);
    EXPECT_EQ(f.about->Parent(), &f.bar->Items());
    EXPECT_EQ(f.exit->GetParentMenu(), f.bar);
    EXPECT_EQ(f.del->GetParentMenu(), f.popup);
    EXPECT_EQ(f.Menu(), f.bar);
    EXPECT_EQ(top.IndexOf(f.option), 1);
}

TEST(MenuTree, AddingAnItemMovesItAndNeverMakesALoop)
{
    MenuForm f;
    // An item has one parent at a time: adding it elsewhere takes it out of "&File", whose count
    // falls to 0.
    f.about->Add(f.exit);
    EXPECT_EQ(f.file->Count(), 0);
    EXPECT_EQ(f.exit->Parent(), f.about);

    f.exit->Add(f.about); // about would stand under its own sub-item
    f.about->Add(f.about);
    EXPECT_EQ(f.about->Parent(), &f.bar->Items());
    EXPECT_EQ(f.exit->Count(), 0);

    // Removing an item detaches it but does not destroy it; the form still owns it, so it can be
    // read afterwards.
    f.about->Remove(f.exit);
    EXPECT_EQ(f.exit->Parent(), nullptr);
    EXPECT_EQ(f.exit->GetParentMenu(), nullptr);
}

using MenuClickTest = AppFixture;

TEST_F(MenuClickTest, OnlyAnEnabledCommandRunsItsHandler)
{
    struct Row {
        const char* name;
        // Null where the row needs no change to the form; the loop tests it before the call, since
        // calling an empty std::function throws.
        std::function<void(MenuForm&)> prepare;
        // A pointer to member, because the rows are built before the form on which the item is
        // clicked.
        TMenuItem* MenuForm::*clicked;
        const char* log;
    };
    // Whether an item is a command depends on its present sub-items: "&File" runs nothing while it
    // holds "E&xit", but logs "&File;" once that is removed. A disabled parent also blocks the
    // enabled command below it.
    const Row rows[] = {
        {"a command on the bar", nullptr, &MenuForm::about, "&About;"},
        {"a command under an item", nullptr, &MenuForm::exit, "E&xit;"},
        {"an item that opens its sub-items", nullptr, &MenuForm::file, ""},
        {"a disabled item on the bar", nullptr, &MenuForm::option, ""},
        {"a disabled item of a pop-up menu", nullptr, &MenuForm::del, ""},
        {"a command under a disabled item", [](MenuForm& f) { f.file->SetEnabled(false); },
         &MenuForm::exit, ""},
        {"a hidden command", [](MenuForm& f) { f.about->SetVisible(false); }, &MenuForm::about, ""},
        {"an item whose sub-items were taken away", [](MenuForm& f) { f.file->Remove(f.exit); },
         &MenuForm::file, "&File;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new form for each row, because some rows disable, hide or remove items.
        MenuForm f;
        if (row.prepare)
            row.prepare(f);
        (f.*row.clicked)->userClick();
        EXPECT_EQ(f.log, row.log);
    }
}

// A setting's tick turns over on the user's choice, before its handler runs, and only when
// the item can be chosen; the program's write fires nothing.
TEST_F(MenuClickTest, ASettingTurnsOverWhenChosenAndHandlersSeeTheNewState)
{
    MenuForm f;
    f.about->SetAutoCheck(true);
    std::vector<bool> seen;
    f.about->OnClick = [&](TObject*) { seen.push_back(f.about->Checked()); };
    f.about->userClick();
    f.about->userClick();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    f.about->SetChecked(true);
    EXPECT_EQ(seen.size(), 2u);
    f.about->SetEnabled(false);
    f.about->userClick();
    EXPECT_TRUE(f.about->Checked());
    // An item that is no setting keeps its tick as the program set it.
    f.exit->SetChecked(true);
    f.exit->userClick();
    EXPECT_TRUE(f.exit->Checked());
}

TEST_F(MenuClickTest, ExceptionOfTheHandlerIsShown)
{
    MenuForm f;
    f.exit->OnClick = [](TObject*) { throw Exception("Cannot close"); };
    host.Expect("Cannot close.");
    f.exit->userClick();
    EXPECT_EQ(host.Boxes().size(), 1u);
}

TEST(MenuPeer, MenuIsToldWhenAnyItemOfItsTreeChanges)
{
    // Keeps the aspects in the order of the calls, so the test sees both their kind and their
    // number.
    struct RecordingPeer : TPeer {
        std::vector<Aspect> calls;
        void changed(Aspect what, int) override { calls.push_back(what); }
    } peer;
    MenuForm f;
    f.bar->SetPeer(&peer);
    f.exit->SetEnabled(false);
    // Setting the value it already has sends no notice, so only the first call and the caption
    // change count, which makes two.
    f.exit->SetEnabled(false);
    f.about->SetCaption("&Help");
    f.del->SetCaption("&Remove"); // another menu's item
    EXPECT_EQ(peer.calls, (std::vector<Aspect>{Aspect::Items, Aspect::Items}));
    // Detached before the form goes, so the destruction of its items cannot reach the peer through
    // this menu.
    f.bar->SetPeer(nullptr);
}

// Items and menus die in the form's order, newest first, whichever of them came first.
TEST(MenuLifetime, FormDestroysItemsAndMenusInEitherOrder)
{
    {
        TForm f; // items created before their menu: the menu goes first
        auto* item = new TMenuItem(&f);
        auto* sub = new TMenuItem(&f);
        item->Add(sub);
        auto* menu = new TPopupMenu(&f);
        menu->Items().Add(item);
    }
    {
        MenuForm f; // menus created before their items: the items go first
        f.file->SetCaption("&Files");
    }
    // The test has no value to compare: it passes if both destruction orders run to their end.
    SUCCEED();
}

} // namespace
