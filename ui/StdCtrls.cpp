/*
 * Keeps the state of labels, edit fields, buttons, check boxes and radio groups, and reports
 * changes to the peer through changed(). Setters serve the program; the user's actions come in
 * through the user... methods and the hooks for keys, clicks and focus. In an edit field both ways
 * meet in store(), except what the widget has already done itself, which userEdit() and
 * userSetSelection() take over. Typing and deleting also pass through userEdited(), which keeps
 * the one undo step. State is written before a handler runs, so OnChange and OnClick see the
 * finished result.
 */
#include "ui/StdCtrls.h"

#include <algorithm>
#include <utility>

#include "platform/Text.h"
#include "platform/Translate.h"
#include "platform/Utf8.h"
#include "ui/Dialogs.h"
#include "ui/Forms.h"
#include "ui/UpDown.h"

// ---- TLabel

void TLabel::SetAutoSize(bool v)
{
    if (storeNew(autoSize_, v))
        changed(Aspect::Bounds);
}

void TLabel::SetLink(bool v)
{
    // Runs even when the link flag stays the same, so a tab stop set separately falls back in line
    // with it.
    SetTabStop(v);
    if (storeNew(link_, v))
        changed(Aspect::All);
}

void TLabel::enterPressed()
{
    // Enter on a link opens it, as on a button; on any other label the form's default button.
    if (link_)
        clicked();
    else
        TWinControl::enterPressed();
}

void TLabel::SetFocusControl(TWinControl* c)
{
    focusControl_ = c;
    changed(Aspect::All);
}

// ---- TCustomEdit

TCustomEdit::TCustomEdit(TWinControl* parent) : TWinControl(parent)
{
    SetTabStop(true);
}

TCustomEdit::~TCustomEdit()
{
    // The up-down points back at this field and would otherwise step a destroyed one.
    if (upDown_)
        upDown_->associate_ = nullptr;
}

std::string TCustomEdit::applyCharCase(std::string s) const
{
    switch (charCase_) {
    case TEditCharCase::ecUpperCase:
        return AnsiUpperCase(s);
    case TEditCharCase::ecLowerCase:
        return AnsiLowerCase(s);
    case TEditCharCase::ecNormal:
        break;
    }
    return s;
}

std::string TCustomEdit::normalize(std::string s) const
{
    return applyCharCase(std::move(s));
}

void TCustomEdit::SetText(std::string s)
{
    // Converted before the comparison: in upper case mode, writing "ab" over "AB" counts as no
    // change.
    s = normalize(std::move(s));
    if (s == text_)
        return; // the same text: no change event, the caret stays
    // The program's text is no edit of the user's: nothing is left to undo.
    undo_.reset();
    lastEdit_ = EditKind::None;
    store(std::move(s), 0, 0);
}

// Runs the edit first and then compares texts, so a refused or empty edit leaves the undo step
// alone. Typing "abc" into an empty field keeps the snapshot "" from the first letter, because
// each next letter starts at runCaret_ (1, then 2); one undo removes all three. A selection, a
// moved caret or another kind of edit starts a new step.
template <class Edit> void TCustomEdit::userEdited(EditKind kind, Edit edit)
{
    Snapshot before{text_, selStart_, selLength_};
    edit();
    if (text_ == before.text)
        return;
    // Typing on where the last typing stopped (or deleting on) adds to the same edit.
    const bool goesOn = kind != EditKind::Other && kind == lastEdit_ && before.selLength == 0 &&
                        before.selStart == runCaret_ && undo_;
    // Decided only after the edit, since an OnChange handler that calls SetText clears undo_ and
    // lastEdit_; the run is then over.
    if (!goesOn)
        undo_ = std::move(before);
    lastEdit_ = kind;
    runCaret_ = selStart_;
}

// Swaps the present state with the kept one, which is why a second undo restores the edit. The
// swap comes before store(), whose OnChange may call SetText and drop the step again.
void TCustomEdit::undo()
{
    if (!undo_)
        return;
    Snapshot back = std::move(*undo_);
    undo_ = Snapshot{text_, selStart_, selLength_};
    lastEdit_ = EditKind::None;
    store(std::move(back.text), back.selStart, back.selLength);
}

void TCustomEdit::userUndo()
{
    // Sent as a key so that OnKeyPress sees it; keyDefault() then calls undo().
    userKey('\x1a');
}

void TCustomEdit::userDelete()
{
    if (!IsEnabledChain())
        return;
    userEdited(EditKind::Deleting, [this] { deleteForward(); });
}

void TCustomEdit::deleteForward()
{
    std::string t = text_;
    const auto start = std::size_t(selStart_);
    std::size_t length = std::size_t(selLength_);
    // With nothing selected, one whole character goes, such as both bytes of "é". At the end of
    // the text the length is 0 and nothing happens.
    if (length == 0)
        length = start < t.size() ? utf8::charLength(t, start) : 0;
    if (length == 0)
        return;
    t.erase(start, length);
    store(std::move(t), int(start), 0);
}

void TCustomEdit::SetCharCase(TEditCharCase c)
{
    if (!storeNew(charCase_, c))
        return;
    // The present text takes the new mode at once; "Normal" leaves it as the last mode made it.
    store(normalize(text_), selStart_, selLength_);
}

void TCustomEdit::SetMaxLength(int v)
{
    maxLength_ = std::max(0, v);
    changed(Aspect::All);
}

// Cuts the range to the text and moves both ends back to character boundaries; returns whether
// anything changed, and leaves notifying to the caller. In "aéb" (4 bytes) start 2 lies inside "é"
// and becomes 1; with length 1 the end 2 also falls back to 1, so nothing is selected.
bool TCustomEdit::setSelection(int start, int length)
{
    const std::size_t size = text_.size();
    const std::size_t from = utf8::boundaryAtOrBefore(text_, std::size_t(std::max(0, start)));
    const std::size_t want = from + std::size_t(std::max(0, length));
    const std::size_t to = utf8::boundaryAtOrBefore(text_, std::min(want, size));
    const int newStart = int(from);
    const int newLength = int(to - from);
    if (newStart == selStart_ && newLength == selLength_)
        return false;
    selStart_ = newStart;
    selLength_ = newLength;
    return true;
}

void TCustomEdit::SetSelStart(int start)
{
    if (setSelection(start, 0))
        changed(Aspect::Selection);
}

void TCustomEdit::SetSelLength(int length)
{
    if (setSelection(selStart_, length))
        changed(Aspect::Selection);
}

void TCustomEdit::SelectAll()
{
    if (setSelection(0, int(text_.size())))
        changed(Aspect::Selection);
}

std::string TCustomEdit::SelText() const
{
    return text_.substr(std::size_t(selStart_), std::size_t(selLength_));
}

// The text must be in place before setSelection(), which measures against it. A new text reports
// the selection even at equal offsets, so the peer places the caret anew. OnChange comes last,
// when text, selection and peer agree.
void TCustomEdit::store(std::string text, int selStart, int selLength)
{
    const bool textChanged = text != text_;
    text_ = std::move(text);
    const bool selectionChanged = setSelection(selStart, selLength);
    if (textChanged)
        changed(Aspect::Text);
    if (textChanged || selectionChanged)
        changed(Aspect::Selection);
    if (textChanged)
        deliver(OnChange, this);
}

// Counts characters, not bytes. With limit 3 and a program text "abcde", replacing one selected
// letter gives 5 and passes; inserting one gives 6 and is refused.
bool TCustomEdit::fitsMaxLength(const std::string& text) const
{
    if (maxLength_ <= 0)
        return true;
    const std::size_t count = utf8::charCount(text);
    // A text the program made longer than the limit may still be typed in without growing.
    return count <= std::size_t(maxLength_) || count <= utf8::charCount(text_);
}

void TCustomEdit::typeChar(const std::string& ch)
{
    const std::string converted = applyCharCase(ch);
    std::string t = text_;
    t.replace(std::size_t(selStart_), std::size_t(selLength_), converted);
    if (!fitsMaxLength(t))
        return;
    // The caret moves by the converted length, as a case change may alter the number of bytes.
    store(std::move(t), selStart_ + int(converted.size()), 0);
}

void TCustomEdit::backspace()
{
    std::string t = text_;
    if (selLength_ > 0) {
        t.erase(std::size_t(selStart_), std::size_t(selLength_));
        store(std::move(t), selStart_, 0);
        return;
    }
    if (selStart_ == 0)
        return;
    // In "aé" with the caret at 3, the boundary before it is 1, so two bytes go and the caret
    // lands at 1.
    const std::size_t from = utf8::previousBoundary(text_, std::size_t(selStart_));
    t.erase(from, std::size_t(selStart_) - from);
    store(std::move(t), int(from), 0);
}

void TCustomEdit::keyDefault(char key)
{
    // Backspace and Ctrl+Z are control characters themselves, so they must be handled before the
    // filter below.
    if (key == '\b') {
        userEdited(EditKind::Deleting, [this] { backspace(); });
        return;
    }
    if (key == '\x1a') {
        undo();
        return;
    }
    // Enter, Tab and the other control characters put nothing into a one-line field.
    const auto b = static_cast<unsigned char>(key);
    if (b < 0x20 || b == 0x7F)
        return;
    userEdited(EditKind::Typing, [this, key] { typeChar(std::string(1, key)); });
}

void TCustomEdit::userType(const std::string& utf8)
{
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t n = utf8::charLength(utf8, pos);
        const auto lead = static_cast<unsigned char>(utf8[pos]);
        // The enabled state is asked for each character, since a handler run by an earlier one may
        // have disabled the field.
        if (lead < 0x80)
            userKey(utf8[pos]);
        else if (IsEnabledChain())
            userEdited(EditKind::Typing, [&] { typeChar(utf8.substr(pos, n)); });
        pos += n;
    }
}

// The widget already shows newText, so the peer hears only of differences. A plain paste of "ab"
// reports nothing back; in upper case mode the text becomes "AB", and text and selection are both
// sent.
void TCustomEdit::userEdit(const std::string& newText, int selStart, int selLength)
{
    if (!IsEnabledChain())
        return;
    if (normalize(newText) != text_) {
        // Taken before text_ is overwritten. Kind Other keeps later typing from joining this step.
        undo_ = Snapshot{text_, selStart_, selLength_};
        lastEdit_ = EditKind::Other;
    }
    std::string s = normalize(newText);
    const bool peerDiffers = s != newText;
    const bool textChanged = s != text_;
    text_ = std::move(s);
    setSelection(selStart, selLength);
    if (peerDiffers)
        changed(Aspect::Text);
    if (peerDiffers || selStart_ != selStart || selLength_ != selLength)
        changed(Aspect::Selection);
    if (textChanged)
        deliver(OnChange, this);
}

void TCustomEdit::userSetSelection(int start, int length)
{
    setSelection(start, length);
    // The peer is told only when its selection had to be corrected.
    if (selStart_ != start || selLength_ != length)
        changed(Aspect::Selection);
}

void TCustomEdit::userArrow(bool up)
{
    if (upDown_)
        upDown_->userStep(up);
}

void TCustomEdit::entered()
{
    if (autoSelect_)
        SelectAll();
}

// ---- TButton

TButton::TButton(TWinControl* parent) : TWinControl(parent)
{
    SetTabStop(true);
}

TButton::~TButton()
{
    // While the form itself is destroyed it is no longer found here, and needs nothing.
    if (default_)
        if (TForm* f = GetParentForm(); f && f->DefaultButton == this)
            f->DefaultButton = nullptr;
}

void TButton::SetDefault(bool v)
{
    default_ = v;
    if (TForm* f = GetParentForm()) {
        // The last button set wins. An earlier one keeps its own flag, so the form's pointer is
        // compared before it is cleared.
        if (v)
            f->DefaultButton = this;
        else if (f->DefaultButton == this)
            f->DefaultButton = nullptr;
    }
    changed(Aspect::All);
}

void TButton::Click()
{
    // The form learns its modal result before OnClick runs, so a handler may still change it.
    if (modalResult_ != mrNone)
        if (TForm* f = GetParentForm())
            f->SetModalResult(modalResult_);
    TWinControl::Click();
}

void TButton::enterPressed()
{
    if (IsEnabledChain())
        Click();
}

// ---- TBitBtn

void TBitBtn::SetKind(TBitBtnKind k)
{
    kind_ = k;
    switch (k) {
    case TBitBtnKind::bkOK:
        // A caption already set stays; the translated one only fills an empty caption.
        if (Caption().empty())
            SetCaption(l10n::translate("TBitBtn", "OK"));
        SetModalResult(mrOk);
        SetDefault(true);
        break;
    case TBitBtnKind::bkCancel:
        if (Caption().empty())
            SetCaption(l10n::translate("TBitBtn", "Cancel"));
        SetModalResult(mrCancel);
        SetCancel(true);
        break;
    case TBitBtnKind::bkCustom:
        break;
    }
    changed(Aspect::All);
}

// ---- TCheckBox

TCheckBox::TCheckBox(TWinControl* parent) : TWinControl(parent)
{
    SetTabStop(true);
}

void TCheckBox::SetChecked(bool v)
{
    SetState(v ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked);
}

void TCheckBox::SetState(TCheckBoxState s)
{
    if (storeNew(state_, s))
        changed(Aspect::State);
}

void TCheckBox::toggle()
{
    // A grayed box, which only the program sets, becomes checked.
    SetChecked(!Checked());
}

void TCheckBox::clicked()
{
    // Toggled first, so OnClick reads the new state.
    toggle();
    Click();
}

// ---- TRadioGroup

TRadioGroup::TRadioGroup(TWinControl* parent) : TWinControl(parent)
{
    SetTabStop(true);
}

void TRadioGroup::SetItems(std::vector<std::string> items)
{
    items_ = std::move(items);
    // With 3 items left, index 4 becomes 2; with none it becomes -1. The size is cast to int
    // first, as an unsigned 0 - 1 would wrap round.
    itemIndex_ = std::min(itemIndex_, int(items_.size()) - 1);
    changed(Aspect::Items);
}

void TRadioGroup::SetColumns(int v)
{
    // At least 1, because ItemRows() divides by it.
    columns_ = std::max(1, v);
    changed(Aspect::Items);
}

void TRadioGroup::SetItemIndex(int i)
{
    i = std::clamp(i, -1, int(items_.size()) - 1);
    if (storeNew(itemIndex_, i))
        changed(Aspect::ItemIndex);
}

int TRadioGroup::ItemRows() const
{
    const int n = int(items_.size());
    // Rounds up: 5 items in 2 columns give 3 rows, so item 3 stands in column 1, row 0.
    return (n + columns_ - 1) / columns_;
}

int TRadioGroup::ItemColumn(int i) const
{
    const int rows = ItemRows();
    return rows == 0 ? 0 : i / rows;
}

int TRadioGroup::ItemRow(int i) const
{
    const int rows = ItemRows();
    return rows == 0 ? 0 : i % rows;
}

// Callers must pass a valid index that is not yet checked; nothing is tested here.
void TRadioGroup::check(int i)
{
    itemIndex_ = i;
    changed(Aspect::ItemIndex);
    Click();
}

void TRadioGroup::userSelect(int i)
{
    if (!focusForUser())
        return;
    // The loser's exit handler may have disabled the group.
    if (!IsEnabledChain())
        return;
    // Tested after the focus move, whose handlers may have changed the items or the index.
    if (i < 0 || i >= int(items_.size()) || i == itemIndex_)
        return;
    check(i);
}

void TRadioGroup::userArrow(bool forward)
{
    const int n = int(items_.size());
    if (!IsEnabledChain() || n == 0)
        return;
    // Adding n - 1 steps back without a negative remainder: with 3 items, back from 0 gives 2 % 3
    // = 2. With nothing checked, either arrow checks item 0; a single checked item stays and runs
    // no OnClick.
    const int next = itemIndex_ < 0 ? 0 : (itemIndex_ + (forward ? 1 : n - 1)) % n;
    if (next != itemIndex_)
        check(next);
}
