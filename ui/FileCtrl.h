#pragma once
// The file controls: the file list, the folder list, the drive box and the filter box, linked
// to each other so that the folder shown is always the process's current directory.
//
// The lists read the disk only once their form has been shown for the first time (a list
// without a form reads whenever asked); before that, setting a folder or mask only records it.
// Readings that fail throw EInOutError: "File access denied" or "I/O error <errno>". The
// program's calls let it pass to their caller; the user-action entry points (user...) show it
// in the error box where the user acted.

#include <functional>
#include <string>
#include <vector>

#include "platform/Drives.h"
#include "ui/Forms.h"
#include "ui/NameList.h"
#include "ui/TypeAhead.h"

class TDirectoryListBox;
class TDriveComboBox;
class TFilterComboBox;

// The keys that move the current entry of a list, and Space, which turns the current entry's
// selection over where several entries can be selected.
enum class TListKey { Up, Down, Home, End, PageUp, PageDown, Space };
// The entry a moving key makes current in a list of count entries, page of them a page: from
// no current entry every key but End goes to the first one. Space stays where it is.
int ListKeyTarget(TListKey key, int current, int count, int page);

// The entry a key chooses in a closed drop-down list of count entries: the one before or
// after the chosen one (paging keys too), or the first or the last; -1 for none.
int ChoiceAfterKey(TListKey key, int current, int count);

// The files of a folder that match a mask, as bare names, sorted without regard to case.
//
// What the peer is told: Items after a reading (entries, selection, current entry and top
// index are all new), Item(i) when entry i was replaced (its text and selected state),
// Selection and ItemIndex when those change, State for the top index and the selection mode.
class TFileListBox : public TWinControl, public TFirstShow {
public:
    explicit TFileListBox(TWinControl* parent);
    ~TFileListBox() override;

    bool Focusable() const override { return true; }

    // The folder whose files are listed; at first the working directory when the list was made.
    const std::string& Directory() const { return directory_; }
    // A different folder reads the list; on failure the list keeps its folder and entries.
    void SetDirectory(const std::string& folder);
    // Wildcard patterns separated by ";"; "*.*" at first.
    const std::string& Mask() const { return mask_; }
    // A different text (compared with regard to case) reads the list.
    void SetMask(const std::string& mask);
    // Reads the list again from its folder and mask.
    void Update();

    // A copy of every entry (the list keeps them compactly, not as strings).
    std::vector<std::string> Items() const { return items_.strings(); }
    int Count() const { return int(items_.size()); }
    std::string Item(int i) const { return std::string(items_[std::size_t(i)]); }
    std::string_view ItemView(int i) const { return items_[std::size_t(i)]; }
    // Calls visit(i, text) for every entry in list order, each found without a walk to it.
    template <class Visit> void ForEachItem(Visit visit) const
    {
        int i = 0;
        items_.forEach([&](std::string_view text) { visit(i++, text); });
    }
    // Whether entry i was listed as a link to a file rather than as a plain file; a rename
    // keeps it.
    bool IsLink(int i) const { return i >= 0 && i < Count() && items_.marked(std::size_t(i)); }
    // Replaces entry i's text where it stands: no sorting, no event. With multiple selection the
    // entry ends up unselected; with single selection the current entry stays selected.
    void SetItem(int i, const std::string& text);
    // SetItem for many entries at once, each index once and in rising order (a group run that
    // renamed them), told to the peer as one change of every entry's text.
    void SetItems(const std::vector<std::pair<int, std::string_view>>& texts);
    // The entries' texts as SetItems(texts) would leave them, made ahead without changing the
    // list: on another thread while nothing changes the list (a group run's moves), so that
    // SetItems then only puts them in place. The names of texts are copied.
    class TItemsAfter {
    private:
        friend class TFileListBox;
        TNameList names_;
        std::vector<std::pair<int, std::string_view>> cleaned_; // when texts were not clean
        bool clean_ = true;
        bool made_ = false;
        std::size_t of_ = 0;     // how many texts they were made of
        std::uint64_t from_ = 0; // the list's entries they were made from
    };
    TItemsAfter ItemsAfter(const std::vector<std::pair<int, std::string_view>>& texts) const;
    // SetItems(texts) with the texts made ahead from these very texts; made of another state of
    // the list, or not made, they are made again here.
    void SetItems(const std::vector<std::pair<int, std::string_view>>& texts, TItemsAfter made);

    bool Selected(int i) const { return i >= 0 && i < Count() && sel_[std::size_t(i)]; }
    // With single selection, selecting makes the entry the current one, alone.
    void SetSelected(int i, bool selected);
    int SelCount() const { return selCount_; }
    // Every entry at once (multiple selection only); the current entry stays.
    void SelectAll();

    // Single selection: the selected entry, or -1. Multiple selection: the entry with the focus.
    int ItemIndex() const { return itemIndex_; }
    // The entry that wears the focus mark while the list has the focus: the current one, or
    // the first while none is current (it is neither current nor selected for that); -1 for an
    // empty list.
    int FocusIndex() const { return itemIndex_ >= 0 ? itemIndex_ : Count() > 0 ? 0 : -1; }
    // The program's choice of the current entry: fires nothing, scrolls it into view. Single
    // selection selects that entry alone (an index that names no entry leaves none current);
    // multiple selection only moves the focus.
    void SetItemIndex(int i);
    // The full path of the current entry when it is selected, else empty.
    std::string FileName() const;

    bool MultiSelect() const { return multiSelect_; }
    // A different value rebuilds the list: it is read again with nothing selected.
    void SetMultiSelect(bool v);
    // With multiple selection: on, a click selects one entry and Shift and Ctrl extend it; off,
    // every click turns one entry's selection over. A different value rebuilds the list.
    bool ExtendedSelect() const { return extendedSelect_; }
    void SetExtendedSelect(bool v);

    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int i);
    // Rows are as high as the font's lines (the font's height until a peer measured it).
    int ItemHeight() const;

    // After every reading, and when the user makes another entry current.
    TNotifyEvent OnChange;

    // A mouse click on entry i with the modifier keys held.
    void userSelect(int i, bool shift = false, bool ctrl = false);
    // A key that moves the current entry. With multiple selection Shift extends the selection
    // and Ctrl moves the focus alone; Ctrl+Space (Space alone in one-by-one selection) turns the
    // current entry's selection over.
    void userKeyNav(TListKey key, bool shift = false, bool ctrl = false);
    // A character typed at a time in milliseconds: the next entry starting with the letters
    // typed becomes current.
    void userTypeChar(const std::string& ch, unsigned long at);
    // Ctrl+A: where several entries can be selected, every entry is; the current entry stays,
    // so no change event. A list of one selected entry takes no notice.
    void userSelectAll();
    // A double-click on entry i: its first click selected it already, so a click on the
    // current entry does not select it twice (which would turn it back in one-by-one
    // selection); then OnDblClick.
    void userDoubleClick(int i, bool shift = false, bool ctrl = false);

    // The rows wholly in view; the peer that shows the list measures them. Without it, the
    // height divided by ItemHeight.
    std::function<int()> RowsInView;
    // The peer sets the row height it shows: the font's line spacing.
    void SetItemHeight(int h);
    // Or it measures that height when it is first asked for, as long as none is set: a list
    // without rows draws none, and measuring costs the start a look-up of the font.
    std::function<int()> MeasureItemHeight;

    void FormFirstShown() override;

private:
    friend class TDirectoryListBox;
    friend class TFilterComboBox;

    bool ready() const;
    // The first reading, asked for by the form or by the linked folder list.
    void firstRead();
    void read(const std::string& folder);
    // What the linked folder list gathered for this list in its own pass over a folder, for
    // the reading of that folder that follows at once: one scan serves both lists.
    void takeGathered(const std::string& folder, TNameList names);
    void dropGathered();
    bool readsAsHeld(const std::string& folder) const;
    void takeSorted(TNameList found, const TNameSum& sum);
    void rebuild();
    void resetSelection();
    void selectNone();
    void selectAlone(int i);
    void toggle(int i);
    void selectRange(int from, int to, bool keepOthers);
    void moveCurrent(int i);
    int rowsShown() const;
    void scrollTo(int i);
    void userMoved(int before, int i);
    void userMoveTo(int to, bool shift, bool ctrl);

    std::string directory_;
    std::string mask_ = "*.*";
    TNameList items_;
    // Counts the changes of items_, so that texts made ahead of them are known to fit.
    std::uint64_t itemsMade_ = 0;
    // What the last reading found, while items_ hold exactly those names in their order (a
    // renamed entry stands where it stood, out of order, until the next reading).
    TNameSum itemsSum_;
    bool itemsSorted_ = false;
    std::vector<bool> sel_; // a bit per entry
    std::string gatheredFolder_;
    TNameList gathered_;
    bool hasGathered_ = false;
    int selCount_ = 0;
    int itemIndex_ = -1;
    int anchor_ = -1;
    int topIndex_ = 0;
    bool multiSelect_ = false;
    bool extendedSelect_ = true;
    bool firstShown_ = false;
    mutable int itemHeight_ = 0; // measured when first asked for, through MeasureItemHeight
    TTypeAhead typeAhead_;
    TDirectoryListBox* dirList_ = nullptr;
    std::vector<TFilterComboBox*> filters_;
};

// The path from "/" down to the current folder, then the current folder's subfolders.
class TDirectoryListBox : public TWinControl, public TFirstShow {
public:
    explicit TDirectoryListBox(TWinControl* parent);
    ~TDirectoryListBox() override;

    bool Focusable() const override { return true; }

    const std::string& Directory() const { return directory_; }
    // Enters an absolute folder: it becomes the current directory, its subfolders are read, the
    // linked file list moves there, then OnChange fires. A folder that cannot be entered throws
    // and changes nothing.
    void SetDirectory(const std::string& folder);
    // Reads the subfolders again (the file list only when its folder differs), then OnChange.
    void Update();

    TFileListBox* FileList() const { return fileList_; }
    void SetFileList(TFileListBox* list);

    int Count() const { return int(entries_.size()); }
    const std::string& Item(int i) const { return entries_[std::size_t(i)].text; }
    // The indent: 0 for "/", one more for each folder down the path.
    int ItemLevel(int i) const { return entries_[std::size_t(i)].level; }
    bool ItemIsCurrent(int i) const { return i == currentIndex_; }
    // The full path of entry i.
    const std::string& ItemPath(int i) const { return entries_[std::size_t(i)].path; }
    // The highlighted entry.
    int ItemIndex() const { return highlight_; }

    int HorizontalExtent() const { return horizontalExtent_; }
    void SetHorizontalExtent(int v);
    // The width of a text in the list's font: the peer installs Measurer; without it, an
    // estimate of 6 pixels per character.
    int TextWidth(const std::string& text) const;
    std::function<int(const std::string&)> Measurer;

    TNotifyEvent OnChange;

    // A single click: only the highlight moves.
    void userHighlight(int i);
    // A double-click or Enter on entry i: opens that folder.
    void userOpen(int i);
    // A key that moves the highlight.
    void userKeyNav(TListKey key);
    // A character typed at a time in milliseconds: the highlight goes to the next entry
    // starting with the letters typed.
    void userTypeChar(const std::string& ch, unsigned long at);
    // The indent of entry i in pixels: one step for each level down the path.
    int ItemIndent(int i) const { return ItemLevel(i) * IndentStep; }
    static constexpr int IndentStep = 10;
    static constexpr int RowHeight = 16;

    void FormFirstShown() override;

protected:
    // Enter opens the highlighted folder.
    void enterPressed() override;

private:
    friend class TFileListBox;
    friend class TDriveComboBox;
    struct Entry {
        std::string text;
        std::string path;
        int level;
    };

    bool ready() const;
    void enter(const std::string& folder, bool forFileList);
    bool fileListReads(const std::string& folder) const;
    void showPath(const std::string& dir, std::vector<std::string> subfolders);
    void passOn();

    std::string directory_;
    std::vector<Entry> entries_;
    int currentIndex_ = -1;
    int highlight_ = -1;
    int horizontalExtent_ = 0;
    bool firstShown_ = false;
    TTypeAhead typeAhead_;
    TFileListBox* fileList_ = nullptr;
    TDriveComboBox* driveBox_ = nullptr;
};

// The drives: mounted file systems a user browses. Each remembers its own current folder.
class TDriveComboBox : public TWinControl {
public:
    explicit TDriveComboBox(TWinControl* parent);
    ~TDriveComboBox() override;

    bool Focusable() const override { return true; }

    // Takes the drives again from the mounted file systems (the system's by default). The
    // drive shown becomes the drive of the folder that was shown.
    void ReadDrives(const std::vector<TMount>& mounts = ReadMounts());

    const std::vector<TDrive>& Drives() const { return drives_; }
    int Count() const { return int(drives_.size()); }
    // The text shown for drive i, e.g. "/  [sda1]".
    std::string Item(int i) const;
    // The drive shown.
    int Drive() const { return drive_; }
    std::string Text() const;
    // The folder drive i goes back to when it is chosen.
    const std::string& DriveFolder(int i) const { return folders_[std::size_t(i)]; }

    TDirectoryListBox* DirList() const { return dirList_; }
    void SetDirList(TDirectoryListBox* list);
    // The program's choice: shows the drive that holds the folder; fires nothing.
    void SetDriveOf(const std::string& folder);

    TNotifyEvent OnChange;

    // The user picks drive i: the folder list moves to that drive's folder, then OnChange.
    void userSelect(int i);
    // An arrow or paging key in the closed box picks the drive before or after.
    void userKeyNav(TListKey key);

private:
    friend class TDirectoryListBox;
    // The folder list shows a folder: show its drive and remember it there.
    void folderShown(const std::string& folder);
    // The folder list could not read the folder it started in: its drive shows, and goes back
    // to its root when it is picked.
    void folderUnreadable(const std::string& folder);

    std::vector<TDrive> drives_;
    std::vector<std::string> folders_;
    int drive_ = -1;
    std::string shown_;
    TDirectoryListBox* dirList_ = nullptr;
};

// Named masks the user picks from: "All files (*.*)|*.*|Graph|*.jpg;*.gif;*.bmp".
class TFilterComboBox : public TWinControl {
public:
    explicit TFilterComboBox(TWinControl* parent);
    ~TFilterComboBox() override;

    bool Focusable() const override { return true; }

    const std::string& Filter() const { return filter_; }
    // Pairs of a shown name and its mask, separated by "|". The first entry is chosen.
    void SetFilter(const std::string& filter);
    int Count() const { return int(entries_.size()); }
    const std::string& Item(int i) const { return entries_[std::size_t(i)].name; }
    const std::string& ItemMask(int i) const { return entries_[std::size_t(i)].mask; }
    int ItemIndex() const { return itemIndex_; }
    // The program's choice: fires nothing and leaves the file list's mask alone.
    void SetItemIndex(int i);
    // The mask of the chosen entry; empty when none is chosen.
    std::string Mask() const;

    TFileListBox* FileList() const { return fileList_; }
    void SetFileList(TFileListBox* list);

    TNotifyEvent OnChange;

    // The user picks entry i: the file list takes its mask, then OnChange.
    void userSelect(int i);
    // An arrow or paging key in the closed box picks the entry before or after.
    void userKeyNav(TListKey key);

private:
    friend class TFileListBox;
    struct Entry {
        std::string name;
        std::string mask;
    };
    std::string filter_;
    std::vector<Entry> entries_;
    int itemIndex_ = -1;
    TFileListBox* fileList_ = nullptr;
};
