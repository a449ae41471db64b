#pragma once
// The drive readiness test.

#include <string>

namespace services {

// Tests whether `drive` ("A", "a:", ...) can be used, without any error box:
// makes it the current drive and reads its current folder. Answers
//   0  the drive is usable;
//  -1  the drive is not ready (unmapped, or its folder missing or unreadable);
//  -2  any other failure (the drive's folder is not a folder, ...);
//  -3  the text names no drive letter.
// The previous current drive is made current again unless it read as empty
// or began with "\". Afterwards the runtime's default folder is the PUBLIC
// p_InstallFolder; when the application never declared it, the default
// folder is left as it was.
int ISDRIVEREADY(const std::string& drive);

} // namespace services
