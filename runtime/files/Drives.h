#pragma once
// The current drive, the current folder of each drive and the runtime's
// default-folder setting (setting number 7).

#include <string>
#include <string_view>

namespace rt {

// The current drive's letter ("C").
std::string CurDrive();
// Makes `drive` ("A", "a:", ...) the current drive and answers the previous
// one. A text that names no drive letter raises rt::RuntimeError with OS code
// 0 and general code 22. The drive is not touched.
std::string CurDrive(std::string_view drive);
// Non-raising form: false (and FError() 15) when `drive` names no letter.
bool setCurDrive(std::string_view drive);

// The current folder of a drive ("" = the current drive), without drive and
// without leading "\" ("" at the root, "DATI\SUB" below it). Reading it touches
// the drive: an unmapped drive or a missing folder raises rt::RuntimeError
// with OS code 21 (not ready); another failure raises with its OS code; a
// text that names no drive raises with OS code 0 and general code 22.
std::string CurDir(std::string_view drive = "");

// The runtime's general error code for an invalid drive argument.
constexpr int GEN_INVALID_DRIVE = 22;

// The default-folder setting (setting 7): answers the previous value. The
// file layer stores it; path resolution does not depend on it.
std::string SetDefaultFolder(std::string folder);
std::string DefaultFolder();

} // namespace rt
