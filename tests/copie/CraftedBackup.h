#pragma once
// A generator of volumes for the tests of both programs: the volumes vaultsave
// writes for a set of files (spanned by the backup's own planBackup), as
// values that a test can damage record by record before writing them out, as
// a hostile or unlucky medium would hold them.

#include "copie/backup/BackupPlan.h"
#include "copie/format/ControlRecord.h"
#include "tests/copie/VolumeFiles.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace crafted {

namespace fs = std::filesystem;
using copie::ControlRecord;

struct Volume {
    ControlRecord header;
    std::vector<ControlRecord> records; // the pieces, in control-file order
    std::string data;                   // the data file
};

struct File {
    std::string name;
    std::string bytes;
};

// The volumes vaultsave writes for `files` of `folder` (ending with "\") on
// volumes offering `free` bytes each with allocation unit `unit`.
inline std::vector<Volume> honestBackup(const std::string& folder, const std::vector<File>& files,
                                        std::int64_t free, std::int64_t unit) {
    std::vector<std::int64_t> sizes;
    std::int64_t total = 0;
    for (const File& f : files) {
        sizes.push_back(static_cast<std::int64_t>(f.bytes.size()));
        total += static_cast<std::int64_t>(f.bytes.size());
    }
    std::vector<Volume> volumes;
    for (const auto& plan : vaultsave::planBackup(sizes, free, unit)) {
        Volume v;
        v.header = {folder, 0, static_cast<std::int32_t>(total),
                    static_cast<std::int32_t>(files.size()) - 1,
                    static_cast<std::int32_t>(plan.pieces.size()) - 1};
        for (const auto& p : plan.pieces) {
            const File& f = files[p.entry];
            v.records.push_back(
                {f.name, static_cast<std::int32_t>(p.position), static_cast<std::int32_t>(p.offset),
                 static_cast<std::int32_t>(p.length), static_cast<std::int32_t>(p.remaining)});
            v.data += f.bytes.substr(static_cast<std::size_t>(p.offset),
                                     static_cast<std::size_t>(p.length));
        }
        volumes.push_back(std::move(v));
    }
    return volumes;
}

// Writes `volume` as volume `number` into `folder`, exactly as given (the
// header's counts are not recomputed).
inline void write(const Volume& volume, const fs::path& folder, int number) {
    std::string control;
    const auto add = [&control](const ControlRecord& r) {
        const auto bytes = r.encode();
        control.append(bytes.data(), bytes.size());
    };
    add(volume.header);
    for (const auto& r : volume.records)
        add(r);
    const std::string controlName = copie::CONTROLFILENAME("", number);
    volume_files::writeFile(folder / controlName, control);
    volume_files::writeFile(folder / copie::DATAFILENAME(controlName), volume.data);
}

} // namespace crafted
