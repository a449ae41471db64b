#include "copie/format/VolumeWriter.h"

#include "copie/format/FileHandle.h"

#include "runtime/files/Files.h"

namespace copie {

std::string controlFileBytes(const ControlRecord& header,
                             const std::vector<ControlRecord>& pieces) {
    std::string bytes;
    bytes.reserve((pieces.size() + 1) * kRecordLength);
    const auto add = [&bytes](const ControlRecord& record) {
        const auto encoded = record.encode();
        bytes.append(encoded.data(), encoded.size());
    };
    add(header);
    for (const auto& piece : pieces)
        add(piece);
    return bytes;
}

bool writeControlFile(const rt::OpenFolder& folder, std::string_view name, std::string_view bytes) {
    FileHandle control(rt::FCreateIn(folder, name));
    if (!control)
        return false;
    if (rt::FWrite(control.get(), bytes) != static_cast<long>(bytes.size()))
        return false;
    return rt::FCommit(control.get()) && control.close();
}

} // namespace copie
