#pragma once
// Why a box of a job comes, where the box's own fixed text cannot say (which
// drive, which folder), and which box ended a job: one line on standard
// error, "<program>: <reason>" (rt::tellWhy writes every such line).

#include "runtime/core/ReasonLine.h"

#include <cstdint>
#include <optional>
#include <string>

namespace copie {

using rt::tellWhy;

/// Why the drive of the Windows path `winPath` cannot be reached, in words
/// naming the drive and its folder ("drive A: is /media/usb, where nothing
/// is mounted"); nullopt when it can (or the path names no drive).
std::optional<std::string> whyDriveNotReady(const std::string& winPath);

/// Why volume 1 on `drive` ("A:") cannot begin, which needs `least` bytes
/// free where the measure found `free` (`error`: the FError() of that
/// measure): how much room the drive has, or that its file system reports
/// no size at all, or why its free space could not be read.
std::string whyNoRoomForVolumeOne(const std::string& drive, std::int64_t free, std::int64_t least,
                                  int error);

/// The text of a box (a "|" breaks its lines) as one line: each run of line
/// breaks and control characters becomes one blank, and none is left at
/// either end. "ATTENZIONE!|Errore ...||Riprovare?" gives
/// "ATTENZIONE! Errore ... Riprovare?".
std::string boxLine(const std::string& text);

} // namespace copie
