#pragma once
// The restore job: the volume loop (Restore_File), the request for each volume
// with its retry questions (Vis_Avviso) and the rebuild of the files stored on
// one volume (Ripristino_File). Every failure shows "ATTENZIONE!|" and its
// message and ends the program with exit code 2 through the job's JobUi.
//
// Restore_File declares the PRIVATE job variables pr_TotalByte (the backup's
// total bytes, from volume 1's header) and pr_TotalByteRead (bytes restored so
// far); Ripristino_File reads and increases them.

#include "copie/JobUi.h"
#include "copie/format/ControlRecord.h"
#include "copie/format/RunMark.h"
#include "copie/restore/RestoreLedger.h"
#include "copie/restore/RestoreTarget.h"
#include "runtime/files/OpenFolder.h"

#include <optional>
#include <string>

namespace vaultload {

/// Restores a backup whose volumes hold it in `l_SourceFolder` (ending with
/// "\"): asks for volume 1, 2, ... in turn and rebuilds the files stored on
/// each, into the folder recorded on the volume (`l_swCopy2Source` true) or
/// into `l_TargetFolder` (ending with "\"). It ends (with success) only when
/// every file it started is complete and the files and bytes restored equal
/// volume 1's header, and the restored files are on the disk (each target
/// file system synced, RestoreTarget::syncPlaced; a failed sync is the write
/// error of the last file restored there); while files or bytes are missing
/// it asks for the next volume; a volume that brings more than the header counts is a read
/// failure of its control file. Every target folder is held (RestoreTarget)
/// from its first use to the end of the job: `l_Target`, when given, is
/// `l_TargetFolder` already opened and locked; without it the folder is
/// opened and locked before volume 1 is asked for. While the job runs, a
/// stop signal erases the file being rebuilt (InterruptCleanup) and ends the
/// program by that signal (rt::StopSignals).
void Restore_File(copie::JobUi& ui, const std::string& l_SourceFolder,
                  const std::string& l_TargetFolder, bool l_swCopy2Source,
                  rt::OpenFolder l_Target = {});

/// Asks for volume `l_NumberDisk` and waits until it is in place: the folder
/// `l_Path` exists (not tested for a drive root) and `l_ControlFileName` exists
/// beside at most one run mark (copie::RunMark) and, when `volumeOneHeader`
/// and `volumeOneMark` are given, it belongs to the same backup: the same
/// folder, total bytes and number of files in its header, and the run mark
/// of volume 1 (or none, as volume 1). Each failed test asks whether to
/// retry; No ends the program. Answers the run mark of the volume in place.
copie::RunMark Vis_Avviso(copie::JobUi& ui, int l_NumberDisk, std::string l_Path,
                          const std::string& l_ControlFileName,
                          const std::optional<copie::ControlRecord>& volumeOneHeader = std::nullopt,
                          const std::optional<copie::RunMark>& volumeOneMark = std::nullopt);

/// Rebuilds the pieces stored on the volume of `l_ControlFileName`; answers how
/// many files received their last piece. `ledger` holds what the run wrote
/// before: a piece that does not continue it exactly (a restart at offset 0,
/// a gap, a file already complete, also under another letter case, a file
/// started while another is unfinished), a record whose data-file offset is
/// not where the data file stands, a name that fails the volume name rule or
/// a record count other than the header's is a read failure of the control
/// file. Every record is checked, and the data file's length against them,
/// before any target changes; the target folder is opened and held in
/// `targets` first, and when the folder held is the volume's own folder
/// (reached by any path) the job ends before anything there changes; a
/// target folder that cannot be opened is the write error of its first file. Each file is rebuilt
/// in `targets` under a temporary name and replaces its earlier copy only once whole; a file cut
/// over volumes stays there between the calls. `l_TotalCopiedFile` (files
/// completed on earlier volumes) drives the progress by files when the total
/// is 0. The data file of a volume that carries a run mark (`markedVolume`)
/// is read from the volume's own folder only (VolumeReader::dataFileName).
int Ripristino_File(copie::JobUi& ui, RestoreLedger& ledger, RestoreTarget& targets,
                    const std::string& l_TargetFolder, const std::string& l_ControlFileName,
                    int l_TotalCopiedFile, bool l_swCopy2Source, bool markedVolume = false);

} // namespace vaultload
