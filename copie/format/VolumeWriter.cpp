#include "copie/format/VolumeWriter.h"

#include "copie/format/FileHandle.h"

#include "runtime/files/Files.h"

namespace copie {

bool writeControlFile(const std::string& controlPath, const ControlRecord& header,
                      const std::vector<ControlRecord>& pieces) {
    FileHandle control = FileHandle::create(controlPath);
    if (!control)
        return false;
    std::string bytes;
    bytes.reserve((pieces.size() + 1) * kRecordLength);
    const auto add = [&bytes](const ControlRecord& record) {
        const auto encoded = record.encode();
        bytes.append(encoded.data(), encoded.size());
    };
    add(header);
    for (const auto& piece : pieces)
        add(piece);
    if (rt::FWrite(control.get(), bytes) != static_cast<long>(bytes.size()))
        return false;
    return rt::FCommit(control.get()) && control.close();
}

} // namespace copie
