#pragma once
// Checks that vaultload applies to the numbers it reads from a volume before
// it writes anything. A control file comes from a removable medium and is
// outside input: its numbers must describe a piece that can exist. (Names and
// folders are checked by the volume name rule, copie/format/VolumeNames.h.)

#include "copie/format/ControlRecord.h"

namespace vaultload {

/// True when the numbers of a piece record describe a possible piece: none
/// negative and the piece no longer than the bytes that remain of the file.
bool restorePieceIsPlausible(const copie::ControlRecord& piece);

/// True when none of the header record's numbers is negative.
bool restoreHeaderIsPlausible(const copie::ControlRecord& header);

} // namespace vaultload
