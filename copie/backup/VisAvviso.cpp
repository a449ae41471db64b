#include "copie/ProgressArea.h"
#include "copie/ReasonLine.h"
#include "copie/backup/BackupChecks.h"
#include "copie/backup/BackupJob.h"
#include "copie/format/ControlRecord.h"
#include "copie/format/FileHandle.h"
#include "copie/format/SameFolder.h"
#include "runtime/core/Process.h"
#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"

namespace vaultsave {

namespace {

constexpr const char* kSameFolder =
    "La cartella di destinazione coincide con la cartella degli archivi originali.";
constexpr const char* kCreateFailed = "Errore nella creazione della cartella di destinazione.";
constexpr const char* kEraseFailed = "Non è possibile cancellare la cartella di destinazione.";

// Before the first volume is cleared: the source folder is still there and
// every listed file can be read, so that a backup that cannot be made never
// costs the one on the medium.
void checkSources(copie::JobUi& ui, const BackupRun& run) {
    std::string folder = run.sourceFolder;
    if (copie::CHECKING_PATHDELIM(folder) && folder.size() > 3)
        folder.pop_back();
    if (!rt::File(folder, "=D*"))
        ui.fatal("La cartella degli archivi originali non esiste.");
    for (const auto& entry : run.entries) {
        const std::string path = run.sourceFolder + entry.name;
        if (!copie::FileHandle::open(path, rt::FO_READ))
            ui.fatal("Errore durante la lettura del file di origine " + path + ".");
    }
}

// The volume of this run whose control file the medium's folder holds as it
// was written (the latest first); 0 when none: the medium is not one of this
// run's volumes.
int writtenVolumeIn(const BackupRun& run, const rt::OpenFolder& folder) {
    for (auto volume = static_cast<int>(run.writtenControls.size()); volume >= 1; --volume) {
        const std::string& written = run.writtenControls[static_cast<std::size_t>(volume - 1)];
        std::string bytes;
        if (!written.empty() &&
            folder.readSmallFile(copie::CONTROLFILENAME("", volume), written.size(), bytes) &&
            bytes == written)
            return volume;
    }
    return 0;
}

// Why the destination folder cannot be opened or created (Windows error
// `error`): the line on standard error beside the box, which cannot say.
std::string whyNot(const std::string& folder, int error, const std::string& done) {
    if (const auto drive = copie::whyDriveNotReady(folder))
        return *drive;
    switch (error) {
    case rt::winerr::kPathNotFound:
        return "the folder that holds " + folder + " does not exist";
    case rt::winerr::kAccessDenied:
        return "a folder on the way to " + folder +
               " is a symbolic link or not a folder, or access to it is denied";
    default:
        return folder + " cannot be " + done + " (error " + std::to_string(error) + ")";
    }
}

} // namespace

void VIS_AVVISO(copie::JobUi& ui, int volume, BackupRun& run) {
    run.folder.close();
    std::string folder = run.destination;
    if (copie::CHECKING_PATHDELIM(folder))
        folder.pop_back();
    // The drive's root: no separator after the drive.
    const bool root = folder.find_first_of("\\/") == std::string::npos;

    const std::string question =
        "Inserire il supporto destinazione n. " + std::to_string(volume) + "||" + "ATTENZIONE!|" +
        "I dati dell'azienda contenuti nella cartella di destinazione del supporto saranno "
        "sovrascritti!||" +
        "Continuare?";
    for (;;) {
        if (ui.messageBox(question, rt::MB_YESNO, rt::MB_ICONINFORMATION, rt::MB_DEFBUTTON1) ==
            rt::IDNO)
            ui.exitProgram();

        // The medium may have been swapped while the question was open: compare
        // the folders again as they resolve now.
        if (copie::sameFolder(run.destination, run.sourceFolder))
            ui.fatal(kSameFolder);

        // The folder is opened once, without following a link on the medium,
        // and everything of this volume goes through that handle.
        rt::OpenFolder opened;
        const int missing = rt::OpenFolder::open(folder, opened);
        // A drive that holds no medium (its folder missing, or a mount point
        // with nothing mounted): the volume is asked for again.
        if (missing == rt::winerr::kNotReady &&
            rt::DriveMap::instance().drive(rt::driveLetterOf(folder))) {
            copie::tellWhy(whyNot(folder, missing, "opened") + "; volume " +
                           std::to_string(volume) + " is asked for again");
            continue;
        }
        if (missing != 0 && (root || missing != rt::winerr::kFileNotFound)) {
            copie::tellWhy(whyNot(folder, missing, "opened"));
            // A drive that is not mapped: nothing to clear; the unit's test
            // file reports it.
            if (root)
                return;
            ui.fatal(kCreateFailed);
        }
        if (opened && opened.isFolder(run.sourceFolder))
            ui.fatal(kSameFolder);
        if (opened && !opened.lock())
            ui.fatal("La cartella di destinazione è in uso da parte di un'altra copia o di un "
                     "ripristino degli archivi.");
        if (const int written = opened ? writtenVolumeIn(run, opened) : 0; written != 0) {
            // A volume of this run (the one just written, left in the drive,
            // or an earlier one put back): clearing it would lose it. Nothing
            // is erased; the volume is asked for again.
            ui.messageBox("ATTENZIONE!|Questo supporto contiene già il volume n. " +
                              std::to_string(written) + " di queste copie archivi.",
                          rt::MB_OK, rt::MB_ICONERROR, rt::MB_DEFBUTTON1);
            continue;
        }

        if (opened) {
            ui.setCaption("Fase cancellazione cartella destinazione");
            rt::Sleep(copie::kPhasePause);
            if (volume == 1)
                checkSources(ui, run);
            // Only what the listing shows is erased (ordinary files; a link to
            // one goes as the link itself): sub-folders stay. A folder that
            // cannot be listed cannot be cleared, and no volume goes beside
            // what it may hold.
            const auto files = rt::Directory(opened);
            if (rt::FError() != 0)
                ui.fatal(kEraseFailed);
            // A medium whose root cannot take the unit's test file would
            // stop the backup once it was cleared: it is found out first.
            checkTestFileFits(ui, run.destination.substr(0, 2));
            for (const auto& file : files)
                if (rt::FEraseIn(opened, file.name) != 0)
                    ui.fatal(kEraseFailed);
        } else {
            ui.setCaption("Fase creazione cartella destinazione");
            rt::Sleep(copie::kPhasePause);
            if (volume == 1)
                checkSources(ui, run);
            // A single level: the parent must exist, and no link on the way
            // to it is followed either. The new folder's entry reaches the
            // device with the volume.
            if (const int error = rt::OpenFolder::create(folder, opened); error != 0) {
                copie::tellWhy(whyNot(folder, error, "created"));
                ui.fatal(kCreateFailed);
            }
            if (!opened.lock())
                ui.fatal(kCreateFailed);
        }
        run.folder = std::move(opened);
        return;
    }
}

} // namespace vaultsave
