// The pop-up menu's "&Undo Last Rename" through real widgets: greyed while the folder has no
// rename to undo, then offered; choosing it asks the question and Yes moves the file back.

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include "MainWindowQtFixture.h"
#include "RightClick.h"

namespace {

using UndoQtTest = MainWindowQtFixture;

struct MenuSeen {
    QStringList texts;
    bool undoEnabled = false;
};

// Right-clicks the file list; act runs on the open menu (which it must close or trigger).
MenuSeen rightClickList(const std::function<void(QMenu*)>& act)
{
    MenuSeen seen;
    rightClick(MainWindowQtFixture::viewOf(Form1->FileListBox1)->viewport(), [&](QMenu* menu) {
        for (QAction* a : menu->actions())
            seen.texts << a->text();
        seen.undoEnabled = menu->actions().size() == 2 && menu->actions()[1]->isEnabled();
        act(menu);
    });
    return seen;
}

TEST_F(UndoQtTest, TheEntryIsGreyedUntilARenameAndItsQuestionUndoesIt)
{
    const MenuSeen before = rightClickList([](QMenu* menu) { menu->close(); });
    EXPECT_EQ(before.texts, (QStringList{"&Delete", "&Undo Last Rename"}));
    EXPECT_FALSE(before.undoEnabled);

    clickEntry(1);
    tabTo(Form1->FileNameEdit);
    type("blue berry");
    key(Qt::Key_Tab);
    ASSERT_EQ(folder.Names(),
              (std::vector<std::string>{"apple.txt", "blue berry.txt", "cherry.txt"}));

    QString question;
    bool yesAndNo = false;
    onEveryBox([&](QMessageBox* box) {
        question = box->text();
        yesAndNo = box->button(QMessageBox::Yes) && box->button(QMessageBox::No);
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    // Down passes over the greyed "&Delete"; Enter chooses the entry.
    const MenuSeen after = rightClickList([](QMenu* menu) {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    EXPECT_TRUE(after.undoEnabled);
    EXPECT_EQ(question.toStdString(), "Undo the last rename of 1 files in " + folder.Path() + "?");
    EXPECT_TRUE(yesAndNo);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"apple.txt", "berry.txt", "cherry.txt"}));
    EXPECT_EQ(Form1->FileListBox1->Item(1), "berry.txt");
    EXPECT_FALSE(rightClickList([](QMenu* menu) { menu->close(); }).undoEnabled);
}

} // namespace
