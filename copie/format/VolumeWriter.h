#pragma once
// Writing a volume's control file, as the backup does for every volume.

#include "copie/format/ControlRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace rt {
class OpenFolder;
}

namespace copie {

/// The bytes of a control file: `header`, then `pieces`, one record each.
std::string controlFileBytes(const ControlRecord& header, const std::vector<ControlRecord>& pieces);

/// Writes `bytes` as the control file `name` in `folder`, flushed to the
/// device and closed. False on any failure.
bool writeControlFile(const rt::OpenFolder& folder, std::string_view name, std::string_view bytes);

} // namespace copie
