#include "copie/backup/BackupChecks.h"
#include "copie/backup/BackupJob.h"
#include "copie/format/ControlRecord.h"
#include "copie/format/VolumeWriter.h"
#include "runtime/core/Settings.h"
#include "runtime/files/Files.h"

namespace vaultsave {

using copie::clampToField;
using copie::ControlRecord;

namespace {

constexpr const char* kVolumeFull =
    "Problemi in scrittura sul supporto di destinazione o supporto pieno.";

// The volumes of this backup as the program meets them: the medium's free
// space, the written control and data files, the question for the next one.
class MediumSteps : public VolumeSteps {
public:
    MediumSteps(copie::JobUi& ui, const std::vector<BackupEntry>& entries,
                const std::string& destination, const std::string& sourceFolder)
        : ui_(ui), entries_(entries), destination_(destination), sourceFolder_(sourceFolder) {}

    std::int64_t freeSpace(int) override { return rt::DiskFree(destination_.substr(0, 2)); }
    void writeVolume(int volume, const VolumePlan& plan) override {
        WRITE_CONTROLFILE(ui_, entries_, sourceFolder_,
                          copie::CONTROLFILENAME(destination_, volume), plan, entries_.size());
    }
    void nextVolume(int volume) override { VIS_AVVISO(ui_, volume, destination_, sourceFolder_); }

private:
    copie::JobUi& ui_;
    const std::vector<BackupEntry>& entries_;
    const std::string& destination_;
    const std::string& sourceFolder_;
};

} // namespace

void BACKUP_FILE(copie::JobUi& ui, const std::string& destination, const std::string& sourceFolder,
                 const std::string& filePattern) {
    const auto listing = rt::Directory(filePattern);
    rt::JobContext job;
    job.declare("pr_TotalByte");
    job.declare("pr_TotalByteRead", 0);
    if (listing.empty())
        ui.fatal("Non vi sono file da copiare.");

    // Everything that could not be stored or read back stops the backup here,
    // before the first volume is asked for.
    if (const auto problem = sourceProblem(listing, sourceFolder))
        ui.fatal(*problem);
    if (sameFolder(destination, sourceFolder))
        ui.fatal("La cartella di destinazione coincide con la cartella degli archivi originali.");
    std::vector<BackupEntry> entries;
    std::int64_t total = 0;
    for (const auto& file : listing) {
        entries.push_back({file.name, file.size, file.size, 0});
        total += file.size;
    }

    ui.setProgressMaximum(static_cast<double>(total));
    rt::JobContext::set("pr_TotalByte", static_cast<double>(total));
    rt::JobContext::set("pr_TotalByteRead", 0);

    VIS_AVVISO(ui, 1, destination, sourceFolder);
    const std::int64_t unit = FIND_NUMBERBYTECLUSTER(ui, destination.substr(0, 2));

    MediumSteps steps(ui, entries, destination, sourceFolder);
    switch (spanBackup(entries, unit, steps)) {
    case SpanEnd::Done:
        return;
    case SpanEnd::VolumeTooSmall:
        ui.fatal(kVolumeFull);
    case SpanEnd::TooManyVolumes:
        ui.fatal("Il numero dei supporti supera il massimo di " + std::to_string(kLastVolume) +
                 ".");
    }
}

std::int64_t WRITE_CONTROLFILE(copie::JobUi& ui, const std::vector<BackupEntry>& entries,
                               const std::string& sourceFolder, const std::string& controlPath,
                               const VolumePlan& plan, std::size_t numberOfFiles) {
    const auto total = static_cast<std::int64_t>(rt::JobContext::get("pr_TotalByte").number());
    const ControlRecord header{sourceFolder, 0, clampToField(total),
                               clampToField(static_cast<std::int64_t>(numberOfFiles) - 1),
                               clampToField(static_cast<std::int64_t>(plan.pieces.size()) - 1)};
    std::vector<ControlRecord> records;
    for (const auto& piece : plan.pieces)
        records.push_back({entries[piece.entry].name, clampToField(piece.position),
                           clampToField(piece.offset), clampToField(piece.length),
                           clampToField(piece.remaining)});
    if (!copie::writeControlFile(controlPath, header, records))
        ui.fatal("Errore durante la scrittura del file di controllo sul supporto di destinazione.");

    COPIA_FILE(ui, controlPath);
    return plan.pieces.empty() ? 0 : plan.pieces.back().length;
}

} // namespace vaultsave
