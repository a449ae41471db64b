#pragma once
// Comparison of file names without regard to case, as Windows compares them:
// the letters Upper/Lower convert (ASCII and the accented Latin-1 letters)
// fold to upper case; other characters compare as they are.

#include <string>
#include <string_view>

namespace rt {

// A name folded for comparison (the same letters as rt::Upper).
std::string foldCase(std::string_view text);
bool equalsNoCase(std::string_view a, std::string_view b);

// ASCII letters only (keywords such as the drive map's option names).
std::string upperAscii(std::string_view text);

} // namespace rt
