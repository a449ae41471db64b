#pragma once
// Why a box of a job comes, where the box's own fixed text cannot say (which
// drive, which folder): one line on standard error, "<program>: <reason>".

#include <optional>
#include <string>

namespace copie {

/// Writes "<program>: <reason>" as one line on standard error.
void tellWhy(const std::string& reason);

/// Why the drive of the Windows path `winPath` cannot be reached, naming the
/// drive and its folder; nullopt when it can (or the path names no drive).
std::optional<std::string> whyDriveNotReady(const std::string& winPath);

} // namespace copie
