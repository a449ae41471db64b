#pragma once
// Comparison of file names without regard to case, as Windows compares them:
// the letters Upper/Lower convert (ASCII and the accented Latin-1 letters)
// fold to upper case; other characters compare as they are.

#include "runtime/core/Text.h" // upperAscii for keywords

#include <optional>
#include <string>
#include <string_view>

namespace rt {

// A name folded for comparison (the same letters as rt::Upper).
std::string foldCase(std::string_view text);
bool equalsNoCase(std::string_view a, std::string_view b);

// The name in the folder open as `dirFd` that stands for `name`: the exact
// name when it is there (whatever it is, a link not followed), else the first
// name equal without regard to case in sorted order; nullopt when none (or
// the folder cannot be listed). The descriptor stays open and unmoved.
std::optional<std::string> entryFor(int dirFd, std::string_view name);

} // namespace rt
