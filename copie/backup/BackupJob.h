#pragma once
// The backup job: the program's MAIN and the call tree below it.
//
//   MAIN -> BACKUP_FILE -> VIS_AVVISO (before each volume)
//                       -> FIND_NUMBERBYTECLUSTER (once, on volume 1)
//                       -> spanBackup -> WRITE_CONTROLFILE -> COPIA_FILE
//
// Every failure shows its message and ends the program with exit code 2
// through the job's JobUi (fatal / exitProgram), so these functions return
// only on success. The PRIVATE variables pr_RecordLength (declared by MAIN),
// pr_TotalByte and pr_TotalByteRead (declared by BACKUP_FILE) live in
// rt::JobContext frames.

#include "copie/JobUi.h"
#include "copie/backup/BackupPlan.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vaultsave {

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

/// Asks for volume `volume` (Yes/No overwrite warning) and empties or creates
/// the destination folder. A "No" ends the program. With a `sourceFolder`, a
/// destination that turns out to be that folder stops the backup before
/// anything is erased.
void VIS_AVVISO(copie::JobUi& ui, int volume, const std::string& destination,
                const std::string& sourceFolder = {});

/// Measures the allocation unit of `drive` ("A:") with a one-byte test file
/// in its root: the free space lost by writing it, 1024 when none was lost.
/// The test file is the first of "\RZ01" ... "\RZ99" that is not there; an
/// existing one (a leftover of an interrupted run, a link) is never touched.
/// The test file is always erased.
std::int64_t FIND_NUMBERBYTECLUSTER(copie::JobUi& ui, const std::string& drive);

/// The test file FIND_NUMBERBYTECLUSTER uses on `drive`: the first of
/// drive + "\RZ01" ... "\RZ99" for which `exists` is false; "" when all are.
std::string clusterTestFile(const std::string& drive,
                            const std::function<bool(const std::string&)>& exists);

/// Writes the control file `controlPath` for the pieces of `plan` (entries
/// indexes into `entries`), then fills the volume's data file (COPIA_FILE).
/// Answers the length of the volume's last piece.
std::int64_t WRITE_CONTROLFILE(copie::JobUi& ui, const std::vector<BackupEntry>& entries,
                               const std::string& sourceFolder, const std::string& controlPath,
                               const VolumePlan& plan, std::size_t numberOfFiles);

/// Reads the control file `controlPath` back and copies each piece from its
/// source file into the volume's data file in 1000-byte chunks, showing the
/// file in the caption line and the bytes done on the progress bar. The data
/// file, the control file and the folder are flushed to the device before it
/// returns.
void COPIA_FILE(copie::JobUi& ui, const std::string& controlPath);

} // namespace vaultsave
