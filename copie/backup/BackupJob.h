#pragma once
// The backup job: the program's MAIN and the call tree below it.
//
//   MAIN -> BACKUP_FILE -> VIS_AVVISO (before each volume)
//                       -> spanBackup -> FIND_NUMBERBYTECLUSTER (on each volume)
//                                     -> WRITE_CONTROLFILE -> COPIA_FILE
//
// Every failure shows its message and ends the program with exit code 2
// through the job's JobUi (fatal / exitProgram), so these functions return
// only on success. The PRIVATE variables pr_RecordLength (declared by MAIN),
// pr_TotalByte and pr_TotalByteRead (declared by BACKUP_FILE) live in
// rt::JobContext frames.

#include "copie/JobUi.h"
#include "copie/backup/BackupPlan.h"
#include "copie/format/RunMark.h"
#include "runtime/files/OpenFolder.h"

#include <cstdint>
#include <functional>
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
/// the destination folder; a "No" ends the program. The folder is opened once
/// without following a link below the drive's root, locked for the run and
/// emptied through that handle, which `run.folder` then holds. Nothing is
/// erased when the folder is the source folder, when another program holds
/// it, when (volume 1) a listed file cannot be read or the source folder has
/// gone, or when the folder cannot be listed. When (volume 2 and above) the
/// medium holds a volume this run wrote, or the drive is not ready, nothing
/// is erased: the operator is told (of the volume) and asked again for volume
/// `volume`. Nothing is erased either when the medium's root cannot take the
/// test file of FIND_NUMBERBYTECLUSTER (checkTestFileFits).
void VIS_AVVISO(copie::JobUi& ui, int volume, BackupRun& run);

/// The free bytes the first volume needs before its unit is measured.
inline constexpr std::int64_t kLeastFreeToMeasure = 4096;

/// Measures the allocation unit of `drive` ("A:") with a one-byte test file
/// in its root: the free space lost by writing it, 1024 when none was lost.
/// Under `leastFree` bytes free, or when the test file cannot be created, the
/// medium cannot be written; a test byte that cannot be written, a full one.
/// The test file is the first of "\RZ01" ... "\RZ99" that is not there; an
/// existing one (a leftover of an interrupted run, a link) is never touched.
/// The test file is always erased.
std::int64_t FIND_NUMBERBYTECLUSTER(copie::JobUi& ui, const std::string& drive,
                                    std::int64_t leastFree = kLeastFreeToMeasure);

/// Makes sure, before a medium is cleared, that FIND_NUMBERBYTECLUSTER can
/// create its test file in the root of `drive`: the test file is created empty
/// (it takes no free space) and erased again. When it cannot be created, the
/// error FIND_NUMBERBYTECLUSTER would give once the medium was cleared ends the
/// program now.
void checkTestFileFits(copie::JobUi& ui, const std::string& drive);

/// The test file FIND_NUMBERBYTECLUSTER uses on `drive`: the first of
/// drive + "\RZ01" ... "\RZ99" for which `exists` is false; "" when all are.
std::string clusterTestFile(const std::string& drive,
                            const std::function<bool(const std::string&)>& exists);

/// Writes the run's mark (copie::RunMark) and the control file of volume
/// `volume` in `run.folder` for the pieces of `plan` (entries index
/// `run.entries`), then fills the volume's data file (COPIA_FILE). Answers
/// the length of the volume's last piece.
std::int64_t WRITE_CONTROLFILE(copie::JobUi& ui, BackupRun& run, int volume,
                               const VolumePlan& plan);

/// Reads the control file of volume `volume` in `run.folder` back and copies
/// each piece from its source file into the volume's data file, showing the
/// file in the caption line and the bytes done, 1000 at a time, on the
/// progress bar. A source file that is no longer the one listed (another file
/// under its name, another modification time, shorter) stops the backup. The
/// data file, the control file and the folder reach the device before it
/// returns. The data file is written under a temporary name and named last
/// (copie::VolumeDataFile): a volume whose copy stops has no data file.
void COPIA_FILE(copie::JobUi& ui, const BackupRun& run, int volume);

} // namespace vaultsave
