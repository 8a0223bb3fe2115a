#pragma once
// Conversions between file times (UTC), local file times and the packed MS-DOS date and
// time, and the local clock.

#include <functional>

#include "platform/Win32Types.h"

// The shift between UTC and local time is the offset in force at the date converted, as the
// system's own tools show a file's time. A local time that a daylight-saving change skips
// or repeats resolves as mktime() does with tm_isdst = -1.
BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, FILETIME* localFileTime);
BOOL LocalFileTimeToFileTime(const FILETIME* localFileTime, FILETIME* fileTime);

// Packed dates hold the years 1980 to 2107 and even seconds; a time outside them, or a
// packed field that names no real date or time, fails with ERROR_INVALID_PARAMETER.
// Odd seconds and fractions are cut to the even second below.
BOOL FileTimeToDosDateTime(const FILETIME* localFileTime, WORD* date, WORD* time);
BOOL DosDateTimeToFileTime(WORD date, WORD time, FILETIME* localFileTime);

// The local clock. A test may stand a clock of its own in for the system's, so that "now" is
// a time it chose; an empty function puts the system's clock back. The program never does.
void GetLocalTime(SYSTEMTIME* now);
void SetLocalClockForTesting(std::function<SYSTEMTIME()> clock);
