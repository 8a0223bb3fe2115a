/*
 * Steps a whole number held as text in an edit field. A step takes its start from the field's
 * text, or from the stored position as a fallback, moves it by the increment, bounds or wraps it,
 * then stores it and writes it back formatted. Field and arrows point at each other, so attaching,
 * replacing and destroying keep both pointers in step.
 */
#include "ui/UpDown.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "ui/StdCtrls.h"

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The field's text as a whole number: blanks around it, a sign, and digits that may be grouped
// by "," (the arrows write such groups themselves when Thousands is on).
std::optional<std::int64_t> parseWhole(const std::string& s)
{
    std::size_t i = 0, end = s.size();
    while (i < end && isBlank(s[i]))
        ++i;
    while (end > i && isBlank(s[end - 1]))
        --end;
    bool negative = false;
    if (i < end && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    // The last character must be a digit, so the loop can look one past a comma without leaving
    // the number.
    if (i == end || !isDigit(s[i]) || !isDigit(s[end - 1]))
        return std::nullopt;
    std::int64_t v = 0;
    for (; i < end; ++i) {
        // Group sizes are not checked: "12,34" reads as 1234, while "1,,2" is refused.
        if (s[i] == ',' && isDigit(s[i + 1]))
            continue;
        if (!isDigit(s[i]))
            return std::nullopt;
        v = v * 10 + (s[i] - '0');
        // One past INT32_MAX is let through so that -2147483648 can be read; stopping here also
        // keeps v from overflowing on long input.
        if (v > INT32_MAX + std::int64_t(1))
            return std::nullopt;
    }
    return negative ? -v : v;
}

} // namespace

TUpDown::~TUpDown()
{
    if (associate_)
        associate_->upDown_ = nullptr;
}

void TUpDown::SetAssociate(TCustomEdit* edit)
{
    if (edit == associate_)
        return;
    if (associate_)
        associate_->upDown_ = nullptr;
    // A field has one up-down at most: the former one must forget it, or its destructor would
    // later clear the new link.
    if (edit && edit->upDown_)
        edit->upDown_->associate_ = nullptr;
    associate_ = edit;
    if (edit)
        edit->upDown_ = this;
    changed(Aspect::All);
}

void TUpDown::SetMin(int v)
{
    if (storeNew(min_, v))
        changed(Aspect::State);
}

void TUpDown::SetMax(int v)
{
    if (storeNew(max_, v))
        changed(Aspect::State);
}

void TUpDown::SetPosition(int v)
{
    if (storeNew(position_, v))
        changed(Aspect::State);
}

void TUpDown::SetIncrement(int v)
{
    if (storeNew(increment_, v))
        changed(Aspect::State);
}

void TUpDown::SetWrap(bool v)
{
    if (storeNew(wrap_, v))
        changed(Aspect::State);
}

void TUpDown::SetThousands(bool v)
{
    if (storeNew(thousands_, v))
        changed(Aspect::State);
}

std::string TUpDown::FormatValue(int v) const
{
    // Widened before negating, since the lowest int has no positive int counterpart.
    const std::string digits = std::to_string(v < 0 ? -std::int64_t(v) : std::int64_t(v));
    std::string out = v < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts digits left, sign excluded: 1234567 gets commas before 2 and 5.
        if (thousands_ && i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

// Where a step starts: the field's number, or Position when the field holds no number in range.
int TUpDown::startValue() const
{
    // The setters accept Min above Max, so the ends are sorted here; clamp needs them in order.
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (associate_)
        if (auto v = parseWhole(associate_->Text()); v && *v >= lo && *v <= hi)
            return int(*v);
    return std::clamp(position_, lo, hi);
}

void TUpDown::userStep(bool up)
{
    if (!IsEnabledChain())
        return;
    const std::int64_t lo = std::min(min_, max_), hi = std::max(min_, max_);
    // 64 bits keep a step near the int limits from overflowing before it is bounded.
    std::int64_t v = startValue() + (up ? std::int64_t(increment_) : -std::int64_t(increment_));
    if (v > hi)
        v = wrap_ ? lo : hi;
    else if (v < lo)
        v = wrap_ ? hi : lo;
    // Stored before the text is written, so an OnChange handler already sees the new Position.
    SetPosition(int(v));
    if (associate_)
        associate_->SetText(FormatValue(position_));
}
