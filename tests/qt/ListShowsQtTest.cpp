// What the lists show and take from the keyboard in the running window: Ctrl+A on both pages,
// names that would look alike drawn with visible marks, the current folder of a path that
// runs deep kept in sight, and rows as high as the font's lines in a folder that starts empty.

#include <unistd.h>

#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>

#include "DeepFolder.h"
#include "MainWindowQtFixture.h"
#include "ui/qt/QtRows.h"

namespace {

class SelectAllKeyTest : public MainWindowQtFixture {
protected:
    SelectAllKeyTest() : MainWindowQtFixture({"a.txt", "b.txt", "c.txt", "d.txt"}) {}
    std::vector<int> selected() const
    {
        std::vector<int> out;
        for (int i = 0; i < Form1->FileListBox1->Count(); ++i)
            if (Form1->FileListBox1->Selected(i))
                out.push_back(i);
        return out;
    }
};

TEST_F(SelectAllKeyTest, SelectsEveryEntryOnTheGroupPageAndNothingMoreOnTheSinglePage)
{
    TFileListBox& list = *Form1->FileListBox1;
    int changes = 0;
    const TNotifyEvent load = list.OnChange;
    list.OnChange = [&](TObject* sender) {
        ++changes;
        load(sender);
    };

    Form1->cmdActiveGroup->userClick();
    clickEntry(2);
    const int before = changes;
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selected(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(changes, before);

    Form1->cmdActiveSingle->userClick();
    clickEntry(1);
    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(selected(), (std::vector<int>{1}));
    EXPECT_EQ(Form1->FileNameEdit->Text(), "b");
}

TEST(ShownName, MarksWhatWouldNotShowAsItself)
{
    using Pieces = std::vector<ShownPiece>;
    const auto plain = [](const char16_t* s) { return ShownPiece{QString::fromUtf16(s), false}; };
    const auto mark = [](const char16_t* s) { return ShownPiece{QString::fromUtf16(s), true}; };
    struct Row {
        const char* name;
        std::string bytes;
        Pieces shown;
    };
    for (const Row& row : {
             Row{"plain", "bar", {plain(u"bar")}},
             Row{"one trailing blank", "bar ", {plain(u"bar"), mark(u"\u2423")}},
             Row{"two trailing blanks", "bar  ", {plain(u"bar"), mark(u"\u2423\u2423")}},
             Row{"a blank inside shows as the gap it is", "a b ", {plain(u"a b"), mark(u"\u2423")}},
             Row{"leading blanks", "  a", {mark(u"\u2423\u2423"), plain(u"a")}},
             Row{"blanks alone", "  ", {mark(u"\u2423\u2423")}},
             Row{"line break",
                 "new\nline.txt",
                 {plain(u"new"), mark(u"\u23CE"), plain(u"line.txt")}},
             Row{"tab", "a\tb", {plain(u"a"), mark(u"\u21E5"), plain(u"b")}},
             Row{"carriage return", "a\r", {plain(u"a"), mark(u"<U+000D>")}},
             Row{"delete", "a\x7f", {plain(u"a"), mark(u"<U+007F>")}},
             Row{"a byte that is not UTF-8",
                 "a\xff"
                 "b",
                 {plain(u"a"), mark(u"<FF>"), plain(u"b")}},
             Row{"no-break space",
                 "a\xc2\xa0"
                 "b",
                 {plain(u"a"), mark(u"<U+00A0>"), plain(u"b")}},
             Row{"zero-width space",
                 "a\xe2\x80\x8b"
                 "b",
                 {plain(u"a"), mark(u"<U+200B>"), plain(u"b")}},
             Row{"right-to-left override", "a\xe2\x80\xae", {plain(u"a"), mark(u"<U+202E>")}},
             Row{"letters beyond ASCII", "\xc3\xa9lan", {plain(u"\u00e9lan")}},
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shownName(row.bytes), row.shown);
        // The quick look never passes over a name that has a mark.
        if (showsPlain(row.bytes)) {
            EXPECT_TRUE(row.shown.size() == 1 && !row.shown[0].mark);
        }
    }
}

// A marked name in a cell too narrow for it is cut between characters with a "…" after it, as
// a view cuts a plain name, so a cut name never passes for a whole one.
TEST(ShownName, FitsACellByCuttingWithAnEllipsis)
{
    using Pieces = std::vector<ShownPiece>;
    const QFontMetrics fm(QApplication::font());
    // The widths as the pieces are measured, one by one.
    const auto w = [&](std::initializer_list<const char16_t*> pieces) {
        int width = 0;
        for (const char16_t* s : pieces)
            width += fm.horizontalAdvance(QString::fromUtf16(s));
        return width;
    };
    const auto plain = [](const char16_t* s) { return ShownPiece{QString::fromUtf16(s), false}; };
    const auto mark = [](const char16_t* s) { return ShownPiece{QString::fromUtf16(s), true}; };
    const Pieces name = {plain(u"bar"), mark(u"\u2423\u2423"), plain(u"x")};
    struct Row {
        const char* label;
        int width;
        Pieces fitted;
    };
    for (const Row& row : {
             Row{"room for the whole name", w({u"bar", u"\u2423\u2423", u"x"}), name},
             Row{"one mark and the ellipsis",
                 w({u"bar", u"\u2423", u"\u2026"}),
                 {plain(u"bar"), mark(u"\u2423"), plain(u"\u2026")}},
             Row{"the plain piece and the ellipsis", w({u"bar", u"\u2026"}), {plain(u"bar\u2026")}},
             Row{"inside the plain piece", w({u"ba", u"\u2026"}), {plain(u"ba\u2026")}},
             Row{"no room at all", 0, {plain(u"\u2026")}},
         }) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(fittedName(name, fm, row.width), row.fitted);
    }
}

class LookAlikeNamesTest : public MainWindowQtFixture {
protected:
    LookAlikeNamesTest() : MainWindowQtFixture({"bar", "bar ", "new\nline.txt", "newline.txt"}) {}
    QImage row(int i) const
    {
        QAbstractItemView* view = viewOf(Form1->FileListBox1);
        return view->viewport()->grab(view->visualRect(view->model()->index(i, 0))).toImage();
    }
};

TEST_F(LookAlikeNamesTest, NamesThatDifferOnlyInBlanksOrABreakAreDrawnApart)
{
    TFileListBox& list = *Form1->FileListBox1;
    const auto at = [&](const std::string& name) {
        for (int i = 0; i < list.Count(); ++i)
            if (list.Item(i) == name)
                return i;
        ADD_FAILURE() << "no entry " << name;
        return 0;
    };
    EXPECT_NE(row(at("bar")), row(at("bar ")));
    EXPECT_NE(row(at("new\nline.txt")), row(at("newline.txt")));
    // The mark stands in a lighter colour: the row holds grey that the plain name has not.
    const auto greys = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qGray(image.pixel(x, y)) > 80 && qGray(image.pixel(x, y)) < 200;
        return n;
    };
    EXPECT_GT(greys(row(at("bar "))), greys(row(at("bar"))) + 4);
    // The names themselves stay: the field shows the entry as it is on disk.
    clickEntry(at("bar "));
    EXPECT_EQ(Form1->FileNameEdit->Text(), "bar ");
}

// The window started inside a folder whose path is longer than the system takes in one call.
class DeepFolderListTest : public ::testing::Test {
protected:
    struct Inside {
        explicit Inside(const DeepFolder& deep) { EXPECT_EQ(fchdir(deep.Fd()), 0); }
    };
    DeepFolderListTest()
    {
        Application = &app;
        app.SetHost(&host);
        app.CreateForm(Form1);
        Form1->Show();
        window = host.WindowOf(*Form1);
        EXPECT_TRUE(window && QTest::qWaitForWindowActive(window));
    }
    ~DeepFolderListTest() override { app.SetHost(nullptr); }

    TempFolder folder;
    DeepFolder deep{folder.Path(), 4500};
    Inside inside{deep};
    TApplication app;
    QtHost host;
    QWidget* window = nullptr;
};

TEST_F(DeepFolderListTest, TheCurrentFolderStaysInSight)
{
    TDirectoryListBox& folders = *Form1->DirectoryListBox1;
    ASSERT_EQ(folders.Directory(), deep.Path());
    auto* view = static_cast<QAbstractItemView*>(QtHost::WidgetOf(folders));
    QApplication::processEvents();
    // Wholly in sight, above the horizontal scroll bar the long path brings.
    const QRect row = view->visualRect(view->model()->index(folders.ItemIndex(), 0));
    EXPECT_TRUE(view->horizontalScrollBar()->isVisible());
    EXPECT_GE(row.top(), 0);
    EXPECT_LE(row.bottom(), view->viewport()->height() - 1);
    const int left = view->horizontalScrollBar()->value();
    const int indent = folders.ItemIndent(folders.ItemIndex());
    // The highlighted folder's picture stands within the list's width, not past its edge.
    EXPECT_GT(indent, view->viewport()->width());
    EXPECT_GE(indent, left);
    EXPECT_LE(indent + 16, left + view->viewport()->width());
    // Home goes back to "/", at the left edge.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(folders.ItemIndex(), 0)).center());
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(folders.ItemIndex(), 0);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
}

class EmptyFolderListTest : public MainWindowQtFixture {
protected:
    EmptyFolderListTest() : MainWindowQtFixture({}) {}
};

TEST_F(EmptyFolderListTest, RowsAreTheLineSpacingOfTheFontTheListHasWhenFilesCome)
{
    TFileListBox& list = *Form1->FileListBox1;
    QAbstractItemView* view = viewOf(&list);
    ASSERT_EQ(list.Count(), 0);
    const auto lineSpacing = [&] { return QFontMetrics(view->font()).lineSpacing(); };
    // A larger face while the list is empty, then the folder's first files.
    TFont larger = list.Font();
    larger.SetSize(20);
    list.SetFont(larger);
    EXPECT_EQ(list.ItemHeight(), lineSpacing());
    EXPECT_GT(list.ItemHeight(), 17);
    folder.AddFile("a.txt");
    folder.AddFile("b.txt");
    list.Update();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(view->visualRect(view->model()->index(1, 0)).height(), list.ItemHeight());
    // With rows, a smaller face gives smaller rows at once.
    TFont smaller = list.Font();
    smaller.SetSize(8);
    list.SetFont(smaller);
    EXPECT_EQ(list.ItemHeight(), lineSpacing());
    EXPECT_EQ(view->visualRect(view->model()->index(1, 0)).height(), list.ItemHeight());
    EXPECT_EQ(view->visualRect(view->model()->index(1, 0)).top(), list.ItemHeight());
}

} // namespace
