#pragma once
// Comparison of file names without regard to case, as Windows compares them:
// ASCII letters fold to upper case; other characters compare as they are.

#include "runtime/core/Text.h" // upperAscii

#include <string_view>

namespace rt {

bool equalsNoCase(std::string_view a, std::string_view b);

} // namespace rt
