#pragma once
// Whether two Windows folder paths name one folder: the decision both jobs
// make before they write, so that neither ever writes into the folder it
// reads from (the backup's sources, the restore's volume).

#include <string>

namespace copie {

/// True when the folders `a` and `b` (Windows paths, a trailing separator
/// or not) name the same folder: the same text in any letter case, or two
/// paths that resolve through the drive map to the same host folder.
bool sameFolder(const std::string& a, const std::string& b);

} // namespace copie
