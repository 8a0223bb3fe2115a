// The preview through real widgets: "Option", "&Preview Group Rename" ticked in the menu bar,
// the window over the plan with its columns, marked row and summary as a screen reader hears
// them, and the held-key rules between the page and the preview.

#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>

#include "MainWindowQtFixture.h"
#include "ui/qt/QtText.h"

namespace {

using Names = std::vector<std::string>;

const Names files = {"p10.txt", "p12.txt", "p6.txt", "p7.txt", "p8.txt", "p9.txt"};

// The main window on the Group page, with the preview shown through the menu bar's entry.
class PreviewWindowQtTest : public MainWindowQtFixture {
protected:
    explicit PreviewWindowQtTest(const Names& names) : MainWindowQtFixture(names)
    {
        Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
    }

    // Ticks the entry as the user does, through the menu bar's action.
    void tickInMenu() const
    {
        QAction* entry = previewAction();
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->isCheckable());
        EXPECT_FALSE(entry->isChecked());
        entry->trigger();
        EXPECT_TRUE(Form1->PreviewGroupRename1->Checked());
        QAction* shown = previewAction();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isChecked());
    }
    QAction* previewAction() const
    {
        auto* bar = window->findChild<QMenuBar*>();
        for (QAction* top : bar ? bar->actions() : QList<QAction*>())
            if (top->text() == "Option" && top->menu())
                for (QAction* a : top->menu()->actions())
                    if (a->text() == "&Preview Group Rename")
                        return a;
        return nullptr;
    }

    // Runs act once, as soon as the preview shows and has the input.
    void onPreview(std::function<void(QWidget*)> act)
    {
        watch_ = std::make_unique<QTimer>();
        watch_->setInterval(5);
        QObject::connect(watch_.get(), &QTimer::timeout, [this, act] {
            QWidget* w = Form1->Preview() ? host.WindowOf(*Form1->Preview()) : nullptr;
            if (!w || !w->isVisible() || QApplication::activeModalWidget() != w ||
                !w->isActiveWindow() || w == seen_)
                return;
            seen_ = w;
            ++previews;
            act(w);
        });
        watch_->start();
    }
    void runWithEnter(unsigned long at)
    {
        Form1->FocusControl(Form1->btnGroupRename);
        keyAt(widgetOf(Form1->btnGroupRename), QEvent::KeyPress, Qt::Key_Return, at);
    }
    int previews = 0;

private:
    std::unique_ptr<QTimer> watch_;
    QPointer<QWidget> seen_;
};

class PreviewQtTest : public PreviewWindowQtTest {
protected:
    PreviewQtTest() : PreviewWindowQtTest(files)
    {
        for (int i = 0; i < Form1->FileListBox1->Count(); ++i)
            if (Form1->FileListBox1->Item(i) != "p8.txt")
                Form1->FileListBox1->userSelect(i, false, true);
        Form1->sAddinFront->SetText("p");
        Form1->cbKeepOriName->userClick();
        TypeMasked(Form1->iStartSeqNumber, "7");
    }
};

std::string said(QAccessibleInterface* a)
{
    return a ? qtext::fromQt(a->text(QAccessible::Name)) : "(none)";
}

const std::string taken = "Cannot create a file when that file already exists.";

TEST_F(PreviewQtTest, ShowsThePlanInColumnsWithTheRefusedRowMarkedAndHeard)
{
    tickInMenu();
    onPreview([&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Preview");
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(w);
        EXPECT_EQ(said(heard), "Preview");
        EXPECT_EQ(heard->role(), QAccessible::Dialog);
        // Centred on the main window.
        EXPECT_LE(
            (w->frameGeometry().center() - window->frameGeometry().center()).manhattanLength(), 4);
        auto* view = w->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel* m = view->model();
        ASSERT_EQ(m->columnCount(), 3);
        QStringList headers;
        for (int c = 0; c < 3; ++c)
            headers << m->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(headers, (QStringList{"Name", "New Name", "Note"}));
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r < m->rowCount(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < 3; ++c)
                rows.back().push_back(qtext::fromQt(m->index(r, c).data().toString()));
        }
        EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{
                            {"p10.txt", "p7.txt", "through a temporary name"},
                            {"p12.txt", "p8.txt", taken},
                            {"p6.txt", "p9.txt", ""},
                            {"p7.txt", "p10.txt", "through a temporary name"},
                            {"p9.txt", "p11.txt", ""},
                        }));
        // The refused row stands out without colour: a sign and a bold note.
        EXPECT_TRUE(m->index(1, 2).data(Qt::FontRole).value<QFont>().bold());
        EXPECT_FALSE(m->index(1, 2).data(Qt::DecorationRole).value<QIcon>().isNull());
        EXPECT_FALSE(m->index(2, 2).data(Qt::FontRole).value<QFont>().bold());
        EXPECT_TRUE(m->index(2, 2).data(Qt::DecorationRole).isNull());

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(said(table), "Files and their new names");
        ASSERT_NE(table->tableInterface(), nullptr);
        QAccessibleTableInterface* cells = table->tableInterface();
        EXPECT_EQ(said(cells->cellAt(1, 0)), "p12.txt");
        EXPECT_EQ(said(cells->cellAt(1, 1)), "p8.txt");
        EXPECT_EQ(said(cells->cellAt(1, 2)), "cannot be renamed: " + taken);
        EXPECT_EQ(said(cells->cellAt(0, 2)), "through a temporary name");

        QLabel* summary = nullptr;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible() && l->text().contains("will be renamed"))
                summary = l;
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(summary->text(), "4 files will be renamed, 1 cannot be.");
        EXPECT_EQ(said(QAccessible::queryAccessibleInterface(summary)),
                  "4 files will be renamed, 1 cannot be.");
        // The list has the focus, on its first row.
        EXPECT_EQ(QApplication::focusWidget(), view);
        EXPECT_EQ(view->currentIndex().row(), 0);
        QTest::keyClick(view, Qt::Key_Escape);
    });
    QTest::mouseClick(widgetOf(Form1->btnGroupRename), Qt::LeftButton);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(folder.Names(), files);
}

// The Enter that ran the page, held on, never confirms; the Enter that confirms, held on,
// runs nothing on the page.
TEST_F(PreviewQtTest, EnterHeldFromThePageNeverConfirmsAndTheOneThatConfirmsStaysThere)
{
    // With every file selected nothing is refused, so no box follows the run.
    Form1->FileListBox1->userSelect(4, false, true);
    ASSERT_EQ(Form1->FileListBox1->SelCount(), 6);
    tickInMenu();
    bool stayedOpen = false;
    onPreview([&](QWidget* w) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus->window(), w);
        for (unsigned long at = 1500; at < 1700; at += 30)
            repeatAt(focus, Qt::Key_Return, at);
        stayedOpen = w->isVisible();
        keyAt(focus, QEvent::KeyRelease, Qt::Key_Return, 1710);
        keyAt(focus, QEvent::KeyPress, Qt::Key_Return, 2500);
    });
    runWithEnter(1000);
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(stayedOpen);
    // "&Rename" carried out the plan, and the held Enter does nothing on the page.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* button = widgetOf(Form1->btnGroupRename);
    for (unsigned long at = 3000; at < 3200; at += 30)
        repeatAt(button, Qt::Key_Return, at);
    keyAt(button, QEvent::KeyRelease, Qt::Key_Return, 3210);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(folder.Names(),
              (Names{"p10.txt", "p11.txt", "p12.txt", "p7.txt", "p8.txt", "p9.txt"}));
    EXPECT_EQ(folder.Read("p7.txt"), "p10.txt");
    EXPECT_EQ(folder.Read("p10.txt"), "p7.txt");
    EXPECT_EQ(folder.Read("p8.txt"), "p12.txt");
    EXPECT_EQ(folder.Read("p11.txt"), "p8.txt");
    EXPECT_EQ(folder.Read("p12.txt"), "p9.txt");
    EXPECT_EQ(folder.Read("p9.txt"), "p6.txt");
}

// Names that would look alike are drawn apart in both name columns, as the file list draws
// them, while a screen reader hears each name as it is.
class PreviewNamesQtTest : public PreviewWindowQtTest {
protected:
    PreviewNamesQtTest() : PreviewWindowQtTest({"a", "bar", "bar ", "new\nline", "newline"})
    {
        for (int i = 0; i < Form1->FileListBox1->Count(); ++i)
            Form1->FileListBox1->userSelect(i, false, true);
        Form1->sAddinFront->SetText("z");
    }
};

TEST_F(PreviewNamesQtTest, NamesThatDifferOnlyInBlanksOrABreakAreDrawnApartAndHeardAsTheyAre)
{
    tickInMenu();
    onPreview([&](QWidget* w) {
        auto* view = w->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel* m = view->model();
        const auto at = [&](const std::string& name) {
            for (int r = 0; r < m->rowCount(); ++r)
                if (qtext::fromQt(m->index(r, 0).data().toString()) == name)
                    return r;
            ADD_FAILURE() << "no row " << name;
            return 0;
        };
        // The first row is current and highlighted: the cells compared are all below it.
        ASSERT_EQ(at("a"), 0);
        const auto cell = [&](const std::string& name, int column) {
            return view->viewport()->grab(view->visualRect(m->index(at(name), column))).toImage();
        };
        // A mark stands in a lighter colour: its cell holds grey that a plain name's has not.
        const auto greys = [](const QImage& image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += qGray(image.pixel(x, y)) > 80 && qGray(image.pixel(x, y)) < 200;
            return n;
        };
        EXPECT_NE(cell("bar", 0), cell("bar ", 0));
        EXPECT_GT(greys(cell("bar ", 0)), greys(cell("bar", 0)) + 4);
        EXPECT_NE(cell("new\nline", 0), cell("newline", 0));
        EXPECT_GT(greys(cell("new\nline", 0)), greys(cell("newline", 0)) + 4);
        // The new name keeps the line break (and is refused for it): drawn with its mark too.
        EXPECT_EQ(qtext::fromQt(m->index(at("new\nline"), 1).data().toString()), "znew\nline4");
        EXPECT_NE(cell("new\nline", 1), cell("newline", 1));
        EXPECT_GT(greys(cell("new\nline", 1)), greys(cell("newline", 1)) + 4);

        QAccessibleTableInterface* cells =
            QAccessible::queryAccessibleInterface(view)->tableInterface();
        ASSERT_NE(cells, nullptr);
        EXPECT_EQ(said(cells->cellAt(at("bar "), 0)), "bar ");
        EXPECT_EQ(said(cells->cellAt(at("new\nline"), 0)), "new\nline");
        EXPECT_EQ(said(cells->cellAt(at("new\nline"), 1)), "znew\nline4");
        QTest::keyClick(view, Qt::Key_Escape);
    });
    QTest::mouseClick(widgetOf(Form1->btnGroupRename), Qt::LeftButton);
    EXPECT_EQ(previews, 1);
}

} // namespace
