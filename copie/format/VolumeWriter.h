#pragma once
// Writing a volume's control file, as the backup does for every volume.

#include "copie/format/ControlRecord.h"

#include <string>
#include <vector>

namespace copie {

/// Writes the control file `controlPath`: `header`, then `pieces` one record
/// each, flushed to the device and closed. False on any failure.
bool writeControlFile(const std::string& controlPath, const ControlRecord& header,
                      const std::vector<ControlRecord>& pieces);

} // namespace copie
