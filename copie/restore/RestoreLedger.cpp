#include "copie/restore/RestoreLedger.h"

#include "copie/format/ControlRecord.h"
#include "copie/format/VolumeNames.h"

#include <algorithm>

namespace vaultload {

RestoreLedger::Piece RestoreLedger::admit(const std::string& name, std::int64_t offset,
                                          std::int64_t rest) const {
    const auto it = files_.find(copie::volumeNameKey(name));
    if (it == files_.end()) {
        // A file cut over volumes is the last piece of one volume and the
        // first of the next: no other file starts while one is unfinished.
        const bool unfinished = static_cast<std::int64_t>(files_.size()) > completed_;
        return offset == 0 && !unfinished ? Piece::NewFile : Piece::Refused;
    }
    const File& file = it->second;
    if (file.complete || offset != file.written || offset + rest != file.size)
        return Piece::Refused;
    return Piece::Continues;
}

void RestoreLedger::record(const std::string& name, std::int64_t offset, std::int64_t length,
                           std::int64_t rest) {
    const auto [it, added] = files_.try_emplace(copie::volumeNameKey(name));
    File& file = it->second;
    if (added)
        file.size = offset + rest;
    file.written += length;
    bytes_ += length;
    if (length == rest && !file.complete) {
        file.complete = true;
        ++completed_;
    }
}

RestoreLedger::End RestoreLedger::afterVolume(std::int64_t files, std::int64_t bytes) const {
    const bool totalIsCapped = bytes >= copie::kLargestStorableSize;
    if (completed_ > files || (!totalIsCapped && bytes_ > bytes))
        return End::Inconsistent;
    const bool unfinished =
        std::any_of(files_.begin(), files_.end(), [](const auto& f) { return !f.second.complete; });
    if (unfinished || completed_ < files)
        return End::NextVolume;
    const bool bytesMet = totalIsCapped ? bytes_ >= bytes : bytes_ == bytes;
    return bytesMet ? End::Complete : End::Inconsistent;
}

} // namespace vaultload
