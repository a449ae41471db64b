#include "copie/format/VolumeReader.h"

#include "runtime/files/Files.h"

namespace copie {

bool VolumeReader::open(const std::string& controlPath) {
    control_ = FileHandle::open(controlPath, rt::FO_READ);
    return static_cast<bool>(control_);
}

bool VolumeReader::open(FileHandle control) {
    control_ = std::move(control);
    return static_cast<bool>(control_);
}

VolumeReader::Read VolumeReader::next(ControlRecord& record) {
    ControlRecord::Bytes bytes{};
    const long got = rt::FRead(control_.get(), bytes.data(), bytes.size());
    if (got == kRecordLength) {
        record = ControlRecord::decode(std::string_view(bytes.data(), bytes.size()));
        return Read::Record;
    }
    if (got == 0 && rt::FError() == 0)
        return Read::End;
    return Read::Damaged;
}

std::optional<ControlRecord> VolumeReader::readHeader(const std::string& controlPath) {
    VolumeReader reader;
    ControlRecord header;
    if (!reader.open(controlPath) || reader.next(header) != Read::Record)
        return std::nullopt;
    return header;
}

std::string VolumeReader::dataFileName(const std::string& controlPath, bool markedVolume,
                                       const std::function<bool(const std::string&)>& fileExists) {
    const std::string current = DATAFILENAME(controlPath);
    if (markedVolume || fileExists(current))
        return current;
    const std::string legacy = LEGACY_DATAFILENAME(controlPath);
    if (legacy != current && fileExists(legacy))
        return legacy;
    return current;
}

} // namespace copie
