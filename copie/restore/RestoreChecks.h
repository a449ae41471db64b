#pragma once
// Checks that vaultload applies to the numbers it reads from a volume before
// it writes anything. A control file comes from a removable medium and is
// outside input: its numbers must describe a piece that can exist. (Names and
// folders are checked by the volume name rule, copie/format/VolumeNames.h.)

#include "copie/format/ControlRecord.h"

#include <cstdint>

namespace vaultload {

/// True when the numbers of a piece record describe a possible piece: none
/// negative and the piece no longer than the bytes that remain of the file.
bool restorePieceIsPlausible(const copie::ControlRecord& piece);

/// True when a piece record's data-file offset is where the data file stands,
/// `consumed` bytes into it. An offset stored as the largest field value stands
/// for any offset from there on (a volume holding more than 2 GiB of data).
bool restorePieceIsInPlace(const copie::ControlRecord& piece, std::int64_t consumed);

/// True when none of the header record's numbers is negative.
bool restoreHeaderIsPlausible(const copie::ControlRecord& header);

} // namespace vaultload
