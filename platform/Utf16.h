#pragma once
// Text as Qt holds it: the characters of the one walk over UTF-8 in UTF-16, a byte that is not
// UTF-8 as one U+FFFD, so every character of the bytes has its own place in Qt's text.

#include <string_view>

#include <QString>

QString Utf16Of(std::string_view s);
