#pragma once
// The standard controls: labels, one-line edit fields, buttons, check boxes and radio groups.

#include <optional>
#include <string>
#include <vector>

#include "ui/Control.h"

class TUpDown;

// A caption on the form. It takes no focus; a click runs OnClick where it lies. A link label
// (SetLink) is one a keyboard reaches too: Tab stops on it, and Enter or Space opens it as a
// click does.
class TLabel : public TWinControl {
public:
    explicit TLabel(TWinControl* parent) : TWinControl(parent) {}

    bool Link() const { return link_; }
    void SetLink(bool v);
    bool Focusable() const override { return link_; }

    // On: the label is as large as its caption (the peer measures it).
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    // The field this label titles; the peer names the field after the caption.
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* c);

protected:
    void enterPressed() override;
    bool spaceClicks() const override { return link_; }

private:
    bool autoSize_ = true;
    bool link_ = false;
    TWinControl* focusControl_ = nullptr;
};

enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// A one-line edit field. Caret and selection are byte offsets into the UTF-8 text, always on
// a character boundary; the caret stands at SelStart + SelLength.
class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TWinControl* parent);
    ~TCustomEdit() override;

    const std::string& Text() const { return text_; }
    // The program's write: converted by the case mode; OnChange only when the text changes.
    // The caret goes to the start.
    void SetText(std::string s);

    // A new mode converts the present text at once; ecNormal converts nothing back.
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase c);
    // On: entering the field by any focus move selects all of its text.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool v) { autoSelect_ = v; }
    // The most characters the user can type in; 0: no limit. The program's writes are not cut.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int v);

    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    // Puts the caret at start, with nothing selected.
    void SetSelStart(int start);
    // Selects length bytes from SelStart on (cut to the text and to a character boundary).
    void SetSelLength(int length);
    void SelectAll();
    std::string SelText() const;

    // The up-down arrows attached to this field, if any (see TUpDown::SetAssociate).
    TUpDown* UpDown() const { return upDown_; }

    TNotifyEvent OnChange;

    // The user types text: ASCII and control characters go one by one through userKey
    // (OnKeyPress, then the field's own handling); any other UTF-8 character is inserted as a
    // whole, since OnKeyPress works on single bytes.
    void userType(const std::string& utf8);
    // The peer's widget changed its text by itself (paste, delete, input method).
    void userEdit(const std::string& newText, int selStart, int selLength);
    void userSetSelection(int start, int length);
    // Up or Down pressed in the field: the attached up-down steps.
    void userArrow(bool up);
    // Delete: removes the selection or the character after the caret (a masked field blanks
    // what it removes). It puts no character through OnKeyPress.
    void userDelete();
    // Ctrl+Z, which types the character 26: the last edit is undone, and undoing again brings
    // it back, as the platform's edit control does. A run of typing, or of deleting, is one
    // edit; the program's writes leave nothing to undo.
    void userUndo();
    bool CanUndo() const { return undo_.has_value(); }

    bool Focusable() const override { return true; }

protected:
    // What any new text becomes before it is stored (case mode; a mask's positions).
    virtual std::string normalize(std::string s) const;
    // A typed character (one UTF-8 character, printable) at the caret.
    virtual void typeChar(const std::string& ch);
    // Backspace at the caret.
    virtual void backspace();
    // Delete at the caret.
    virtual void deleteForward();

    void entered() override;
    void keyDefault(char key) override;

    // Stores text and selection, tells the peer, and runs OnChange if the text changed.
    void store(std::string text, int selStart, int selLength);
    std::string applyCharCase(std::string s) const;

private:
    friend class TUpDown;
    bool fitsMaxLength(const std::string& text) const;
    bool setSelection(int start, int length);

    enum class EditKind { None, Typing, Deleting, Other };
    struct Snapshot {
        std::string text;
        int selStart, selLength;
    };
    // Runs one edit of the user's and keeps what undoing it brings back.
    template <class Edit> void userEdited(EditKind kind, Edit edit);
    void undo();
    std::optional<Snapshot> undo_;
    EditKind lastEdit_ = EditKind::None;
    int runCaret_ = -1; // where the last run of typing or deleting left the caret

    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
    TEditCharCase charCase_ = TEditCharCase::ecNormal;
    bool autoSelect_ = true;
    int maxLength_ = 0;
    TUpDown* upDown_ = nullptr;
};

class TEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
};

// A push button. A click hands a non-zero ModalResult to its form, then runs OnClick.
class TButton : public TWinControl {
public:
    explicit TButton(TWinControl* parent);
    ~TButton() override;

    // The form's default button: Enter presses it wherever the focus is.
    bool Default() const { return default_; }
    void SetDefault(bool v);
    // The button Esc stands for; kept for the peer, which owns the Esc key.
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { cancel_ = v; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int r) { modalResult_ = r; }

    void Click() override;
    bool Focusable() const override { return true; }

protected:
    // A focused button is the one Enter presses.
    void enterPressed() override;
    bool spaceClicks() const override { return true; }

private:
    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = 0;
};

enum class TBitBtnKind { bkCustom, bkOK, bkCancel };

// A button whose kind, other than bkCustom, sets caption, modal result and default or cancel
// role as the platform's standard buttons have them.
class TBitBtn : public TButton {
public:
    using TButton::TButton;
    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind k);

private:
    TBitBtnKind kind_ = TBitBtnKind::bkCustom;
};

enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A check box. The user's click toggles it and runs OnClick; the program's changes fire nothing.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TWinControl* parent);

    bool Checked() const { return state_ == TCheckBoxState::cbChecked; }
    void SetChecked(bool v);
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState s);

    bool Focusable() const override { return true; }

protected:
    void clicked() override;
    bool spaceClicks() const override { return true; }

private:
    void toggle();
    TCheckBoxState state_ = TCheckBoxState::cbUnchecked;
};

// A framed group of radio buttons, one per item. Columns are filled top to bottom.
// Set Items before ItemIndex: an index is held to the items there are.
class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(TWinControl* parent);

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);
    int Columns() const { return columns_; }
    void SetColumns(int v);
    // The checked item, -1 for none. The program's write fires nothing.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int i);

    // Where item i stands: ItemRows() rows, filled column by column.
    int ItemRows() const;
    int ItemColumn(int i) const;
    int ItemRow(int i) const;

    // The user clicks item i: the focus comes to the group first; OnClick runs only when i
    // was not the checked item.
    void userSelect(int i);
    // An arrow key in the group: checks the next (or previous) item, round the end.
    void userArrow(bool forward);

    bool Focusable() const override { return true; }

protected:
    // A click on the frame only takes the focus; items are clicked through userSelect.
    void clicked() override {}

private:
    void check(int i);
    std::vector<std::string> items_;
    int columns_ = 1;
    int itemIndex_ = -1;
};
