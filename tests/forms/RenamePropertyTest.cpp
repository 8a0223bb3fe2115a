// Randomized runs of both rename pages on random folders: names that collide with the names a
// run makes, chains and cycles of them, case twins, trailing dots and spaces, names of 200 to
// 255 bytes, bytes that are not UTF-8, hidden files. After every run each original content is
// on disk exactly once (nothing overwritten, nothing lost, nothing doubled), every moved
// entry names its own file at its new name as it stands on disk, every refused entry is in the
// report, and a name refused as taken is one that stays taken: by a file the run did not move
// away, or by the first of two entries given it.
//
// The suite runs fixed seeds; QUORVIX_PROPERTY_SEEDS=N runs seeds 1 to N instead, and
// QUORVIX_PROPERTY_SEED=S runs seed S alone, to follow up a failure.

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "forms/quorv1.h"

namespace {

using Names = std::vector<std::string>;

std::vector<unsigned> seeds(unsigned fixedCount)
{
    if (const char* one = std::getenv("QUORVIX_PROPERTY_SEED"))
        return {unsigned(std::strtoul(one, nullptr, 10))};
    unsigned count = fixedCount;
    if (const char* many = std::getenv("QUORVIX_PROPERTY_SEEDS"))
        count = unsigned(std::strtoul(many, nullptr, 10));
    std::vector<unsigned> out;
    for (unsigned s = 1; s <= count; ++s)
        out.push_back(s);
    return out;
}

// Answers every box with its default button and keeps it for the checks.
class RecordingHost : public TDialogHost {
public:
    TBoxButton ShowBox(const TBoxRequest& box) override
    {
        boxes.push_back(box);
        return box.defaultButton;
    }
    void RunModal(TForm& form) override { form.SetModalResult(mrCancel); }
    std::vector<TBoxRequest> boxes;
};

class Random {
public:
    explicit Random(unsigned seed) : engine_(seed) {}
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <class T> const T& Pick(const std::vector<T>& from)
    {
        return from[std::size_t(Below(int(from.size())))];
    }

private:
    std::mt19937 engine_;
};

// A long stem of whole characters, some of two bytes, so that a cut at 255 bytes can fall
// inside one.
std::string longStem(Random& r)
{
    const int bytes = 200 + r.Below(50);
    std::string s;
    while (int(s.size()) < bytes)
        s += r.Chance(30) ? "\xc3\xa9" : "L";
    return s;
}

const Names stems = {"a", "A", "b", "n1", "n2",  "N1",  "n3",
                     "x", "1", "2", "3",  "foo", "Foo", "a-1"};
const Names exts = {"", "", ".txt", ".TXT", ".", ".t", ".txt.bak"};
const Names trails = {"", "", "", ".", " ", ". ", "  ", ".."};

std::string randomFileName(Random& r)
{
    std::string stem = r.Chance(10) ? longStem(r) : r.Pick(stems);
    if (r.Chance(8))
        stem += r.Chance(50) ? "\xff" : "\xc3"; // not UTF-8: a stray byte, a cut character
    std::string name = stem + r.Pick(exts) + r.Pick(trails);
    if (r.Chance(5))
        name = "." + name; // a hidden file, which no run may touch
    return name.size() > 255 ? name.substr(0, 255) : name;
}

std::string caseTwin(std::string name)
{
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return name;
}

// The folder, the window on it, and the contents as they were made.
class World {
public:
    explicit World(Random& r)
    {
        std::set<std::string> names;
        const int count = 2 + r.Below(12);
        while (int(names.size()) < count) {
            const std::string name = randomFileName(r);
            names.insert(name);
            // Twins: the same name with another trailing run, or in another case.
            if (r.Chance(30) && name.size() < 254)
                names.insert(r.Chance(50) ? name + r.Pick(Names{".", " ", ". "}) : caseTwin(name));
        }
        int k = 0;
        for (const std::string& name : names) {
            const std::string content = "content " + std::to_string(++k);
            dir.AddFile(name, content);
            contents.insert(content);
        }
        saved_ = Application;
        Application = &app;
        app.SetHost(&host);
        app.CreateForm(Form1);
        form = Form1;
        app.Run();
    }
    ~World()
    {
        Form1 = nullptr;
        app.SetHost(nullptr);
        Application = saved_;
    }

    TFileListBox& List() const { return *form->FileListBox1; }
    std::string Entry(int i) const { return List().Item(i); }
    std::optional<std::string> ContentOf(const std::string& name) const
    {
        if (!dir.Exists(name))
            return std::nullopt;
        return dir.Read(name);
    }
    void Remove(const std::string& name)
    {
        contents.erase(dir.Read(name));
        ASSERT_EQ(::unlink((dir / name).c_str()), 0);
    }

    // Every content that should be there is on disk exactly once, and nothing else is.
    void ExpectEachContentOnce() const
    {
        std::map<std::string, int> seen;
        for (const std::string& name : dir.Names())
            ++seen[dir.Read(name)];
        for (const std::string& content : contents)
            EXPECT_EQ(seen[content], 1) << content;
        EXPECT_EQ(seen.size(), contents.size());
    }

    TempFolder dir;
    RecordingHost host;
    TApplication app;
    TForm1* form = nullptr;
    std::set<std::string> contents;

private:
    TApplication* saved_ = nullptr;
};

// ---- The group run

void setBox(TCheckBox* box, bool ticked)
{
    if (box->Checked() != ticked)
        box->userClick();
}

void paste(TEdit* field, const std::string& text)
{
    field->userEdit(text, int(text.size()), 0);
}

void randomGroupSettings(Random& r, TForm1& f)
{
    const bool newExt = r.Chance(40);
    setBox(f.cbChgGroupFn, !newExt || r.Chance(60));
    setBox(f.cbKeepOriName, r.Chance(50));
    paste(f.sAddinFront, r.Pick(Names{"", "", "n", "N", "x", ".", "a\t", " ", "1"}));
    if (f.cbKeepOriName->Checked())
        paste(f.sAddinBack, r.Pick(Names{"", "-", " ", ".", "\xc3\xa9"}));
    TypeMasked(f.iStartSeqNumber, r.Pick(Names{"1", "1", "2", "0", "9", "99"}));
    paste(f.sAddinSeqBack, r.Pick(Names{"", "", ".", " ", ".txt", "\n"}));
    setBox(f.cbLeading0, r.Chance(30));
    if (f.cbLeading0->Checked())
        TypeMasked(f.iSeqLen, r.Pick(Names{"1", "2", "3"}));
    setBox(f.cbChgGroupExt, newExt);
    if (newExt)
        paste(f.sChgGroupExt, r.Pick(Names{"txt", "TXT", "", ".", " ", "t"}));
}

void randomSelection(Random& r, World& w)
{
    w.form->Button3->userClick(); // "&None"
    for (int i = 0; i < w.List().Count(); ++i)
        if (r.Chance(60))
            w.List().userSelect(i, false, true);
}

// The refused entries, in list order, as the report names them.
void expectReport(const World& w, std::size_t boxesBefore, const Names& refused)
{
    const std::vector<TBoxRequest>& boxes = w.host.boxes;
    if (refused.empty()) {
        EXPECT_EQ(boxes.size(), boxesBefore);
        return;
    }
    ASSERT_EQ(boxes.size(), boxesBefore + 1);
    const std::string& text = boxes.back().text;
    std::string expectedStart = "Some files could not be renamed:";
    std::size_t at = expectedStart.size();
    ASSERT_EQ(text.substr(0, at), expectedStart);
    for (std::size_t k = 0; k < refused.size() && k < 10; ++k) {
        const std::string line = "\n" + refused[k] + " -> ";
        ASSERT_EQ(text.substr(at, line.size()), line) << text;
        // A line ends at the next line break that is followed by the next line's start.
        const std::string next = k + 1 < refused.size() && k + 1 < 10
                                     ? "\n" + refused[k + 1] + " -> "
                                     : (refused.size() > 10 ? "\n... and " : "");
        const std::size_t end = next.empty() ? text.size() : text.find(next, at + line.size());
        ASSERT_NE(end, std::string::npos) << text;
        at = end;
    }
    if (refused.size() > 10) {
        EXPECT_EQ(text.substr(at), "\n... and " + std::to_string(refused.size() - 10) + " more");
    }
}

// Returns whether a file vanished, after which the list is stale until it is read anew.
bool groupRun(Random& r, World& w)
{
    TFileListBox& list = w.List();
    randomGroupSettings(r, *w.form);
    bool vanished = false;
    std::string gone;   // the selected entry whose file vanished
    if (r.Chance(30)) { // a selected file vanishes before the run
        std::vector<int> present;
        for (int i = 0; i < list.Count(); ++i)
            if (list.Selected(i) && w.dir.Exists(list.Item(i)))
                present.push_back(i);
        if (!present.empty()) {
            gone = list.Item(r.Pick(present));
            w.Remove(gone);
            vanished = true;
        }
    }
    struct Before {
        std::string entry;
        bool selected;
        std::optional<std::string> content;
    };
    std::vector<Before> before;
    for (int i = 0; i < list.Count(); ++i)
        before.push_back({list.Item(i), list.Selected(i), w.ContentOf(list.Item(i))});
    const std::size_t boxes = w.host.boxes.size();
    // Each selected entry's new name as it will stand on disk, as the page builds it.
    std::map<int, std::string> newNames;
    std::map<std::string, int> claims;
    const TPlan plan = w.form->PlanGroupPage();
    for (const TPlanRow& row : plan.Rows())
        newNames[row.Entry] = std::string(row.DiskName);

    w.form->btnGroupRename->userClick();

    SCOPED_TRACE(w.host.boxes.size() > boxes ? w.host.boxes.back().text : "no report");
    w.ExpectEachContentOnce();
    EXPECT_EQ(list.Count(), int(before.size()));
    if (list.Count() != int(before.size()))
        return vanished;
    Names refused;
    for (int i = 0; i < list.Count(); ++i) {
        const Before& b = before[std::size_t(i)];
        const std::string now = list.Item(i);
        SCOPED_TRACE("entry " + b.entry);
        if (!b.selected || list.Selected(i)) {
            // Not part of the run, or refused: the entry and its file are as they were.
            EXPECT_EQ(now, b.entry);
            // A vanished file's name may have been taken by another entry's new name since.
            if (b.content) {
                EXPECT_EQ(w.ContentOf(now), b.content);
            }
            if (b.selected) {
                refused.push_back(b.entry);
                // Taken: by a file that stays, by an earlier entry given the same name, or by
                // the vanished entry, whose move failed and so never freed its name.
                const std::string& wanted = newNames[i];
                const bool taken = !wanted.empty() && (w.dir.Exists(wanted) || wanted == gone);
                if (!taken && claims[wanted] == 0 && !wanted.empty() &&
                    w.host.boxes.size() > boxes) {
                    const std::string& text = w.host.boxes.back().text;
                    const std::string line = b.entry + " -> " + wanted + ": ";
                    const std::size_t at = text.find(line);
                    if (at != std::string::npos) {
                        EXPECT_NE(text.substr(at + line.size(), 52),
                                  "Cannot create a file when that file already exists.")
                            << wanted;
                    }
                }
                ++claims[wanted];
            }
            continue;
        }
        ++claims[newNames[i]];
        // Moved: the entry names the file it named before, as it now stands on disk.
        EXPECT_TRUE(b.content.has_value());
        EXPECT_EQ(w.ContentOf(now), b.content) << now;
        EXPECT_EQ(now, newNames[i]);
        EXPECT_FALSE(now.empty());
        if (now.empty())
            continue;
        EXPECT_NE(now.front(), '.');
        EXPECT_NE(now.back(), '.');
        EXPECT_NE(now.back(), ' ');
    }
    expectReport(w, boxes, refused);
    return vanished;
}

TEST(RenameProperty, GroupRunsKeepEveryFileAndReportEveryRefusal)
{
    for (unsigned seed : seeds(150)) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random r(seed);
        World w(r);
        w.form->cmdActiveGroupClick(w.form->cmdActiveGroup);
        const int runs = 1 + r.Below(3);
        bool stale = false;
        for (int run = 0; run < runs; ++run) {
            SCOPED_TRACE("run " + std::to_string(run + 1));
            if (run == 0 || stale || r.Chance(50)) {
                if (stale || (run > 0 && r.Chance(50)))
                    w.form->Button9->userClick(); // "Refresh" reads the folder anew
                randomSelection(r, w);
            }
            stale = groupRun(r, w);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

// ---- The single rename

const Names typedStems = {"a",  "A",  "b",    "n1",   "x",    "foo",  "Foo", "",   ".", ".x",
                          "a.", "a ", "a. .", "x\ty", "a\nb", "\xfe", "1",   "n2", "B"};
const Names typedExts = {"", "txt", "TXT", ".", " ", "t.", "bak"};

std::string typedStem(Random& r)
{
    return r.Chance(8) ? longStem(r) + "xx" : r.Pick(typedStems);
}

TEST(RenameProperty, SingleRenamesKeepEveryFileAndReportEveryRefusal)
{
    for (unsigned seed : seeds(150)) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random r(seed);
        World w(r);
        TForm1& f = *w.form;
        TFileListBox& list = w.List();
        if (list.Count() == 0)
            continue;
        const int steps = 2 + r.Below(8);
        std::string loadedContent;
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            if (step == 0 || r.Chance(30)) {
                list.userSelect(r.Below(list.Count()));
                loadedContent = w.dir.Read(f.OriDiskName());
            }
            const std::size_t boxes = w.host.boxes.size();
            switch (r.Below(4)) {
            case 0: // a new stem, then Tab renames as the field is left
                f.userFocus(f.FileNameEdit);
                f.FileNameEdit->userEdit(typedStem(r), 0, 0);
                f.userTab();
                break;
            case 1: // a new extension, then "Rename"
                f.userFocus(f.FileExtEdit);
                f.FileExtEdit->userEdit(r.Pick(typedExts), 0, 0);
                f.BitBtn3->userClick();
                break;
            case 2: // a case mode, which converts the field; "Rename" applies it
                (r.Chance(50) ? f.FileNameCase : f.FileExtCase)->userSelect(r.Below(3));
                f.BitBtn3->userClick();
                break;
            default: // both fields, then Enter
                f.userFocus(f.FileNameEdit);
                f.FileNameEdit->userEdit(typedStem(r), 0, 0);
                f.FileExtEdit->userEdit(r.Pick(typedExts), 0, 0);
                f.userFocus(f.FileNameEdit);
                f.FileNameEdit->userKey('\r');
                break;
            }

            w.ExpectEachContentOnce();
            ASSERT_NE(list.ItemIndex(), -1);
            const std::string disk = f.OriDiskName();
            // The entry shows the loaded file as it stands on disk, with its own content.
            EXPECT_EQ(list.Item(list.ItemIndex()), disk);
            ASSERT_TRUE(w.dir.Exists(disk)) << disk;
            EXPECT_EQ(w.dir.Read(disk), loadedContent) << disk;
            EXPECT_NE(disk.front(), '.');
            // Fields that differ from the stored parts are a rename that was refused, and the
            // last box says so.
            const std::string typed = f.FileNameEdit->Text() + "." + f.FileExtEdit->Text();
            if (typed != f.OriFileName() + "." + f.OriFileExt()) {
                ASSERT_GT(w.host.boxes.size(), boxes) << typed;
                const std::string& text = w.host.boxes.back().text;
                // The new name as it would stand on disk, or as typed where it cannot.
                std::string onDisk = typed;
                while (!onDisk.empty() && (onDisk.back() == '.' || onDisk.back() == ' '))
                    onDisk.pop_back();
                const std::string tail =
                    "File: " + disk + " -> " + (onDisk.empty() ? typed : onDisk);
                EXPECT_EQ(text.substr(text.size() - std::min(text.size(), tail.size())), tail);
            }
            for (std::size_t b = boxes; b < w.host.boxes.size(); ++b) {
                const std::string& text = w.host.boxes[b].text;
                const bool question = w.host.boxes[b].kind != TBoxKind::Plain;
                EXPECT_TRUE(question || text.find("\r\nFile: ") != std::string::npos) << text;
            }
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

} // namespace
