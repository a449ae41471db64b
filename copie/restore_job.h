#pragma once
// The restore job: the volume loop (Restore_File), the request for each volume
// with its retry questions (Vis_Avviso) and the rebuild of the files stored on
// one volume (Ripristino_File). Every failure shows "ATTENZIONE!|" and its
// message and ends the program with exit code 2 through RestoreUi::exitProgram.
//
// Restore_File declares the PRIVATE job variables pr_TotalByte (the backup's
// total bytes, from volume 1's header) and pr_TotalByteRead (bytes restored so
// far); Ripristino_File reads and increases them.

#include "copie/control_record.h"
#include "copie/restore_ui.h"

#include <optional>
#include <string>

// Restores a backup whose volumes hold it in `l_SourceFolder` (ending with
// "\"): asks for volume 1, 2, ... in turn and rebuilds the files stored on
// each, into the folder recorded on the volume (`l_swCopy2Source` true) or
// into `l_TargetFolder` (ending with "\"), until as many files as volume 1's
// header counts are complete.
void Restore_File(RestoreUi& ui, const std::string& l_SourceFolder,
                  const std::string& l_TargetFolder, bool l_swCopy2Source);

// Asks for volume `l_NumberDisk` and waits until it is in place: the folder
// `l_Path` exists (not tested for a drive root) and `l_ControlFileName` exists
// and, when `volumeOneHeader` is given, its header belongs to the same backup
// (same folder, total bytes and number of files). Each failed test asks
// whether to retry; No ends the program.
void Vis_Avviso(RestoreUi& ui, int l_NumberDisk, std::string l_Path,
                const std::string& l_ControlFileName,
                const std::optional<ControlRecord>& volumeOneHeader = std::nullopt);

// Rebuilds the pieces stored on the volume of `l_ControlFileName`; answers how
// many files received their last piece. `l_TotalCopiedFile` (files completed
// on earlier volumes) drives the progress by files when the total is 0.
int Ripristino_File(RestoreUi& ui, const std::string& l_TargetFolder,
                    const std::string& l_ControlFileName, int l_TotalCopiedFile,
                    bool l_swCopy2Source);

// Reads the header record of a control file; nullopt when the file cannot be
// opened or holds less than one whole record.
std::optional<ControlRecord> restoreReadHeader(const std::string& controlFileName);
