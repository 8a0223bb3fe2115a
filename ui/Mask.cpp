/*
 * Turns an edit mask into a row of positions, each a fixed literal or an input slot with its own
 * character class and case rule, and keeps the text aligned with that row. Typing, Backspace and
 * Delete overwrite slots and put the blank where something is removed, so literals do not move.
 * normalize lays a whole string over the positions, for a new mask and after Delete. Without a
 * mask, editing is left to TCustomEdit.
 */
#include "ui/Mask.h"

#include <utility>

#include "platform/Utf8.h"

namespace {

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isPrintableAscii(char c)
{
    return c >= 0x20 && c < 0x7F;
}

} // namespace

void TMaskEdit::parse(const std::string& mask)
{
    positions_.clear();
    Case letterCase = Case::Keep;
    std::size_t i = 0;
    auto literal = [&](char c) { positions_.push_back({Kind::Literal, c, Case::Keep}); };
    // Each slot takes the case rule in force when it is parsed: ">L<L" gives one upper-case and
    // one lower-case letter.
    auto input = [&](Kind k) { positions_.push_back({k, 0, letterCase}); };
    for (; i < mask.size() && mask[i] != ';'; ++i) {
        const char c = mask[i];
        switch (c) {
        case '\\':
            // The escaped character is consumed here, so "\;" is a literal semicolon and does not
            // end the mask. A backslash at the very end adds nothing.
            if (i + 1 < mask.size())
                literal(mask[++i]);
            break;
        case '0':
        case '9':
            input(Kind::Digit);
            break;
        case '#':
            input(Kind::DigitOrSign);
            break;
        case 'L':
        case 'l':
            input(Kind::Letter);
            break;
        case 'A':
        case 'a':
            input(Kind::AlphaNum);
            break;
        case 'C':
        case 'c':
            input(Kind::AnyChar);
            break;
        case '!':
            break;
        case '>':
            letterCase = Case::Upper;
            break;
        case '<':
            if (i + 1 < mask.size() && mask[i + 1] == '>') {
                letterCase = Case::Keep;
                ++i;
            } else {
                letterCase = Case::Lower;
            }
            break;
        default:
            literal(c);
            break;
        }
    }
    saveLiterals_ = true;
    blank_ = '_';
    if (i >= mask.size())
        return;
    // For "00/00;0;*" the fields are "0;*": literals are not saved and the blank is an asterisk.
    // For "00/00;1" there is no second semicolon, so the blank stays an underscore.
    const std::string fields = mask.substr(i + 1);
    saveLiterals_ = fields.empty() || fields[0] != '0';
    const std::size_t last = fields.rfind(';');
    if (last != std::string::npos && last + 1 < fields.size() && isPrintableAscii(fields[last + 1]))
        blank_ = fields[last + 1];
}

void TMaskEdit::SetEditMask(const std::string& mask)
{
    if (!storeNew(editMask_, mask))
        return;
    parse(mask);
    changed(Aspect::All);
    store(normalize(Text()), 0, 0);
}

// Returns the character to store at position p, with the slot's case applied, or 0 when it is
// refused; a literal position refuses everything.
char TMaskEdit::fit(std::size_t p, char c) const
{
    const Position& pos = positions_[p];
    bool ok = false;
    switch (pos.kind) {
    case Kind::Literal:
        return 0;
    case Kind::Digit:
        ok = isAsciiDigit(c);
        break;
    case Kind::DigitOrSign:
        ok = isAsciiDigit(c) || c == '+' || c == '-';
        break;
    case Kind::Letter:
        ok = isAsciiLetter(c);
        break;
    case Kind::AlphaNum:
        ok = isAsciiLetter(c) || isAsciiDigit(c);
        break;
    case Kind::AnyChar:
        ok = isPrintableAscii(c);
        break;
    }
    if (!ok)
        return 0;
    if (pos.letterCase == Case::Upper && c >= 'a' && c <= 'z')
        return char(c - 'a' + 'A');
    if (pos.letterCase == Case::Lower && c >= 'A' && c <= 'Z')
        return char(c - 'A' + 'a');
    return c;
}

std::string TMaskEdit::normalize(std::string s) const
{
    s = applyCharCase(std::move(s));
    if (!IsMasked())
        return s;
    // Each character of s goes to the position of its own index, or leaves it empty.
    const std::vector<std::string> chars = utf8::chars(s);
    // A literal uses up the index it stands on: under "00/00", "12345" becomes "12/45", the 3
    // giving way to the slash. Missing, multibyte and unfitting characters become blanks.
    std::string out;
    for (std::size_t p = 0; p < positions_.size(); ++p) {
        if (isLiteral(p)) {
            out += positions_[p].literal;
            continue;
        }
        const char c = p < chars.size() && chars[p].size() == 1 ? fit(p, chars[p][0]) : 0;
        out += c ? c : blank_;
    }
    return out;
}

std::size_t TMaskEdit::inputAtOrAfter(std::size_t p) const
{
    while (p < positions_.size() && isLiteral(p))
        ++p;
    return p;
}

// Expects t to hold one char per position, as normalize builds it.
void TMaskEdit::blankRange(std::string& t, std::size_t from, std::size_t to) const
{
    for (std::size_t p = from; p < to && p < positions_.size(); ++p)
        if (!isLiteral(p))
            t[p] = blank_;
}

void TMaskEdit::typeChar(const std::string& ch)
{
    if (!IsMasked()) {
        TCustomEdit::typeChar(ch);
        return;
    }
    if (ch.size() != 1)
        return;
    const std::size_t start = std::size_t(SelStart());
    // A caret on a literal moves on to the next slot: under "00/00", typing at 2 fills position 3.
    const std::size_t target = inputAtOrAfter(start);
    if (target >= positions_.size())
        return; // typing at the end does nothing
    const char c = fit(target, applyCharCase(ch)[0]);
    if (!c)
        return; // a refused character leaves the selection as it was
    // The selected positions are emptied first; the character goes to the first of them.
    std::string t = Text();
    blankRange(t, start, start + std::size_t(SelLength()));
    t[target] = c;
    // The caret skips literals as well, so after the second digit of "00/00" it stands at 3,
    // behind the slash.
    store(std::move(t), int(inputAtOrAfter(target + 1)), 0);
}

void TMaskEdit::backspace()
{
    if (!IsMasked()) {
        TCustomEdit::backspace();
        return;
    }
    std::string t = Text();
    const std::size_t start = std::size_t(SelStart());
    if (SelLength() > 0) {
        blankRange(t, start, start + std::size_t(SelLength()));
        store(std::move(t), int(start), 0);
        return;
    }
    // Steps back over literals to the nearest slot: in "12/4_" with the caret at 3, the 2 is
    // blanked, giving "1_/4_" with the caret at 1. With only literals to the left, nothing
    // happens.
    std::size_t p = start;
    while (p > 0 && isLiteral(p - 1))
        --p;
    if (p == 0)
        return;
    t[p - 1] = blank_;
    store(std::move(t), int(p - 1), 0);
}

void TMaskEdit::deleteForward()
{
    if (!IsMasked()) {
        TCustomEdit::deleteForward();
        return;
    }
    // A masked field blanks what Delete removes, so every literal keeps its place.
    std::string t = Text();
    const auto start = std::size_t(SelStart());
    std::size_t length = std::size_t(SelLength());
    if (length == 0)
        length = start < t.size() ? utf8::charLength(t, start) : 0;
    if (length == 0)
        return;
    // Replacing char for char keeps the length, and normalize then restores overwritten literals:
    // deleting "2/" from "12/45" passes through "1__45" and ends as "1_/45".
    t.replace(start, length, std::string(length, MaskBlank()));
    store(normalize(std::move(t)), int(start), 0);
}
