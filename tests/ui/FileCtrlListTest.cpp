// The file list on real folders: what it lists and in which order, masks, the selection rules,
// when its change event fires, replacing entries, and readings that fail.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Exception.h"
#include "ui/FileCtrl.h"

namespace {

using Names = std::vector<std::string>;

// Takes the focus, so that a click on the list shows the focus moving first.
class FocusBox : public TWinControl {
public:
    using TWinControl::TWinControl;
    // Lets the form give this box the focus, so that a later click on the list has a control to
    // take it from.
    bool Focusable() const override { return true; }
};

// Both controls write to one log, so a test sees whether the box's exit came before the list's
// change.
class ListForm : public TForm {
public:
    ListForm()
    {
        other = new FocusBox(this);
        other->Name = "other";
        other->OnExit = [this](TObject*) { log += "exit other;"; };
        list = new TFileListBox(this);
        list->Name = "list";
        // Five rows of the default 11-pixel font.
        list->SetBounds(0, 0, 200, 55);
        list->OnChange = [this](TObject*) { log += "change;"; };
    }
    FocusBox* other;
    TFileListBox* list;
    std::string log;
};

// Gives an empty string when the folder cannot be told, which then fails the comparison with a
// real path.
std::string cwd()
{
    char buf[4096];
    return getcwd(buf, sizeof buf) ? buf : "";
}

// Showing is left to each test, so that it can first add links, folders or odd files for the first
// reading to meet. Until show() has run, form and list are null.
class FileListTest : public AppFixture {
protected:
    // The files exist before the window is first shown, when the list reads its folder.
    void show(const Names& files)
    {
        for (const std::string& f : files)
            dir.AddFile(f);
        app.CreateForm(form);
        form->Show();
        list = form->list;
    }
    // Asks every entry instead of ItemIndex(), because with multiple selection the current entry
    // may be unselected and other entries selected.
    std::set<int> selection() const
    {
        std::set<int> s;
        for (int i = 0; i < list->Count(); ++i)
            if (list->Selected(i))
                s.insert(i);
        return s;
    }
    // Reads the list's log and empties it.
    std::string takeLog()
    {
        std::string s = form->log;
        form->log.clear();
        return s;
    }

    TempFolder dir;
    ListForm* form = nullptr;
    TFileListBox* list = nullptr;
};

// The names sort in the order written, so entry n is "f" followed by n and the tests can use bare
// indexes.
const Names tenFiles = {"f0", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9"};

TEST_F(FileListTest, ListsRegularFilesAndLinksToThemButNothingHiddenOrElse)
{
    dir.AddFile("b.txt");
    dir.AddFolder("sub");
    // The link targets are relative, and the system resolves them from the folder that holds the
    // link, whatever the current folder is.
    ASSERT_EQ(symlink("b.txt", (dir / "link-to-file").c_str()), 0);
    ASSERT_EQ(symlink("sub", (dir / "link-to-folder").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", (dir / "dangling").c_str()), 0);
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);
    show({"A.txt", "c.TXT", ".hidden", "sub/inner.txt"});

    EXPECT_EQ(list->Items(), (Names{"A.txt", "b.txt", "c.TXT", "link-to-file"}));
    EXPECT_EQ(list->Directory(), dir.Path());
    // The first reading fires one change although nobody picked an entry, and it leaves none
    // current.
    EXPECT_EQ(takeLog(), "change;");
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->FileName(), "");
}

// Comparing bytes would put "Banana" before "apple" and the accented names after all the plain
// ones. The last name ends in a byte that is not UTF-8 and must still find its place. The literals
// are split because a hex escape would otherwise swallow a following letter such as "a" or "b".
TEST_F(FileListTest, OrderIsTheLocalesOrderOfWordsWithoutCaseWhateverTheFolderReturns)
{
    // The same names created in two orders: the folder may return them either way.
    const Names order = {"\xC3\xA4"
                         "a",
                         "\xC3\x84"
                         "b",
                         "apple",
                         "Banana",
                         "banana",
                         "Elan",
                         "\xC3\xA9lan",
                         "\xC3\x96l",
                         "oz",
                         "Zeta",
                         "zeta\xFF"};
    TempFolder other;
    for (auto f = order.rbegin(); f != order.rend(); ++f)
        other.AddFile(*f);
    show(order);
    EXPECT_EQ(list->Items(), order);
    list->SetDirectory(other.Path());
    EXPECT_EQ(list->Items(), order);
}

TEST_F(FileListTest, NameThatIsNotUtf8IsListedAndNamedWithItsExactBytes)
{
    // Neither E9 before a space nor FF is valid UTF-8.
    const std::string odd = "caf\xE9 \xFF.txt";
    show({odd, "other.doc"});
    list->SetMask("*.txt");
    ASSERT_EQ(list->Items(), (Names{odd}));
    list->SetItemIndex(0);
    EXPECT_EQ(list->FileName(), dir / odd);
    struct stat st;
    // The system finds the file under the returned name, so no byte was replaced on the way
    // through the list.
    EXPECT_EQ(stat(list->FileName().c_str(), &st), 0);
}

TEST_F(FileListTest, MaskPicksFilesPatternByPattern)
{
    struct Case {
        std::string mask;
        Names expected;
    };
    const std::vector<Case> cases = {
        {"*.*", {"a1.txt", "ab.TXT", "abc.txt", "notes.doc", "README", "x.jpg"}},
        {"*", {"a1.txt", "ab.TXT", "abc.txt", "notes.doc", "README", "x.jpg"}},
        {"*.TXT", {"a1.txt", "ab.TXT", "abc.txt"}},
        {"a?.txt", {"a1.txt", "ab.TXT"}},
        {"*.", {"README"}},
        {"??.*", {"a1.txt", "ab.TXT", "x.jpg"}},
        {"*.doc;*.jpg", {"notes.doc", "x.jpg"}},
        // A file that two patterns match is listed twice.
        {"*.txt;a*", {"a1.txt", "a1.txt", "ab.TXT", "ab.TXT", "abc.txt", "abc.txt"}},
        {"nothing", {}},
        {"", {}},
    };
    show({"a1.txt", "ab.TXT", "abc.txt", "README", "notes.doc", "x.jpg"});
    for (const Case& c : cases) {
        // Setting the mask the list already has reads nothing, and it starts with "*.*", the first
        // case. A mask in between that matches no file makes every case a real change, and its own
        // event is thrown away.
        list->SetMask("-");
        takeLog();
        list->SetMask(c.mask);
        EXPECT_EQ(list->Items(), c.expected) << "mask \"" << c.mask << "\"";
        // The change fires once per reading, even when the new list is empty or a name is in it
        // twice.
        EXPECT_EQ(takeLog(), "change;") << "mask \"" << c.mask << "\"";
    }
}

TEST_F(FileListTest, MaskReadsOnlyWhenItsTextDiffersWithRegardToCase)
{
    show({"a.txt"});
    takeLog();
    // This is the mask the list starts with, so nothing is read.
    list->SetMask("*.*");
    EXPECT_EQ(takeLog(), "");
    dir.AddFile("b.txt");
    list->SetMask("*.TXT");
    EXPECT_EQ(takeLog(), "change;");
    // Both spellings pick the same files, yet the mask's text is compared with regard to case, so
    // this reads again.
    list->SetMask("*.txt");
    EXPECT_EQ(takeLog(), "change;");
    EXPECT_EQ(list->Items(), (Names{"a.txt", "b.txt"}));
}

TEST_F(FileListTest, ReadingEntersTheFolderAndFileNameJoinsIt)
{
    dir.AddFile("sub/one.txt");
    show({});
    // Reading a folder also makes it the current folder of the whole process, so relative paths
    // used afterwards start there.
    list->SetDirectory(dir / "sub");
    EXPECT_EQ(cwd(), dir / "sub");
    EXPECT_EQ(list->Items(), (Names{"one.txt"}));
    list->SetItemIndex(0);
    EXPECT_EQ(list->FileName(), dir / "sub/one.txt");
    takeLog();
    // The same folder, written another way, is no change.
    list->SetDirectory(dir / "sub/./");
    EXPECT_EQ(takeLog(), "");
}

TEST_F(FileListTest, FileNameAtTheRootHasOneSlash)
{
    // The process number keeps test runs going on at the same time from using each other's file.
    const std::string name = "quorvix-filelist-test-" + std::to_string(getpid());
    const std::string path = "/" + name;
    FILE* f = fopen(path.c_str(), "w");
    if (!f)
        GTEST_SKIP() << "cannot make a file in /";
    fclose(f);
    show({});
    list->SetDirectory("/");
    int at = -1;
    for (int i = 0; i < list->Count(); ++i)
        if (list->Items()[std::size_t(i)] == name)
            at = i;
    list->SetItemIndex(at);
    // The name is kept and the file removed before the first ASSERT, which leaves the test when it
    // fails and would leave the file behind in the root folder.
    const std::string fileName = list->FileName();
    unlink(path.c_str());
    ASSERT_GE(at, 0);
    EXPECT_EQ(fileName, path);
}

TEST_F(FileListTest, ChangeFiresOnTheUsersMovesOnly)
{
    show({"a", "b", "c", "d"});
    takeLog();
    // With the focus elsewhere, the first click on the list has to take it, which shows in the log
    // as "exit other;".
    form->FocusControl(form->other);

    // The program's choice selects the entry but fires nothing.
    list->SetItemIndex(1);
    EXPECT_EQ(takeLog(), "");
    EXPECT_EQ(selection(), (std::set<int>{1}));
    EXPECT_EQ(list->FileName(), dir / "b");

    // A click on the entry the program made current makes no other entry current: the focus
    // comes to the list, and nothing fires.
    list->userSelect(1);
    EXPECT_EQ(takeLog(), "exit other;");
    EXPECT_EQ(form->ActiveControl(), list);
    // With single selection a Ctrl click on the selected entry does not turn it off.
    list->userSelect(1, false, true);
    EXPECT_EQ(takeLog(), "");
    EXPECT_EQ(selection(), (std::set<int>{1}));

    list->userSelect(3);
    EXPECT_EQ(takeLog(), "change;");
    EXPECT_EQ(selection(), (std::set<int>{3}));
    EXPECT_EQ(list->ItemIndex(), 3);

    list->SetItemIndex(-1);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->SelCount(), 0);
    // An entry is selected first so that the next call has something to clear. An index one past
    // the end means no entry; it is not pulled back to the last one.
    list->SetItemIndex(2);
    list->SetItemIndex(list->Count());
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->FileName(), "");
    EXPECT_EQ(takeLog(), "");
}

TEST_F(FileListTest, KeysMoveAndSelectTheCurrentEntry)
{
    // The expected current entry and the expected first visible row after the key. PageDown from 3
    // goes to 3 + 4 = 7, and rows 3 to 7 show, so top is 3. From 8 it would reach 12 and stops at
    // 9, with top 5.
    struct Case {
        int start;
        TListKey key;
        int expected;
        int top;
    };
    // Five rows show: a page moves four entries. The program's choice of the start entry
    // already scrolls it into view.
    const std::vector<Case> cases = {
        {-1, TListKey::Down, 0, 0},    {-1, TListKey::End, 9, 5},     {3, TListKey::Up, 2, 0},
        {0, TListKey::Up, 0, 0},       {3, TListKey::Home, 0, 0},     {3, TListKey::End, 9, 5},
        {3, TListKey::PageDown, 7, 3}, {8, TListKey::PageDown, 9, 5}, {9, TListKey::Down, 9, 5},
        {5, TListKey::PageUp, 1, 1},   {2, TListKey::PageUp, 0, 0},
    };
    show(tenFiles);
    for (const Case& c : cases) {
        // Reading again scrolls the list back to the top. Without it a case would start from the
        // scroll position of the one before: after End has left top at 5, choosing entry 3 would
        // not bring back top 0.
        list->Update();
        list->SetItemIndex(c.start);
        takeLog();
        list->userKeyNav(c.key);
        const std::string what =
            "from " + std::to_string(c.start) + " key " + std::to_string(int(c.key));
        EXPECT_EQ(list->ItemIndex(), c.expected) << what;
        EXPECT_EQ(selection(), (std::set<int>{c.expected})) << what;
        EXPECT_EQ(list->TopIndex(), c.top) << what;
        // A key that cannot move further, such as Up on entry 0 or Down on entry 9, fires nothing.
        EXPECT_EQ(takeLog(), c.expected != c.start ? "change;" : "") << what;
    }
}

TEST_F(FileListTest, TypingJumpsToTheNextEntryStartingWithTheLettersTyped)
{
    struct Case {
        const char* typed;
        unsigned long at; // ms
        int expected;
    };
    // The same letter again walks the entries with it, round the end; letters typed quickly
    // after each other make one prefix; a pause starts anew; no match leaves the entry.
    const std::vector<Case> cases = {
        {"b", 0, 2},     {"b", 100, 3},   {"B", 200, 4},   {"b", 300, 2},          {"x", 5000, 2},
        {"a", 10000, 0}, {"v", 10100, 1}, {"c", 20000, 5}, {"\xC3\xA9", 30000, 6},
    };
    show({"apple", "Avocado", "banana", "Berry", "blue", "cherry", "\xC3\xA9t\xC3\xA9"});
    takeLog();
    // The cases run on from each other, so their order matters. "b" at 300 ms starts from "blue"
    // (4) and goes round to "banana" (2). "v" comes 100 ms after "a", so the prefix is "av" and
    // finds "Avocado" (1), while "x" matches nothing and stays at 2.
    for (const Case& c : cases) {
        const int before = list->ItemIndex();
        list->userTypeChar(c.typed, c.at);
        EXPECT_EQ(list->ItemIndex(), c.expected) << c.typed << " at " << c.at;
        EXPECT_EQ(selection(), (std::set<int>{c.expected})) << c.typed << " at " << c.at;
        EXPECT_EQ(takeLog(), c.expected != before ? "change;" : "") << c.typed << " at " << c.at;
    }
}

TEST_F(FileListTest, SpaceTurnsTheCurrentEntryOverAndShiftArrowsExtend)
{
    // What is expected after the key. Each step starts from the selection and current entry the
    // step before left.
    struct Step {
        TListKey key;
        bool shift, ctrl;
        std::set<int> selected;
        int current;
    };
    show(tenFiles);
    list->SetMultiSelect(true);
    // The click makes entry 2 the fixed end of the range that Shift with Down extends to 3 and
    // then 4. The later plain Space selects 5 alone and becomes the new fixed end, so Shift with
    // Up gives 4 and 5.
    list->userSelect(2);
    const std::vector<Step> extended = {
        {TListKey::Down, true, false, {2, 3}, 3},
        {TListKey::Down, true, false, {2, 3, 4}, 4},
        {TListKey::Down, false, true, {2, 3, 4}, 5},
        {TListKey::Space, false, true, {2, 3, 4, 5}, 5},
        {TListKey::Space, false, true, {2, 3, 4}, 5},
        {TListKey::Space, false, false, {5}, 5},
        {TListKey::Up, true, false, {4, 5}, 4},
    };
    for (std::size_t n = 0; n < extended.size(); ++n) {
        const Step& s = extended[n];
        list->userKeyNav(s.key, s.shift, s.ctrl);
        EXPECT_EQ(selection(), s.selected) << "extended step " << n;
        EXPECT_EQ(list->ItemIndex(), s.current) << "extended step " << n;
    }
    // One by one: arrows move the focus alone and Space turns the entry over.
    list->SetExtendedSelect(false);
    // Changing the mode read the list again: the selection is gone and the current entry is 0, so
    // the first Down arrives at 1.
    const std::vector<Step> oneByOne = {
        {TListKey::Down, false, false, {}, 1},   {TListKey::Space, false, false, {1}, 1},
        {TListKey::Down, false, false, {1}, 2},  {TListKey::Space, false, false, {1, 2}, 2},
        {TListKey::Space, false, false, {1}, 2},
    };
    for (std::size_t n = 0; n < oneByOne.size(); ++n) {
        const Step& s = oneByOne[n];
        takeLog();
        list->userKeyNav(s.key, s.shift, s.ctrl);
        EXPECT_EQ(selection(), s.selected) << "one by one step " << n;
        EXPECT_EQ(list->ItemIndex(), s.current) << "one by one step " << n;
        // Turning the current entry over is no change of the current entry.
        EXPECT_EQ(takeLog(), s.key == TListKey::Space ? "" : "change;") << "one by one step " << n;
    }
}

TEST_F(FileListTest, SelectAllKeySelectsEveryEntryWhereSeveralCanBe)
{
    struct Row {
        const char* name;
        bool multi, extended;
        std::set<int> selected;
    };
    show({"a", "b", "c", "d"});
    for (const Row& row : {Row{"single selection", false, true, {1}},
                           Row{"extended selection", true, true, {0, 1, 2, 3}},
                           Row{"one by one", true, false, {0, 1, 2, 3}}}) {
        SCOPED_TRACE(row.name);
        list->SetMultiSelect(row.multi);
        list->SetExtendedSelect(row.extended);
        list->userSelect(1);
        takeLog();
        list->userSelectAll();
        EXPECT_EQ(selection(), row.selected);
        // The current entry stays: no change event, and the load keeps its file.
        EXPECT_EQ(list->ItemIndex(), 1);
        EXPECT_EQ(takeLog(), "");
    }
}

TEST_F(FileListTest, DoubleClickInOneByOneSelectionSelectsOnce)
{
    show(tenFiles);
    list->SetMultiSelect(true);
    list->SetExtendedSelect(false);
    list->OnDblClick = [this](TObject*) { form->log += "dblclick " + list->FileName() + ";"; };
    takeLog();
    // The double-click's first press is a click of its own.
    list->userSelect(3);
    // Entry 3 is already current from the first press, so this must not click it again; a second
    // click would turn it off.
    list->userDoubleClick(3);
    EXPECT_EQ(selection(), (std::set<int>{3}));
    // The slash binds tighter than the plus signs, so the path is joined before the text is put
    // around it.
    EXPECT_EQ(takeLog(), "change;dblclick " + dir / "f3" + ";");
    // A double-click that lands on another entry than the first press (the list scrolled)
    // clicks it first.
    list->userDoubleClick(5);
    EXPECT_EQ(selection(), (std::set<int>{3, 5}));
    EXPECT_EQ(takeLog(), "change;dblclick " + dir / "f5" + ";");
}

// One click with the selection expected after it. The field fires tells whether the click makes
// another entry current, which is what brings the change event, not whether the selection differs.
struct Click {
    int index;
    bool shift, ctrl;
    std::set<int> selected;
    bool fires;
};

// The clicks run in order on the same list and build on each other. After each one the clicked
// entry must be current, even when the click turned it off, and SelCount() must agree with the
// entries counted one by one.
void runClicks(TFileListBox* list, ListForm* form, const std::vector<Click>& clicks)
{
    for (std::size_t n = 0; n < clicks.size(); ++n) {
        const Click& c = clicks[n];
        form->log.clear();
        list->userSelect(c.index, c.shift, c.ctrl);
        std::set<int> selected;
        for (int i = 0; i < list->Count(); ++i)
            if (list->Selected(i))
                selected.insert(i);
        EXPECT_EQ(selected, c.selected) << "click " << n;
        EXPECT_EQ(list->SelCount(), int(c.selected.size())) << "click " << n;
        EXPECT_EQ(list->ItemIndex(), c.index) << "click " << n;
        EXPECT_EQ(form->log, c.fires ? "change;" : "") << "click " << n;
    }
}

TEST_F(FileListTest, MultipleSelectionExtendsWithShiftAndCtrl)
{
    show(tenFiles);
    list->SetMultiSelect(true);
    // With multiple selection the focus stands on the first entry, which is not selected.
    EXPECT_EQ(list->ItemIndex(), 0);
    EXPECT_EQ(list->SelCount(), 0);
    // The current entry gives a file name only while it is selected, so here the name is empty
    // although ItemIndex() is 0.
    EXPECT_EQ(list->FileName(), "");
    runClicks(list, form,
              {
                  {2, false, false, {2}, true},
                  {5, true, false, {2, 3, 4, 5}, true},
                  {7, false, true, {2, 3, 4, 5, 7}, true},
                  // Toggling the current entry fires nothing; it stays current, unselected.
                  {7, false, true, {2, 3, 4, 5}, false},
                  {3, false, false, {3}, true},
                  {1, true, true, {1, 2, 3}, true},
              });
    // Three entries are selected; the name is that of the current one.
    EXPECT_EQ(list->FileName(), dir / "f1");
}

TEST_F(FileListTest, WithoutExtendedSelectEveryClickTurnsOneEntryOver)
{
    show(tenFiles);
    list->SetMultiSelect(true);
    list->SetExtendedSelect(false);
    // Shift and Ctrl make no difference in this mode. The third click turns entry 3 off without an
    // event, as 3 was current already. The fourth turns 1 off but fires, because the current entry
    // moves from 3 to 1.
    runClicks(list, form,
              {
                  {1, false, false, {1}, true},
                  {3, false, false, {1, 3}, true},
                  {3, true, false, {1}, false},
                  {1, false, true, {}, true},
              });
}

TEST_F(FileListTest, SelectionModeRebuildsOnlyOnADifferentValue)
{
    show({"a", "b"});
    list->SetItemIndex(1);
    takeLog();
    // The new file reveals a reading: the count stays 2 as long as the setters are given the
    // values the list already has.
    dir.AddFile("c");
    list->SetMultiSelect(false);
    list->SetExtendedSelect(true);
    EXPECT_EQ(takeLog(), "");
    EXPECT_EQ(list->Count(), 2);

    list->SetMultiSelect(true);
    EXPECT_EQ(takeLog(), "change;");
    EXPECT_EQ(list->Items(), (Names{"a", "b", "c"}));
    list->SelectAll();
    EXPECT_EQ(list->SelCount(), 3);
    EXPECT_EQ(list->ItemIndex(), 0);
    list->SetExtendedSelect(false);
    // One change, from the reading alone: SelectAll fired nothing. The reading also dropped the
    // selection.
    EXPECT_EQ(takeLog(), "change;");
    EXPECT_EQ(list->SelCount(), 0);
    list->SetMultiSelect(false);
    EXPECT_EQ(takeLog(), "change;");
    // Back in single selection no entry is current after the reading, where multiple selection
    // puts the current entry on 0.
    EXPECT_EQ(list->ItemIndex(), -1);
    // One selected entry at most with single selection.
    list->SelectAll();
    list->SetSelected(0, true);
    list->SetSelected(2, true);
    EXPECT_EQ(selection(), (std::set<int>{2}));
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(takeLog(), "");
}

TEST_F(FileListTest, ReplacedEntryKeepsItsPlace)
{
    show({"a", "b", "c"});
    list->SetItemIndex(1);
    takeLog();
    list->SetItem(1, "zzz");
    EXPECT_EQ(list->Items(), (Names{"a", "zzz", "c"}));
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_EQ(list->FileName(), dir / "zzz");

    list->SetMultiSelect(true);
    list->userSelect(0);
    list->userSelect(2, true);
    takeLog();
    list->SetItem(1, "0-first");
    EXPECT_EQ(list->Items(), (Names{"a", "0-first", "c"}));
    EXPECT_EQ(selection(), (std::set<int>{0, 2}));
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(takeLog(), "");

    // A group run's renames at once: out-of-range or repeated indexes are passed over.
    list->SetItems({{0, "x0"}, {0, "again"}, {2, "x2"}, {7, "beyond"}});
    EXPECT_EQ(list->Items(), (Names{"x0", "0-first", "x2"}));
    EXPECT_EQ(selection(), (std::set<int>{}));
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(takeLog(), "");

    // The texts made ahead (while a run's files move) change nothing until they are put in
    // place; made of the list before it changed, they are made again.
    list->SelectAll();
    const std::vector<std::pair<int, std::string_view>> one = {{1, "m1"}, {1, "twice"}};
    TFileListBox::TItemsAfter made = list->ItemsAfter(one);
    EXPECT_EQ(list->Items(), (Names{"x0", "0-first", "x2"}));
    list->SetItems(one, std::move(made));
    EXPECT_EQ(list->Items(), (Names{"x0", "m1", "x2"}));
    EXPECT_EQ(selection(), (std::set<int>{0, 2}));
    const std::vector<std::pair<int, std::string_view>> two = {{0, "n0"}, {2, "n2"}};
    made = list->ItemsAfter(two);
    list->SetItem(1, "changed");
    list->SetItems(two, std::move(made));
    EXPECT_EQ(list->Items(), (Names{"n0", "changed", "n2"}));
    EXPECT_EQ(selection(), (std::set<int>{}));
}

TEST_F(FileListTest, ReadingAgainFindsWhatChangedOnDiskAndSortsRenamedEntriesAgain)
{
    show({"b.txt", "a.txt", "c.log"});
    auto again = [&] { list->Update(); };
    auto renameOnDisk = [&](const char* from, const char* to) {
        ASSERT_EQ(::rename((dir / from).c_str(), (dir / to).c_str()), 0);
    };
    EXPECT_EQ(list->Items(), (Names{"a.txt", "b.txt", "c.log"}));
    // As many names as before, one of them another.
    renameOnDisk("b.txt", "d.txt");
    again();
    EXPECT_EQ(list->Items(), (Names{"a.txt", "c.log", "d.txt"}));
    // Only the case of a name changed: the same order, other bytes.
    renameOnDisk("a.txt", "A.txt");
    again();
    EXPECT_EQ(list->Items(), (Names{"A.txt", "c.log", "d.txt"}));
    dir.AddFile("B.txt");
    ASSERT_EQ(::unlink((dir / "c.log").c_str()), 0);
    list->SetMultiSelect(true);
    EXPECT_EQ(list->Items(), (Names{"A.txt", "B.txt", "d.txt"}));
    // A mask and back, a file taken by two patterns.
    list->SetMask("*.txt;d*");
    EXPECT_EQ(list->Items(), (Names{"A.txt", "B.txt", "d.txt", "d.txt"}));
    list->SetMask("*.*");
    EXPECT_EQ(list->Items(), (Names{"A.txt", "B.txt", "d.txt"}));

    // Entries renamed in place stand out of order until the next reading sorts them.
    renameOnDisk("A.txt", "z.txt");
    list->SetItem(0, "z.txt");
    EXPECT_EQ(list->Items(), (Names{"z.txt", "B.txt", "d.txt"}));
    again();
    EXPECT_EQ(list->Items(), (Names{"B.txt", "d.txt", "z.txt"}));
    renameOnDisk("B.txt", "y.txt");
    renameOnDisk("d.txt", "c.txt");
    list->SetItems({{0, "y.txt"}, {1, "c.txt"}});
    EXPECT_EQ(list->Items(), (Names{"y.txt", "c.txt", "z.txt"}));
    list->SetMultiSelect(false);
    EXPECT_EQ(list->Items(), (Names{"c.txt", "y.txt", "z.txt"}));
}

TEST_F(FileListTest, VanishedFolderThrowsAndTheListKeepsItsEntries)
{
    dir.AddFile("gone/a.txt");
    dir.AddFile("gone/b.txt");
    show({});
    list->SetDirectory(dir / "gone");
    // The files go first because rmdir removes only an empty folder.
    unlink((dir / "gone/a.txt").c_str());
    unlink((dir / "gone/b.txt").c_str());
    ASSERT_EQ(rmdir((dir / "gone").c_str()), 0);
    takeLog();

    // The plus turns each lambda into a plain function pointer. Without it the three would have
    // different types and could not stand in one braced list.
    for (auto reading : {+[](TFileListBox* l) { l->Update(); },
                         +[](TFileListBox* l) { l->SetMultiSelect(!l->MultiSelect()); },
                         +[](TFileListBox* l) { l->SetMask("*.txt"); }}) {
        try {
            reading(list);
            ADD_FAILURE() << "no exception";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.Message(), "I/O error 2");
            // 2 is the system's error number for a path that does not exist.
            EXPECT_EQ(e.ErrorCode, 2);
        }
        EXPECT_EQ(list->Items(), (Names{"a.txt", "b.txt"}));
        EXPECT_EQ(list->Directory(), dir / "gone");
    }
    // None of the three failed readings fired a change.
    EXPECT_EQ(takeLog(), "");
}

TEST_F(FileListTest, FolderThatCannotBeEnteredChangesNothing)
{
    show({"a.txt", "plain"});
    try {
        // An ordinary file stands where a folder is expected; the system's error number for that
        // is 20.
        list->SetDirectory(dir / "plain");
        ADD_FAILURE() << "no exception";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "I/O error 20");
    }
    EXPECT_EQ(list->Directory(), dir.Path());
    EXPECT_EQ(list->Items(), (Names{"a.txt", "plain"}));
    // The process stays in the old folder too, so the list's folder and the current one still
    // agree.
    EXPECT_EQ(cwd(), dir.Path());
}

TEST_F(FileListTest, UnreadableFolderIsAccessDenied)
{
    dir.AddFile("locked/a.txt");
    ASSERT_TRUE(GiveToNobody(dir.Path()));
    AsNobody nobody;
    if (nobody.Failed())
        GTEST_SKIP() << "cannot act as another user";
    show({});
    ASSERT_EQ(chmod((dir / "locked").c_str(), 0), 0);
    try {
        list->SetDirectory(dir / "locked");
        ADD_FAILURE() << "no exception";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "File access denied");
    }
    EXPECT_EQ(list->Directory(), dir.Path());
}

TEST_F(FileListTest, ListOffAFormReadsAtOnce)
{
    dir.AddFile("a.txt");
    // Without an owner there is no form whose first showing would fill the list, so it stays empty
    // until Update() is called, and that call reads and fires at once.
    TFileListBox loose(nullptr);
    std::string log;
    loose.OnChange = [&](TObject*) { log += "change;"; };
    EXPECT_EQ(loose.Count(), 0);
    loose.Update();
    EXPECT_EQ(loose.Items(), (Names{"a.txt"}));
    EXPECT_EQ(log, "change;");
}

TEST_F(FileListTest, RowsFollowTheFont)
{
    show({});
    TFont f = list->Font();
    // Size and Height are different measures: size 11 gives a height of 15, and the rows take the
    // height.
    f.SetSize(11);
    list->SetFont(f);
    EXPECT_EQ(list->ItemHeight(), f.Height);
    EXPECT_EQ(list->ItemHeight(), 15);
}

} // namespace
