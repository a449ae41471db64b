#include "copie/ReasonLine.h"
#include "copie/backup/BackupChecks.h"
#include "copie/backup/BackupJob.h"
#include "copie/backup/KeptRoom.h"
#include "copie/backup/VolumeFileNames.h"
#include "copie/format/ControlRecord.h"
#include "copie/format/SameFolder.h"
#include "copie/format/VolumeWriter.h"
#include "runtime/core/Settings.h"
#include "runtime/files/FileSystemTraits.h"
#include "runtime/files/Files.h"

namespace vaultsave {

using copie::clampToField;
using copie::ControlRecord;

namespace {

constexpr const char* kVolumeFull =
    "Problemi in scrittura sul supporto di destinazione o supporto pieno.";

// The volumes of this backup as the program meets them: the medium's unit and
// free space, the written control and data files, the question for the next
// one.
class MediumSteps : public VolumeSteps {
public:
    MediumSteps(copie::JobUi& ui, BackupRun& run) : ui_(ui), run_(run) {}

    // Each medium is measured as the first one is: a later one may have a
    // larger unit. The least free space to measure with is asked of the first
    // only; a later one too small for its control file and one byte of data
    // stops the spanning as it did before it was measured.
    std::int64_t allocationUnit(int volume) override {
        return FIND_NUMBERBYTECLUSTER(ui_, drive(), volume == 1 ? kLeastFreeToMeasure : 0);
    }
    std::int64_t freeSpace(int) override { return rt::DiskFree(drive()); }
    std::int64_t largestFile(int) override { return rt::DiskTraits(drive()).largestFile; }
    VolumePlan writeVolume(int volume, const VolumePlan& plan, const PlanWithin& within) override {
        return WRITE_CONTROLFILE(ui_, run_, volume, plan, within,
                                 rt::DiskTraits(drive()).copyOnWrite);
    }
    void nextVolume(int volume) override { VIS_AVVISO(ui_, volume, run_); }

private:
    std::string drive() const { return run_.destination.substr(0, 2); }

    copie::JobUi& ui_;
    BackupRun& run_;
};

// The control file of the volume that holds the pieces of `plan`.
std::string controlFileOf(const BackupRun& run, const VolumePlan& plan) {
    const auto total = static_cast<std::int64_t>(rt::JobContext::get("pr_TotalByte").number());
    const ControlRecord header{run.sourceFolder, 0, clampToField(total),
                               clampToField(static_cast<std::int64_t>(run.entries.size()) - 1),
                               clampToField(static_cast<std::int64_t>(plan.pieces.size()) - 1)};
    std::vector<ControlRecord> records;
    for (const auto& piece : plan.pieces)
        records.push_back({run.entries[piece.entry].name, clampToField(piece.position),
                           clampToField(piece.offset), clampToField(piece.length),
                           clampToField(piece.remaining)});
    return copie::controlFileBytes(header, records);
}

void writeControl(copie::JobUi& ui, const BackupRun& run, int volume, const std::string& bytes) {
    if (!copie::writeControlFile(run.folder, copie::CONTROLFILENAME("", volume), bytes))
        ui.fatal(kControlWriteError);
}

} // namespace

void BACKUP_FILE(copie::JobUi& ui, const std::string& destination, const std::string& sourceFolder,
                 const std::string& filePattern) {
    const auto listing = rt::Directory(filePattern);
    const int listingError = rt::FError();
    rt::JobContext job;
    job.declare("pr_TotalByte");
    job.declare("pr_TotalByteRead", 0);
    if (listing.empty()) {
        // The box cannot tell a folder without files from one that cannot
        // be listed: the line beside it names the folder.
        if (listingError != 0)
            copie::tellWhy("the folder " + sourceFolder + " cannot be listed (error " +
                           std::to_string(listingError) + ")");
        ui.fatal("Non vi sono file da copiare.");
    }

    // Everything that could not be stored or read back stops the backup here,
    // before the first volume is asked for.
    if (const auto problem = sourceProblem(listing, sourceFolder))
        ui.fatal(*problem);
    if (copie::sameFolder(destination, sourceFolder))
        ui.fatal("La cartella di destinazione coincide con la cartella degli archivi originali.");
    BackupRun run;
    run.destination = destination;
    run.sourceFolder = sourceFolder;
    std::int64_t total = 0;
    for (const auto& file : listing) {
        run.entries.push_back({file.name, file.size, file.size, 0, file.state});
        total += file.size;
    }

    ui.setProgressMaximum(static_cast<double>(total));
    rt::JobContext::set("pr_TotalByte", static_cast<double>(total));
    rt::JobContext::set("pr_TotalByteRead", 0);

    VIS_AVVISO(ui, 1, run);
    MediumSteps steps(ui, run);
    switch (spanBackup(run.entries, steps)) {
    case SpanEnd::Done:
        return;
    case SpanEnd::VolumeTooSmall:
        ui.fatal(kVolumeFull);
    case SpanEnd::TooManyVolumes:
        ui.fatal("Il numero dei supporti supera il massimo di " + std::to_string(kLastVolume) +
                 ".");
    }
}

VolumePlan WRITE_CONTROLFILE(copie::JobUi& ui, BackupRun& run, int volume, const VolumePlan& plan,
                             const VolumeSteps::PlanWithin& within, bool copyOnWrite) {
    const double doneBefore = rt::JobContext::get("pr_TotalByteRead").number();
    std::string bytes = controlFileOf(run, plan);
    // The run's mark goes first: it makes no volume whole, since a volume
    // stopped after it has no data file, and it keeps a volume of another
    // run, whose control file may be the same byte for byte, from passing for
    // one of this run.
    if (!run.mark.write(run.folder))
        ui.fatal(kControlWriteError);
    writeControl(ui, run, volume, bytes);

    // Kept where it can be: without it the volume is written as on any
    // other medium, and one that fills may not be completed.
    KeptRoom room;
    if (copyOnWrite)
        room.keep(run.folder, KeptRoom::nameBeside(copie::CONTROLFILENAME("", volume)));
    copie::VolumeDataFile data;
    VolumePlan held = plan;
    if (const auto taken = COPIA_FILE(ui, run, volume, data)) {
        // The medium is full before the volume is: what it took is in the
        // data file, and the volume is planned again within it. Its control
        // file, of no more records than before, takes no more room; the data
        // past the new plan goes to the next volume.
        auto again = within(*taken);
        if (!again)
            return {};
        held = std::move(*again);
        // The room kept is given back, then the data file cut: the control
        // file written again and the data file's name need room the full
        // medium no longer has.
        if (!room.release() || !data.cut(held.dataBytes()))
            ui.fatal(kDataWriteError);
        bytes = controlFileOf(run, held);
        writeControl(ui, run, volume, bytes);
        const double done = doneBefore + static_cast<double>(held.dataBytes());
        rt::JobContext::set("pr_TotalByteRead", done);
        ui.displayProgress(done);
        if (!data.complete())
            ui.fatal(kDataWriteError);
    }
    // The volume is whole without it: a room that cannot be erased is only
    // a file the next backup clears.
    room.release();
    run.writtenControls.resize(static_cast<std::size_t>(volume));
    run.writtenControls.back() = std::move(bytes);
    return held;
}

} // namespace vaultsave
