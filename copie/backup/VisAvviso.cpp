#include "copie/ProgressArea.h"
#include "copie/ReasonLine.h"
#include "copie/backup/BackupChecks.h"
#include "copie/backup/BackupJob.h"
#include "copie/backup/RootTestFile.h"
#include "copie/backup/VolumeFileNames.h"
#include "copie/format/ControlRecord.h"
#include "copie/format/FileHandle.h"
#include "copie/format/SameFolder.h"
#include "runtime/core/Process.h"
#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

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
// was written (the latest first), beside this run's mark; 0 when none: the
// medium is not one of this run's volumes (an older run's volume of the same
// files may hold the same control file, but not this run's mark).
int writtenVolumeIn(const BackupRun& run, const rt::OpenFolder& folder) {
    if (run.mark.fileName().empty() ||
        folder.entry(run.mark.fileName()) != rt::OpenFolder::Entry::File)
        return 0;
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

// The Windows path of the file `name` in the open folder `folder`.
std::string pathIn(const rt::OpenFolder& folder, const std::string& name) {
    const std::string& path = folder.winPath();
    return copie::CHECKING_PATHDELIM(path) ? path + name : path + "\\" + name;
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

// The destination folder as VIS_AVVISO opens it: without its trailing
// separator, and whether it is the drive's root (no separator after the drive).
struct Destination {
    std::string folder;
    bool root = false;
};

Destination destinationOf(const std::string& destination) {
    Destination where{destination, false};
    if (copie::CHECKING_PATHDELIM(where.folder))
        where.folder.pop_back();
    where.root = where.folder.find_first_of("\\/") == std::string::npos;
    return where;
}

void askForVolume(copie::JobUi& ui, int volume) {
    const std::string question =
        "Inserire il supporto destinazione n. " + std::to_string(volume) + "||" + "ATTENZIONE!|" +
        "I dati dell'azienda contenuti nella cartella di destinazione del supporto saranno "
        "sovrascritti!||" +
        "Continuare?";
    if (ui.messageBox(question, rt::MB_YESNO, rt::MB_ICONINFORMATION, rt::MB_DEFBUTTON1) ==
        rt::IDNO)
        ui.exitProgram();
}

enum class Opened {
    Ready,    // `opened` holds the folder, or it is missing and may be created
    AskAgain, // no medium, or one that holds a volume of this run
    NotMapped // the root of a drive that is not mapped: nothing to clear
};

// The first step: the destination folder on the medium now in the drive,
// opened once, without following a link on the medium, and locked; everything
// of this volume goes through that handle.
Opened openDestination(copie::JobUi& ui, int volume, const BackupRun& run, const Destination& where,
                       rt::OpenFolder& opened) {
    // The medium may have been swapped while the question was open: compare
    // the folders again as they resolve now.
    if (copie::sameFolder(run.destination, run.sourceFolder))
        ui.fatal(kSameFolder);
    const int missing = rt::OpenFolder::open(where.folder, opened);
    // A drive that holds no medium (its folder missing, or a mount point
    // with nothing mounted): the volume is asked for again.
    if (missing == rt::winerr::kNotReady &&
        rt::DriveMap::instance().drive(rt::driveLetterOf(where.folder))) {
        copie::tellWhy(whyNot(where.folder, missing, "opened") + "; volume " +
                       std::to_string(volume) + " is asked for again");
        return Opened::AskAgain;
    }
    if (missing != 0 && (where.root || missing != rt::winerr::kFileNotFound)) {
        copie::tellWhy(whyNot(where.folder, missing, "opened"));
        // A drive that is not mapped: nothing to clear; the unit's test
        // file reports it.
        if (where.root)
            return Opened::NotMapped;
        ui.fatal(kCreateFailed);
    }
    if (opened && opened.isFolder(run.sourceFolder))
        ui.fatal(kSameFolder);
    if (opened && !opened.lock())
        ui.fatal("La cartella di destinazione è in uso da parte di un'altra copia o di un "
                 "ripristino degli archivi.");
    if (const int written = opened ? writtenVolumeIn(run, opened) : 0; written != 0) {
        // A volume of this run (the one just written, left in the drive, or
        // an earlier one put back): clearing it would lose it. Nothing is
        // erased; the volume is asked for again.
        ui.messageBox("ATTENZIONE!|Questo supporto contiene già il volume n. " +
                          std::to_string(written) + " di queste copie archivi.",
                      rt::MB_OK, rt::MB_ICONERROR, rt::MB_DEFBUTTON1);
        return Opened::AskAgain;
    }
    return Opened::Ready;
}

void clearDestination(copie::JobUi& ui, const rt::OpenFolder& opened,
                      const std::vector<rt::DirEntry>& files);

// The second step: everything that would stop the volume once the medium was
// cleared is found out while the medium is as it was. Answers the files the
// clearing still has to erase (none for a folder still to be created, nor
// for one cleared already to make room for the test file).
std::vector<rt::DirEntry> checkMedium(copie::JobUi& ui, int volume, const BackupRun& run,
                                      const rt::OpenFolder& opened) {
    if (volume == 1)
        checkSources(ui, run);
    std::vector<rt::DirEntry> files;
    if (opened) {
        // Only what the listing shows is erased (ordinary files; a link to
        // one goes as the link itself): sub-folders stay. A folder that
        // cannot be listed cannot be cleared, and no volume goes beside what
        // it may hold; nor can one with a file that may not be erased.
        files = rt::Directory(opened);
        if (const int error = rt::FError(); error != 0) {
            copie::tellWhy("the folder " + opened.winPath() + " cannot be listed (error " +
                           std::to_string(error) + ")");
            ui.fatal(kEraseFailed);
        }
        const auto erased = [&files](const std::string& name) {
            return std::any_of(files.begin(), files.end(),
                               [&name](const rt::DirEntry& file) { return file.name == name; });
        };
        for (const auto& file : files)
            if (opened.entry(file.name) == rt::OpenFolder::Entry::ReadOnlyFile) {
                copie::tellWhy("the file " + pathIn(opened, file.name) + " is read-only");
                ui.fatal(kEraseFailed);
            }
        // A name the volume writes, taken by what the clearing leaves (a
        // folder, a pipe, a link that leads to no file).
        for (const auto& [name, writeError] : volumeFileNames(volume, run.mark.fileName()))
            if (!erased(name) && opened.entry(name) != rt::OpenFolder::Entry::None)
                ui.fatal(writeError);
    }
    // The root takes the unit's test file, which FIND_NUMBERBYTECLUSTER makes
    // again once the folder is ready: made here, and erased again. A root
    // without room for it lies on a full medium, not an unwritable one (a
    // stopped run may have filled it): every other check passed, the folder
    // is cleared first and the test file tried again.
    bool cleared = false;
    const RootTestFile testFile(ui, run.destination.substr(0, 2), [&] {
        if (!opened)
            return false;
        clearDestination(ui, opened, files);
        cleared = true;
        return true;
    });
    if (cleared)
        files.clear();
    return files;
}

// The third step, for a folder that is there: the files the check listed
// are erased. One gone since the listing is as good as erased: a drive's
// root as the destination lists the test files stopped runs left there,
// which the test file's own step erases first.
void clearDestination(copie::JobUi& ui, const rt::OpenFolder& opened,
                      const std::vector<rt::DirEntry>& files) {
    for (const auto& file : files)
        if (rt::FEraseIn(opened, file.name) != 0 && rt::FError() != rt::winerr::kFileNotFound) {
            copie::tellWhy("the file " + pathIn(opened, file.name) +
                           " cannot be erased: " + std::strerror(errno));
            ui.fatal(kEraseFailed);
        }
}

// The third step, for a folder that is missing: a single level is created
// (the parent must exist, and no link on the way to it is followed either)
// and locked. The new folder's entry reaches the device with the volume.
void createDestination(copie::JobUi& ui, const std::string& folder, rt::OpenFolder& opened) {
    if (const int error = rt::OpenFolder::create(folder, opened); error != 0) {
        copie::tellWhy(whyNot(folder, error, "created"));
        ui.fatal(kCreateFailed);
    }
    if (!opened.lock())
        ui.fatal(kCreateFailed);
}

} // namespace

void VIS_AVVISO(copie::JobUi& ui, int volume, BackupRun& run) {
    run.folder.close();
    const Destination where = destinationOf(run.destination);
    for (;;) {
        askForVolume(ui, volume);
        rt::OpenFolder opened;
        const Opened state = openDestination(ui, volume, run, where, opened);
        if (state == Opened::AskAgain)
            continue;
        if (state == Opened::NotMapped)
            return;
        ui.setCaption(opened ? "Fase cancellazione cartella destinazione"
                             : "Fase creazione cartella destinazione");
        rt::Sleep(copie::kPhasePause);
        const auto files = checkMedium(ui, volume, run, opened);
        if (opened)
            clearDestination(ui, opened, files);
        else
            createDestination(ui, where.folder, opened);
        run.folder = std::move(opened);
        return;
    }
}

} // namespace vaultsave
