#pragma once
// Component text (UTF-8 bytes, maybe not valid) as Qt shows it, and back.
//
// A byte that does not start a well-formed character shows as U+FFFD, one per byte, so every
// character of the component's text has a place in the widget's text and offsets map both
// ways. Text the user did not touch is never taken back from the widget.

#include <string>

#include <QString>

namespace qtext {

QString toQt(const std::string& s);
std::string fromQt(const QString& s);

// The widget position of a byte offset (a character boundary) of s, and back (rounded down to
// the character that holds the position).
int qtPos(const std::string& s, int byteOffset);
int bytePos(const std::string& s, int qtPosition);

// What the user's edit turns s into: the widget showed shownOld (toQt(s)) and now shows
// shownNew. The characters before and after the changed stretch keep their bytes.
std::string mergeEdit(const std::string& s, const QString& shownOld, const QString& shownNew);

// A caption without its "&" mnemonic marks ("&&" is a plain "&").
std::string stripMnemonic(const std::string& caption);

} // namespace qtext
