#pragma once
// Which names a volume may hold, one rule for the backup (before the first
// volume is asked for), the restore (for every record it reads) and the file
// layer's callers.
//
// A file name is stored in a record's 125-byte name field, read back trimmed,
// and on restore becomes a file in one folder whose names match without regard
// to letter case, where trailing blanks and dots are dropped. A name passes
// only when it reads back the same and names exactly the file it came from:
//   - 1 to 125 bytes, not "." or "..";
//   - no leading or trailing blank, no trailing dot;
//   - no control character (below 0x20, or 0x7F), no folder or drive
//     separator (\ / :) and no wildcard or reserved character (? * " < > |).

#include <string>
#include <string_view>

namespace copie {

/// True when `name` may be stored on a volume and restored under it.
bool volumeNameIsValid(std::string_view name);

/// The name as the target folder tells names apart: letters folded to upper
/// case (ASCII and accented Latin-1, as rt::Upper folds them). Two valid names
/// with the same key are one file on restore.
std::string volumeNameKey(std::string_view name);

/// True when `folder` is an absolute drive path "X:\...\" (a letter, ":", a
/// separator first, a "\" last), none of whose components is "." or "..", and
/// holds no control or wildcard character. The folder recorded in a header
/// steers every write of a restore into the recorded folder.
bool recordedFolderIsValid(std::string_view folder);

} // namespace copie
