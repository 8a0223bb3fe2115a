#pragma once
// Numbers from text and text from numbers, each the way one caller of the window classes
// reads it.

#include <string>

// The string-to-integer conversion: leading blanks, an optional sign, then decimal digits or
// hex digits after "$", "x" or "0x" (either case of x); within 32 bits. Anything else, an empty
// text or a trailing blank included, throws EConvertError "'<text>' is not a valid integer value".
int StrToInt(const std::string& s);

// The C run-time's decimal conversion: leading white space, an optional sign, the digits up
// to the first non-digit; no digit gives 0, and a number past 32 bits gives the nearest end.
int CStrToInt(const std::string& s);

// The general value conversion: a whole number or a decimal fraction, with an optional sign
// and blanks around it; a fraction is rounded to the nearest whole number, a half to the even
// one. Anything else throws EVariantError "Invalid variant type conversion".
int VarToInt(const std::string& s);

std::string IntToStr(int value);

// printf into a string.
std::string Sprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
