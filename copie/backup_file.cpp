#include "copie/backup_checks.h"
#include "copie/backup_job.h"
#include "copie/control_record.h"
#include "copie/volume_helpers.h"
#include "runtime/core/Settings.h"
#include "runtime/files/Files.h"

namespace {

constexpr int kLastVolume = 999;

} // namespace

void BACKUP_FILE(const rt::PartRef& area, const std::string& destination,
                 const std::string& sourceFolder, const std::string& filePattern) {
    const auto listing = rt::Directory(filePattern);
    rt::JobContext job;
    job.declare("pr_TotalByte");
    job.declare("pr_TotalByteRead", 0);
    if (listing.empty())
        FATAL_ERROR("Non vi sono file da copiare.");

    // Everything that could not be stored or read back stops the backup here,
    // before the first volume is asked for.
    if (sourceFolder.size() > static_cast<std::size_t>(kNameFieldLength))
        FATAL_ERROR("Il nome della cartella degli archivi originali è troppo lungo per le copie "
                    "archivi.");
    std::vector<BackupEntry> entries;
    std::int64_t total = 0;
    for (const auto& file : listing) {
        if (file.size > kLargestStorableSize)
            FATAL_ERROR("Il file " + sourceFolder + file.name +
                        " è troppo grande per le copie archivi.");
        if (!storableName(file.name))
            FATAL_ERROR("Il nome del file " + sourceFolder + file.name +
                        " non può essere registrato nelle copie archivi.");
        entries.push_back({file.name, file.size, file.size, 0});
        total += file.size;
    }
    if (sameFolder(destination, sourceFolder))
        FATAL_ERROR(
            "La cartella di destinazione coincide con la cartella degli archivi originali.");

    setProgressMaximum(area, static_cast<double>(total));
    setProgressCurrent(area, 0);
    rt::JobContext::set("pr_TotalByte", static_cast<double>(total));
    rt::JobContext::set("pr_TotalByteRead", 0);

    int volume = 1;
    VIS_AVVISO(area, volume, destination, sourceFolder);
    const std::string drive = destination.substr(0, 2);
    const std::int64_t unit = FIND_NUMBERBYTECLUSTER(drive);

    std::size_t first = 0;
    for (;;) {
        const std::int64_t free = rt::DiskFree(drive);
        if (!volumeCanStart(free, unit))
            FATAL_ERROR("Problemi in scrittura sul supporto di destinazione o supporto pieno.");
        const VolumePlan plan = planVolume(entries, first, free, unit);
        WRITE_CONTROLFILE(area, entries, sourceFolder, CONTROLFILENAME(destination, volume), plan,
                          entries.size());
        first = applyVolume(entries, plan);
        if (first >= entries.size())
            break;
        if (++volume > kLastVolume)
            FATAL_ERROR("Il numero dei supporti supera il massimo di 999.");
        VIS_AVVISO(area, volume, destination, sourceFolder);
    }
}

std::int64_t WRITE_CONTROLFILE(const rt::PartRef& area, const std::vector<BackupEntry>& entries,
                               const std::string& sourceFolder, const std::string& controlPath,
                               const VolumePlan& plan, std::size_t numberOfFiles) {
    static const char* const kE4 =
        "Errore durante la scrittura del file di controllo sul supporto di destinazione.";
    const int handle = rt::FCreate(controlPath);
    if (handle < 0)
        FATAL_ERROR(kE4);

    const auto total = static_cast<std::int64_t>(rt::JobContext::get("pr_TotalByte").number());
    const auto write = [&](const ControlRecord& record) {
        const auto bytes = record.encode();
        if (rt::FWrite(handle, bytes.data(), bytes.size()) != kRecordLength)
            FATAL_ERROR(kE4);
    };
    write({sourceFolder, 0, clampToField(total),
           clampToField(static_cast<std::int64_t>(numberOfFiles) - 1),
           clampToField(static_cast<std::int64_t>(plan.pieces.size()) - 1)});
    for (const auto& piece : plan.pieces)
        write({entries[piece.entry].name, clampToField(piece.position), clampToField(piece.offset),
               clampToField(piece.length), clampToField(piece.remaining)});
    if (!rt::FCommit(handle) || !rt::FClose(handle))
        FATAL_ERROR(kE4);

    COPIA_FILE(area, controlPath);
    return plan.pieces.empty() ? 0 : plan.pieces.back().length;
}
