#pragma once
// Applies the drive re-map of a scripted answer ("yes then A=/tmp/t/vol2"):
// one drive-map entry, options included, taking effect for the next file
// operation.

#include <string>

namespace rt {

// True when the entry was applied; otherwise `why` says why and the map is
// unchanged.
bool applyOperatorDriveEntry(const std::string& entry, std::string* why);

} // namespace rt
