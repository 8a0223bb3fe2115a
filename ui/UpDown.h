#pragma once
// Up-down arrows attached to an edit field: they step the number the field holds.

#include <string>

#include "ui/Control.h"

class TCustomEdit;

// The field's text is the value: every step reads it afresh and writes the result back
// through the field's SetText, so the field's OnChange runs only on a real change. Position
// only remembers the last value stepped to and stands in when the text is no number in range.
// The setters store what they are given and move nothing, so a layout may set them in any order.
class TUpDown : public TWinControl {
public:
    explicit TUpDown(TWinControl* parent) : TWinControl(parent) {}
    ~TUpDown() override;

    // The field whose Up and Down keys step these arrows (nullptr: none).
    TCustomEdit* Associate() const { return associate_; }
    void SetAssociate(TCustomEdit* edit);

    int Min() const { return min_; }
    void SetMin(int v);
    int Max() const { return max_; }
    void SetMax(int v);
    int Position() const { return position_; }
    void SetPosition(int v);
    int Increment() const { return increment_; }
    void SetIncrement(int v);
    // On: stepping past one end goes on at the other; off: it stops at the end.
    bool Wrap() const { return wrap_; }
    void SetWrap(bool v);
    // On: the field gets "," between groups of three digits.
    bool Thousands() const { return thousands_; }
    void SetThousands(bool v);

    // An arrow clicked, or Up or Down pressed in the field.
    void userStep(bool up);

    // The field keeps the focus.
    bool Focusable() const override { return false; }

    // The number as the arrows write it into the field.
    std::string FormatValue(int v) const;

private:
    friend class TCustomEdit;
    int startValue() const;
    TCustomEdit* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    int increment_ = 1;
    bool wrap_ = false;
    bool thousands_ = true;
};
