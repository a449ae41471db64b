#pragma once
// The existence test the jobs make before they create a file: it sees the
// directory entry itself, so a symbolic link (even one that leads nowhere), a
// folder or a FIFO of that name counts as there.

#include <string_view>

namespace copie {

/// True when `winPath` names an entry of any kind (resolved through the
/// drive map); false when nothing of that name is there or the path cannot be
/// resolved.
bool pathEntryExists(std::string_view winPath);

} // namespace copie
