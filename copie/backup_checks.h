#pragma once
// Checks made before the first volume is asked for, so that a backup never
// starts that could not be stored or read back.

#include <cstdint>
#include <string>

/// Largest size of a file, and of the backup's total, that the volume format
/// can hold (a signed 32-bit field).
inline constexpr std::int64_t kLargestStorableSize = 2147483647;

/// True when a file name can be stored in a control record and read back the
/// same: 1 to 125 bytes, no NUL, "\", "/", ":" or other control character, no
/// leading or trailing blank.
bool storableName(const std::string& name);

/// True when the destination folder and the source folder (Windows paths)
/// name the same folder: the same text in any letter case, or two paths that
/// resolve through the drive map to the same host folder.
bool sameFolder(const std::string& destination, const std::string& sourceFolder);
