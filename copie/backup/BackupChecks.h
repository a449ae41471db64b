#pragma once
// Checks made before the first volume is asked for, so that a backup never
// starts (and never erases the medium) when it could not be stored or read
// back.

#include "runtime/files/Directory.h"

#include <optional>
#include <string>
#include <vector>

namespace vaultsave {

/// The first reason why the files of `listing` (from `sourceFolder`, ending
/// with "\") cannot be backed up, as the error message says it; nullopt when
/// they can. In order: a folder the restore would refuse to write into; the
/// folder name too long for a record; a file over the
/// largest storable size; a name that fails the volume name rule; two names
/// equal without regard to letter case (both named).
std::optional<std::string> sourceProblem(const std::vector<rt::DirEntry>& listing,
                                         const std::string& sourceFolder);

/// The source folder as the backup records it: `folder` (an existing folder,
/// without its trailing separator) made absolute against its drive's current
/// folder, "." and ".." resolved, "/" written as "\", ending with "\".
std::string recordedSourceFolder(const std::string& folder);

} // namespace vaultsave
