// The "Group" page: renames the selected entries to a numbered series.

#include <algorithm>
#include <charconv>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "forms/EntryMove.h"
#include "forms/FailedMoves.h"
#include "forms/Look.h"
#include "forms/quorv1.h"
#include "platform/Files.h"
#include "platform/NameResolve.h"
#include "platform/Text.h"
#include "platform/Utf8.h"
#include "ui/Dialogs.h"

namespace {

constexpr TColor pageGreen = RGB(196, 255, 210);
constexpr TColor extensionViolet = RGB(244, 220, 248);
constexpr TColor blueText = RGB(0, 0, 255);
constexpr TColor greenText = RGB(0, 128, 0);

TFont pageFontIn(TColor color)
{
    TFont f = WindowFont();
    f.Color = color;
    return f;
}

} // namespace

void TForm1::layoutGroup()
{
    Group->SetFont(WindowFont());

    // The two shapes come first so that they lie behind every control of the page.
    Shape2 = new TShape(Group);
    Shape2->Name = "Shape2";
    Shape2->SetBounds(0, -4, 233, 325);
    Shape2->SetBrushColor(pageGreen);
    Shape2->SetPenColor(pageGreen);

    Shape1 = new TShape(Group);
    Shape1->Name = "Shape1";
    Shape1->SetBounds(8, 82, 120, 57);
    Shape1->SetBrushColor(extensionViolet);
    Shape1->SetPenColor(extensionViolet);

    cbChgGroupFn = new TCheckBox(Group);
    cbChgGroupFn->Name = "cbChgGroupFn";
    cbChgGroupFn->SetBounds(16, 6, 105, 17);
    cbChgGroupFn->SetCaption("Change FileName");
    cbChgGroupFn->SetChecked(true);
    cbChgGroupFn->SetColor(pageGreen);
    cbChgGroupFn->SetFont(pageFontIn(blueText));
    cbChgGroupFn->SetTabOrder(14);
    cbChgGroupFn->OnClick = handler(this, &TForm1::cbChgGroupFnClick);

    sAddinFront = new TEdit(Group);
    sAddinFront->Name = "sAddinFront";
    sAddinFront->SetBounds(6, 54, 49, 21);
    sAddinFront->SetTabOrder(2);

    cbKeepOriName = new TCheckBox(Group);
    cbKeepOriName->Name = "cbKeepOriName";
    cbKeepOriName->SetBounds(66, 54, 14, 16);
    cbKeepOriName->SetChecked(true);
    cbKeepOriName->SetColor(pageGreen);
    cbKeepOriName->SetTabOrder(3);
    cbKeepOriName->OnClick = handler(this, &TForm1::cbKeepOriNameClick);

    sAddinBack = new TEdit(Group);
    sAddinBack->Name = "sAddinBack";
    sAddinBack->SetBounds(91, 54, 57, 21);
    sAddinBack->SetTabOrder(4);
    sAddinBack->SetAccessibleName("Suffix after name"); // both suffix labels read "Suffix"

    iStartSeqNumber = new TMaskEdit(Group);
    iStartSeqNumber->Name = "iStartSeqNumber";
    iStartSeqNumber->SetBounds(148, 54, 38, 21);
    iStartSeqNumber->SetEditMask("99999;1; ");
    iStartSeqNumber->SetMaxLength(5);
    iStartSeqNumber->SetText("1    ");
    iStartSeqNumber->SetTabOrder(5);

    sAddinSeqBack = new TEdit(Group);
    sAddinSeqBack->Name = "sAddinSeqBack";
    sAddinSeqBack->SetBounds(186, 54, 41, 21);
    sAddinSeqBack->SetTabOrder(10);
    sAddinSeqBack->SetAccessibleName("Suffix after number");

    cbLeading0 = new TCheckBox(Group);
    cbLeading0->Name = "cbLeading0";
    cbLeading0->SetBounds(139, 81, 71, 17);
    cbLeading0->SetCaption("Leading 0");
    cbLeading0->SetColor(pageGreen);
    cbLeading0->SetTabOrder(6);
    cbLeading0->OnClick = handler(this, &TForm1::cbLeading0Click);

    iSeqLen = new TMaskEdit(Group);
    iSeqLen->Name = "iSeqLen";
    iSeqLen->SetBounds(138, 101, 17, 21);
    iSeqLen->SetEditMask("9;1; ");
    iSeqLen->SetMaxLength(1);
    iSeqLen->SetText(" ");
    iSeqLen->SetEnabled(false);
    iSeqLen->SetTabOrder(7);

    cbChgGroupExt = new TCheckBox(Group);
    cbChgGroupExt->Name = "cbChgGroupExt";
    cbChgGroupExt->SetBounds(14, 89, 97, 17);
    cbChgGroupExt->SetCaption("Change FileExt");
    cbChgGroupExt->SetColor(extensionViolet);
    cbChgGroupExt->SetFont(pageFontIn(blueText));
    cbChgGroupExt->SetTabOrder(9);
    cbChgGroupExt->OnClick = handler(this, &TForm1::cbChgGroupExtClick);

    sChgGroupExt = new TEdit(Group);
    sChgGroupExt->Name = "sChgGroupExt";
    sChgGroupExt->SetAccessibleName("New extension");
    sChgGroupExt->SetBounds(14, 105, 73, 21);
    sChgGroupExt->SetEnabled(false);
    sChgGroupExt->SetTabOrder(8);

    btnGroupRename = new TButton(Group);
    btnGroupRename->Name = "btnGroupRename";
    btnGroupRename->SetBounds(8, 159, 65, 33);
    btnGroupRename->SetCaption("&Rename");
    btnGroupRename->SetFont(pageFontIn(greenText));
    btnGroupRename->SetTabOrder(1);
    btnGroupRename->OnClick = handler(this, &TForm1::btnGroupRenameClick);

    // Kept for a file picker the page never got: it stays disabled and does nothing.
    Button6 = new TButton(Group);
    Button6->Name = "Button6";
    Button6->SetBounds(8, 200, 65, 33);
    Button6->SetCaption("&Select...");
    Button6->SetEnabled(false);
    Button6->SetTabOrder(17);

    // The green panel frames "&All" and "&None", so it is made before them and lies behind.
    Panel1 = new TPanel(Group);
    Panel1->Name = "Panel1";
    Panel1->SetBounds(90, 153, 53, 82);
    Panel1->SetColor(greenText);
    Panel1->SetTabOrder(11);

    Button2 = new TButton(Group);
    Button2->Name = "Button2";
    Button2->SetBounds(99, 162, 35, 27);
    Button2->SetCaption("&All");
    Button2->SetTabOrder(13);
    Button2->OnClick = handler(this, &TForm1::ClickSelAll);

    Button3 = new TButton(Group);
    Button3->Name = "Button3";
    Button3->SetBounds(99, 196, 35, 27);
    Button3->SetCaption("&None");
    Button3->SetTabOrder(12);
    Button3->OnClick = handler(this, &TForm1::ClickSelNone);

    CheckBox1 = new TCheckBox(Group);
    CheckBox1->Name = "CheckBox1";
    CheckBox1->SetBounds(11, 253, 118, 18);
    CheckBox1->SetCaption("One by One Select");
    CheckBox1->SetColor(pageGreen);
    CheckBox1->SetTabOrder(0);
    CheckBox1->OnClick = handler(this, &TForm1::CheckBox1Click);

    // The titles stand above the name's fields from left to right in the order their texts
    // are joined; the length's two lines stand to the right of its field.
    struct TitleRow {
        TLabel** label;
        const char* name;
        const char* caption;
        int left, top, width;
        TWinControl* field;
    };
    const TitleRow titles[] = {
        {&Label12, "Label12", "Prefix", 6, 38, 26, sAddinFront},
        {&Label16, "Label16", "Keep", 56, 28, 24, cbKeepOriName},
        {&Label17, "Label17", "Original", 56, 39, 37, cbKeepOriName},
        {&Label13, "Label13", "Suffix", 102, 38, 26, sAddinBack},
        {&Label14, "Label14", "Start Seq.", 147, 25, 48, iStartSeqNumber},
        {&Label19, "Label19", "Number", 147, 36, 37, iStartSeqNumber},
        {&Label18, "Label18", "Suffix", 198, 38, 26, sAddinSeqBack},
        {&Label15, "Label15", "Seq. Number", 158, 97, 61, iSeqLen},
        {&Label20, "Label20", "Length", 159, 110, 33, iSeqLen},
    };
    for (const TitleRow& row : titles) {
        auto* label = new TLabel(Group);
        label->Name = row.name;
        label->SetBounds(row.left, row.top, row.width, 13);
        label->SetCaption(row.caption);
        label->SetColor(pageGreen);
        label->SetFocusControl(row.field);
        *row.label = label;
    }
}

// The box only chooses the shape of the names at the next run; the fields stay as they are.
void TForm1::cbChgGroupFnClick(TObject*) {}

void TForm1::cbKeepOriNameClick(TObject*)
{
    if (cbKeepOriName->Checked()) {
        sAddinBack->SetEnabled(true);
        return;
    }
    sAddinBack->SetText("");
    sAddinBack->SetEnabled(false);
}

void TForm1::cbLeading0Click(TObject*)
{
    if (cbLeading0->Checked()) {
        iSeqLen->SetText("2");
        iSeqLen->SetEnabled(true);
        return;
    }
    iSeqLen->SetText("");
    iSeqLen->SetEnabled(false);
}

// Every click starts the new extension afresh.
void TForm1::cbChgGroupExtClick(TObject*)
{
    sChgGroupExt->SetText("");
    sChgGroupExt->SetEnabled(cbChgGroupExt->Checked());
}

namespace {

constexpr std::size_t maxPart = 255;

// What every name of one run is built from, read from the page when the run starts.
struct TGroupShape {
    bool changeName;
    bool keepName;
    bool changeExt;
    std::string prefix;
    std::string suffix;
    std::string numberSuffix;
    std::string newExt;
};

// The run's names, each ended by a NUL so that it goes to the system as it stands, in blocks
// that never move: a name's view stays good for the whole run, and no name costs a block of
// its own.
class TNameStore {
public:
    std::string_view Add(std::initializer_list<std::string_view> parts)
    {
        std::size_t size = 0;
        for (const std::string_view part : parts)
            size += part.size();
        if (blocks_.empty() || left_ < size + 1) {
            const std::size_t block = std::max(size + 1, blockSize);
            blocks_.emplace_back(new char[block]);
            next_ = blocks_.back().get();
            left_ = block;
        }
        char* const start = next_;
        for (const std::string_view part : parts)
            next_ = std::copy(part.begin(), part.end(), next_);
        *next_++ = '\0';
        left_ -= size + 1;
        return std::string_view(start, size);
    }

private:
    static constexpr std::size_t blockSize = 256 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
};

// The entry's new name, added to the store.
std::string_view groupName(const TGroupShape& shape, std::string_view entry,
                           std::string_view number, TNameStore& store)
{
    const TNameParts split = SplitGroupNameParts(entry);
    const std::string_view ext = shape.changeExt ? std::string_view(shape.newExt) : split.Ext;
    if (!shape.changeName)
        return store.Add({split.Stem, ext});
    if (!shape.keepName)
        return store.Add({shape.prefix, number, shape.numberSuffix, ext});
    return store.Add({shape.prefix, split.Stem, shape.suffix, number, shape.numberSuffix, ext});
}

// The sequence number as "%d" writes it, or "%0<width>d" with leading zeros: the sign first,
// then zeros up to the width. Written without the format machinery, since a run formats one
// number per file.
class TSequenceNumber {
public:
    explicit TSequenceNumber(int width) : width_(width) {}
    std::string_view Of(int n)
    {
        char digits[16];
        const unsigned magnitude = n < 0 ? 0u - unsigned(n) : unsigned(n);
        const char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
        const int count = int(end - digits);
        char* out = text_;
        if (n < 0)
            *out++ = '-';
        for (int pad = width_ - count - (n < 0 ? 1 : 0); pad > 0; --pad)
            *out++ = '0';
        out = std::copy(digits, const_cast<char*>(end), out);
        return std::string_view(text_, std::size_t(out - text_));
    }

private:
    int width_;
    char text_[40];
};

// The extension holds at most 255 bytes with its dot, and is never cut inside a character.
std::string newExtension(const std::string& typed)
{
    const std::string ext = "." + typed;
    return ext.substr(0, utf8::prefixLength(ext, 0, maxPart));
}

std::string withoutLineBreak(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

} // namespace

void TForm1::btnGroupRenameClick(TObject*)
{
    if (!cbChgGroupExt->Checked() && !cbChgGroupFn->Checked()) {
        ShowMessage("No Change Filename and/or File Extension!");
        return;
    }
    // The masked field reads five blanks when no digit has been typed.
    if (iStartSeqNumber->Text() == "     ") {
        ShowMessage("Please Input Start Seq. Number");
        return;
    }
    if (cbLeading0->Checked()) {
        const int length = CStrToInt(iSeqLen->Text());
        if (length < 1 || length > 5) {
            ShowMessage("Seq. Number Length out of Range!");
            return;
        }
    }

    int counter = CStrToInt(iStartSeqNumber->Text());
    TSequenceNumber numbers(cbLeading0->Checked() ? CStrToInt(iSeqLen->Text()) : 0);
    const TGroupShape shape{
        .changeName = cbChgGroupFn->Checked(),
        .keepName = cbKeepOriName->Checked(),
        .changeExt = cbChgGroupExt->Checked(),
        .prefix = sAddinFront->Text(),
        .suffix = sAddinBack->Text(),
        .numberSuffix = sAddinSeqBack->Text(),
        .newExt = cbChgGroupExt->Checked() ? newExtension(sChgGroupExt->Text()) : std::string(),
    };

    // The whole run is planned first, so that the journal holds it before the first move.
    // The entries' texts stay as they are until the journal has the plan: the folder's listing
    // is read against them on a thread of its own meanwhile.
    const auto selected = std::size_t(FileListBox1->SelCount());
    TJournalRun journal;
    journal.ListFolderAhead(FileListBox1->Directory(), selected, [&] {
        std::vector<std::string_view> sources;
        sources.reserve(selected);
        for (int i = 0; i < FileListBox1->Count(); ++i)
            if (FileListBox1->Selected(i))
                sources.push_back(FileListBox1->ItemView(i));
        return sources;
    });
    // The entry each move is of, and the name as built where it differs from the name the plan
    // says it takes on disk (a trailing run of dots and spaces): most names are held once, in
    // the store, and the plan's names are views of them.
    std::vector<int> entryOf;
    // The moves whose names need no question asked: the kernel's one move is tried alone.
    std::vector<bool> fits;
    std::unordered_map<std::size_t, std::string> builtNames;
    TNameStore names;
    std::vector<TPlannedMoveView> plan;
    entryOf.reserve(selected);
    fits.reserve(selected);
    plan.reserve(selected);
    for (int i = 0; i < FileListBox1->Count(); ++i) {
        if (!FileListBox1->Selected(i))
            continue;
        // The entry's text is the file's exact name on disk, and the move starts from it.
        // It is kept apart from the list, whose entries change as moves fail.
        const std::string_view source = names.Add({FileListBox1->ItemView(i)});
        std::string_view built = groupName(shape, source, numbers.Of(counter), names);
        fits.push_back(ListedMoveFits(source, built));
        if (!built.empty() && (built.back() == '.' || built.back() == ' ')) {
            std::string whole(built);
            builtNames.emplace(plan.size(), whole);
            built = names.Add({NewEntryName(whole)});
        }
        plan.push_back({source, built});
        entryOf.push_back(i);
        ++counter;
    }

    openJournalRun(journal, plan);
    TFailedMoves failures("Some files could not be renamed:");
    // The names this run has given. A later entry of such a name stands for a file that
    // vanished before the run: the file there now is one this run has just moved, and stays.
    // They are kept as views of the plan's names, which they nearly always are. A plan in
    // which no move starts from a name another gives needs only the names a move gave
    // elsewhere than planned.
    const bool chains = journal.Chains();
    std::unordered_set<std::string_view> given;
    std::deque<std::string> givenElsewhere;
    if (chains)
        given.reserve(plan.size());
    // The entries of the files moved take their new names in one go once the run is over.
    std::vector<std::pair<int, std::string_view>> renamed;
    renamed.reserve(plan.size());
    for (std::size_t k = 0; k < plan.size(); ++k) {
        const int i = entryOf[k];
        const std::string_view source = plan[k].OldName;
        // The common case: a move from a name no earlier move gave, which the kernel makes.
        // The store's names end in a NUL.
        if (fits[k] && (given.empty() || given.count(source) == 0) &&
            TryMoveAsPlanned(source.data(), plan[k].NewName.data())) {
            journal.Moved(k, 0);
            if (chains)
                given.insert(plan[k].NewName);
            renamed.emplace_back(i, plan[k].NewName);
            continue;
        }
        const auto built = builtNames.empty() ? builtNames.end() : builtNames.find(k);
        const std::string oldName(source);
        const std::string newName =
            built == builtNames.end() ? std::string(plan[k].NewName) : built->second;
        TEntryMove move = !given.empty() && given.count(source) ? VanishedEntry(oldName)
                                                                : MoveListedFile(oldName, newName);
        journal.Moved(k, move.Error);
        if (move.Moved) {
            const bool asPlanned = move.NameOnDisk.empty() || move.NameOnDisk == plan[k].NewName;
            if (!asPlanned)
                given.insert(givenElsewhere.emplace_back(std::move(move.NameOnDisk)));
            else if (chains)
                given.insert(plan[k].NewName);
            renamed.emplace_back(i, asPlanned ? plan[k].NewName
                                              : std::string_view(givenElsewhere.back()));
        } else {
            // A refused move leaves the entry on the name the file has on disk, and selected,
            // so the user can correct the settings and run again; the numbers stay tied to
            // list order.
            if (move.NameOnDisk != oldName) {
                FileListBox1->SetItem(i, move.NameOnDisk);
                FileListBox1->SetSelected(i, true);
            }
            failures.Add(oldName, newName, withoutLineBreak(move.Reason) + move.Whereabouts);
        }
    }
    FileListBox1->SetItems(renamed);
    journal.Close();
    if (!failures.Empty())
        ShowMessage(failures.Message());
}
