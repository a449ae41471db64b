#pragma once
// The backup job: the program's MAIN and the call tree below it.
//
//   MAIN -> BACKUP_FILE -> VIS_AVVISO (before each volume)
//                       -> spanBackup -> FIND_NUMBERBYTECLUSTER (on each volume)
//                                     -> WRITE_CONTROLFILE -> COPIA_FILE
//
// VIS_AVVISO and FIND_NUMBERBYTECLUSTER make their test file in the medium's
// root through RootTestFile.
//
// Every failure shows its message and ends the program with exit code 2
// through the job's JobUi (fatal / exitProgram), so these functions return
// only on success. The PRIVATE variables pr_RecordLength (declared by MAIN),
// pr_TotalByte and pr_TotalByteRead (declared by BACKUP_FILE) live in
// rt::JobContext frames.

#include "copie/JobUi.h"
#include "copie/backup/BackupPlan.h"
#include "copie/format/RunMark.h"
#include "copie/format/VolumeDataFile.h"
#include "runtime/files/OpenFolder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vaultsave {

/// What one backup keeps from step to step.
struct BackupRun {
    std::string destination;                  // the destination folder, ending with "\"
    std::string sourceFolder;                 // the source folder, ending with "\"
    std::vector<BackupEntry> entries;         // the listed files
    rt::OpenFolder folder;                    // the volume's destination folder, open and locked
    std::vector<std::string> writtenControls; // the control file bytes of each volume written
    copie::RunMark mark = copie::RunMark::fresh(); // this run's, on each of its volumes
};

/// The backup program's window title.
inline constexpr const char* kBackupTitle = "Copie di sicurezza archivi";

/// The backup program's main procedure: builds the progress area in the
/// application window's drawing area, checks the two command-line parameters
/// (file pattern, destination folder) and runs BACKUP_FILE.
void MAIN();

/// The backup of the files matching `filePattern` (folder and mask) from
/// `sourceFolder` (ending with "\") onto numbered volumes in `destination`
/// (ending with "\").
void BACKUP_FILE(copie::JobUi& ui, const std::string& destination, const std::string& sourceFolder,
                 const std::string& filePattern);

/// The text of the fatal error for a source file changed since it was listed.
std::string changedSourceMessage(const std::string& sourcePath);

/// Asks for volume `volume` (Yes/No overwrite warning) and empties or creates
/// the destination folder; a "No" ends the program. Four steps, each done
/// whole before the next: the folder is opened (once, without following a
/// link below the drive's root, and locked for the run); the medium is
/// checked; the folder is cleared through that handle, or created; `run.folder`
/// then holds it. Nothing on the medium is erased or made before the check has
/// found that it takes the volume: the source folder is still there and every
/// listed file can be read (volume 1), the folder can be listed, the medium's
/// root takes the unit's test file (RootTestFile), and no name the volume
/// writes (volumeFileNames) is taken by anything the clearing does not erase
/// (a folder, a pipe, a link that leads to no file), which stops the backup
/// with the error of that file. A root that has no room for the test file
/// (a stopped run may have filled the medium) is on a full medium: every other
/// check passed, the folder is cleared and the test file tried again, and only
/// a medium still without room stops the backup. Nothing is erased either
/// when the folder is the source folder or another program holds it. When (volume 2 and above)
/// the medium holds a volume this run wrote, or the drive is not ready,
/// nothing is erased: the operator is told (of the volume) and asked again for
/// volume `volume`.
void VIS_AVVISO(copie::JobUi& ui, int volume, BackupRun& run);

/// The free bytes the first volume needs before its unit is measured.
inline constexpr std::int64_t kLeastFreeToMeasure = 4096;

/// Measures the allocation unit of `drive` ("A:") with a one-byte test file
/// in its root (RootTestFile): the free space lost by writing it, 1024 when
/// none was lost. Under `leastFree` bytes free (a line on standard error
/// says how much room the drive has), or when the test file cannot be made,
/// the medium cannot be written; a test byte that cannot be written, a full
/// one. The test file is always erased.
std::int64_t FIND_NUMBERBYTECLUSTER(copie::JobUi& ui, const std::string& drive,
                                    std::int64_t leastFree = kLeastFreeToMeasure);

/// Writes the run's mark (copie::RunMark) and the control file of volume
/// `volume` in `run.folder` for the pieces of `plan` (entries index
/// `run.entries`), then fills the volume's data file
/// (COPIA_FILE). A medium that is full before the data file is whole (its file
/// system spends units on the file's own bookkeeping) has said what it takes:
/// the volume is planned again within the data it took (`within`), its control
/// file written again for that plan and its data file cut to it, so nothing is
/// copied twice. On a copy-on-write medium (`copyOnWrite`) room is kept
/// while the data file is written (KeptRoom) and given back before the volume
/// planned again is written. Answers the plan the volume holds; no piece when
/// `within` gives none, and the volume is left without its data file.
VolumePlan WRITE_CONTROLFILE(copie::JobUi& ui, BackupRun& run, int volume, const VolumePlan& plan,
                             const VolumeSteps::PlanWithin& within, bool copyOnWrite = false);

/// Reads the control file of volume `volume` in `run.folder` back and copies
/// each piece from its source file into the volume's data file, made in
/// `data`, showing the file in the caption line and the bytes done, 1000 at a
/// time, on the progress bar. A source file that is no longer the one listed
/// (another file under its name, another modification time, shorter) stops the
/// backup. Once every piece is in, the data file, the control file and the
/// folder reach the device (copie::VolumeDataFile: a volume whose copy stops
/// has no data file) and nullopt is answered. When the medium is full first,
/// the bytes the data file took are answered and `data` is left as it is,
/// under its temporary name, for the caller to complete.
std::optional<std::int64_t> COPIA_FILE(copie::JobUi& ui, const BackupRun& run, int volume,
                                       copie::VolumeDataFile& data);

} // namespace vaultsave
