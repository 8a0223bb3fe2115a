#pragma once
// Edit fields with an edit mask: a fixed row of positions, each taking one character of a kind.

#include <string>
#include <vector>

#include "ui/StdCtrls.h"

// The mask notation: "0" a digit (required), "9" a digit or empty, "#" a digit, a sign or
// empty, "L"/"l" a letter, "A"/"a" a letter or digit, "C"/"c" any character (upper case: the
// position is required, lower case: it may stay empty; required positions are shown the same
// way and not enforced). ">" turns the following letters to upper case, "<" to lower case, "<>"
// stops either; "!" is accepted and changes nothing. "\" makes the next character a literal;
// any other character is a literal. After the first ";" comes "1" (literals are kept in the
// text) or "0"; the character after the last ";" stands for an empty position ("_" if none).
//
// The text is always one character per position, a literal at each literal position and the
// blank character at each empty one: an empty "99999;1; " reads five blanks. Literals are kept
// in the text even when the mask says "0". Position characters are ASCII, so byte offsets and
// positions are the same.
class TMaskEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;

    const std::string& EditMask() const { return editMask_; }
    // The present text is fitted into the new mask at once (OnChange if that changes it).
    void SetEditMask(const std::string& mask);
    bool IsMasked() const { return !positions_.empty(); }
    char MaskBlank() const { return blank_; }
    bool MaskSavesLiterals() const { return saveLiterals_; }

protected:
    std::string normalize(std::string s) const override;
    void typeChar(const std::string& ch) override;
    void backspace() override;
    void deleteForward() override;

private:
    enum class Kind { Literal, Digit, DigitOrSign, Letter, AlphaNum, AnyChar };
    enum class Case { Keep, Upper, Lower };
    struct Position {
        Kind kind;
        char literal;
        Case letterCase;
    };

    void parse(const std::string& mask);
    // The character as position p holds it, or 0 when p does not take it.
    char fit(std::size_t p, char c) const;
    bool isLiteral(std::size_t p) const { return positions_[p].kind == Kind::Literal; }
    // The first position at or after p that takes input (size(): none).
    std::size_t inputAtOrAfter(std::size_t p) const;
    void blankRange(std::string& t, std::size_t from, std::size_t to) const;

    std::string editMask_;
    std::vector<Position> positions_;
    char blank_ = '_';
    bool saveLiterals_ = true;
};
