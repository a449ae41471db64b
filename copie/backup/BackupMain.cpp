#include "copie/ProgressArea.h"
#include "copie/WindowJobUi.h"
#include "copie/backup/BackupChecks.h"
#include "copie/backup/BackupJob.h"
#include "copie/format/ControlRecord.h"
#include "runtime/core/Process.h"
#include "runtime/core/Settings.h"
#include "runtime/files/Files.h"

#include <chrono>

namespace vaultsave {

void MAIN() {
    const rt::PartRef area = copie::applicationDrawingArea();
    rt::JobContext job;
    job.declare("pr_RecordLength", copie::kRecordLength);
    copie::CREATE_XBP(area);
    copie::WindowJobUi ui(area, std::chrono::steady_clock::now);

    if (rt::PCount() != 2)
        ui.fatal("Non sono stati passati i parametri corretti al programma di copie archivi.");

    std::string destination = rt::PValue(2);
    if (destination.size() < 2 || destination[1] != ':')
        ui.fatal("Deve essere indicato il supporto di destinazione delle copie archivi.");
    if (!copie::CHECKING_PATHDELIM(destination))
        destination += "\\";

    // "\" and "/" both separate, for the listing as for everything after it:
    // the folder and the mask are split where the listing splits them.
    const std::string filePattern = rt::PValue(1);
    const auto [folderPart, mask] = rt::SplitFolderAndMask(filePattern);
    const bool separated =
        !folderPart.empty() && (folderPart.back() == '\\' || folderPart.back() == '/');
    if (filePattern.empty() || (separated && mask.empty()))
        ui.fatal("Non sono stati indicati i file che devono essere copiati.");

    // The text before the last separator; none when there is no separator.
    const std::string folder =
        separated ? std::string(folderPart.substr(0, folderPart.size() - 1)) : std::string();
    if (folder.empty() || !rt::File(folder, "=D*"))
        ui.fatal("La cartella degli archivi originali non esiste.");
    // The folder as it is recorded, listed and copied from: absolute, with
    // "." and ".." resolved.
    const std::string sourceFolder = recordedSourceFolder(folder);

    BACKUP_FILE(ui, destination, sourceFolder, sourceFolder + std::string(mask));
}

} // namespace vaultsave
