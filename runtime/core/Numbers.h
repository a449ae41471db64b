#pragma once
// Numbers to and from text.

#include <string>
#include <string_view>

namespace rt {

// Text to number: leading blanks, an optional sign, digits and one ".";
// reading stops at the first other character; 0 when nothing is readable.
double Val(std::string_view text);

// Rounds half away from zero to `dec` decimals (a negative dec rounds to
// tens, hundreds...). Works on the decimal form of the number, so 0.285 to
// two decimals is 0.29.
double Round(double n, int dec);

// Formats a number with a picture of "9" (a digit place), "." (the decimal
// point) and "," (a thousands separator, shown only between digits). The
// result has the picture's length, right-aligned, rounded half away from
// zero, a "-" before the digits of a negative value. Any other picture
// character is copied as it stands. A number that does not fit gives stars in
// every place of the picture, never different digits.
std::string Transform(double n, std::string_view picture);

// The Italian form of Transform: "," where the picture has "." (the decimal
// separator) and "." where it has "," (the thousands separator), otherwise
// as Transform. A number that does not fit is written whole, without
// thousands separators, with the picture's decimals and right-aligned in the
// picture's width when shorter ("-1234567,50" for -1234567.5 in
// "9,999,999.99"), so the text always reads back (through UNTRANSF and Val)
// as the rounded number, never as another one. An empty picture writes the
// number whole with the decimals it needs.
std::string TransformItalian(double n, std::string_view picture);

// The number right-aligned in `len` places with `dec` decimals (rounded half
// away from zero); `len` stars when it does not fit.
std::string Str(double n, int len = 10, int dec = 0);

} // namespace rt
