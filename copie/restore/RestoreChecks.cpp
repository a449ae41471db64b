#include "copie/restore/RestoreChecks.h"

namespace vaultload {

bool restorePieceIsPlausible(const copie::ControlRecord& piece) {
    return piece.InitPositionArchivio >= 0 && piece.InitByteArchivio >= 0 &&
           piece.Byte2WriteArchivio >= 0 && piece.SizeArchivio >= 0 &&
           piece.Byte2WriteArchivio <= piece.SizeArchivio;
}

bool restorePieceIsInPlace(const copie::ControlRecord& piece, std::int64_t consumed) {
    const std::int64_t position = piece.InitPositionArchivio;
    if (position == copie::kLargestStorableSize)
        return consumed >= position;
    return position == consumed;
}

bool restoreHeaderIsPlausible(const copie::ControlRecord& header) {
    return header.InitPositionArchivio >= 0 && header.InitByteArchivio >= 0 &&
           header.Byte2WriteArchivio >= 0 && header.SizeArchivio >= 0;
}

} // namespace vaultload
