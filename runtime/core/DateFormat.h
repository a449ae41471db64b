#pragma once
// The runtime's date format and the conversions between dates and texts.
//
// The format is made of "dd", "mm" and "yy"/"yyyy" with any separators
// (default "mm/dd/yy"). The century setting switches the year between two
// and four digits: with it on, "mm/dd/yy" becomes "mm/dd/yyyy".

#include "runtime/core/Date.h"

#include <functional>
#include <string>

namespace rt {

// The effective format (with the century setting applied).
std::string dateFormat();
// Sets the format; a format with "yyyy" also turns the century setting on,
// one with only "yy" turns it off.
void setDateFormat(const std::string& format);
bool century();
void setCentury(bool on);

// Two-digit years are read into the 100-year window that starts at epoch().
// By default the window is (current year - 50) .. (current year + 49), so it
// always contains the current year.
int epoch();
void setEpoch(int firstYear); // 0 restores the default window

// Date to text under the format; blanks of the format's length for the empty date.
std::string DToC(Date d);
// Text to date under the format; the empty date for a blank, malformed or
// invalid text (such as 02/30/09).
Date CToD(const std::string& text);
// "yyyymmdd"; eight blanks for the empty date.
std::string DToS(Date d);
// "yyyymmdd" to date; the empty date when invalid.
Date SToD(const std::string& text);

// Today's date from the system clock, or from the injected source.
Date Today();
// Replaces the source of today's date; an empty function restores the clock.
void setToday(std::function<Date()> source);

// Restores the default format, century and window (tests).
void resetDateSettings();

} // namespace rt
