/*
 * Translates between a component's UTF-8 bytes and the UTF-16 text of its widget, and folds a
 * user's edit back into the bytes. Both position lookups and the merge rest on one table of
 * character starts, rebuilt from the string at each call, so their cost grows with the text's
 * length. The merge compares the old and new widget texts, then converts only the changed stretch
 * back.
 */
#include "ui/qt/QtText.h"

#include <algorithm>
#include <vector>

#include "platform/Utf16.h"
#include "platform/Utf8.h"

namespace qtext {

namespace {

// The widget's text of one character of s, which starts at pos and is n bytes long.
QString shownChar(const std::string& s, std::size_t pos, std::size_t n)
{
    return Utf16Of(std::string_view(s).substr(pos, n));
}

// Where each character of s starts: its byte offset and its widget position, with the end of
// the text as the last entry.
struct Boundary {
    int byte;
    int pos;
};

std::vector<Boundary> boundaries(const std::string& s)
{
    std::vector<Boundary> out;
    int pos = 0;
    for (std::size_t b = 0; b < s.size();) {
        const std::size_t n = utf8::charLength(s, b);
        out.push_back({int(b), pos});
        pos += int(shownChar(s, b, n).size());
        b += n;
    }
    // This end entry keeps the table non-empty even for empty text, so mergeEdit can take front()
    // and back().
    out.push_back({int(s.size()), pos});
    return out;
}

} // namespace

QString toQt(const std::string& s)
{
    return Utf16Of(s);
}

std::string fromQt(const QString& s)
{
    const QByteArray bytes = s.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

int qtPos(const std::string& s, int byteOffset)
{
    int result = 0;
    for (const Boundary& b : boundaries(s)) {
        // An offset inside a character gives that character's start; one past the end gives the
        // end position.
        if (b.byte > byteOffset)
            break;
        result = b.pos;
    }
    return result;
}

int bytePos(const std::string& s, int qtPosition)
{
    int result = 0;
    for (const Boundary& b : boundaries(s)) {
        if (b.pos > qtPosition)
            break;
        result = b.byte;
    }
    return result;
}

std::string mergeEdit(const std::string& s, const QString& shownOld, const QString& shownNew)
{
    const int oldLen = int(shownOld.size());
    const int newLen = int(shownNew.size());
    int prefix = 0;
    while (prefix < oldLen && prefix < newLen && shownOld[prefix] == shownNew[prefix])
        ++prefix;
    int suffix = 0;
    // The suffix may not overlap the prefix: "aa" edited to "aaa" gives prefix 2, suffix 0, and
    // inserts one "a".
    while (suffix < oldLen - prefix && suffix < newLen - prefix &&
           shownOld[oldLen - 1 - suffix] == shownNew[newLen - 1 - suffix])
        ++suffix;
    // Widen the changed stretch to whole characters of s.
    const std::vector<Boundary> bounds = boundaries(s);
    Boundary from = bounds.front();
    Boundary to = bounds.back();
    for (const Boundary& b : bounds) {
        // A difference inside a surrogate pair moves from back to the pair's start and to forward
        // to its end.
        if (b.pos <= prefix)
            from = b;
        if (b.pos >= oldLen - suffix) {
            to = b;
            break;
        }
    }
    const int newFrom = from.pos;
    // The tail after to is equally long in both texts. With old length 3, new length 4 and to.pos
    // 2, newTo is 3.
    const int newTo = newLen - (oldLen - to.pos);
    std::string out = s.substr(0, std::size_t(from.byte));
    out += fromQt(shownNew.mid(newFrom, std::max(0, newTo - newFrom)));
    out += s.substr(std::size_t(to.byte));
    return out;
}

std::string stripMnemonic(const std::string& caption)
{
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skipping the mark copies the next character unexamined, so "A&&B &C" becomes "A&B C"; a
        // lone "&" at the end is dropped.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == '&')
            continue;
        out += caption[i];
    }
    return out;
}

} // namespace qtext
