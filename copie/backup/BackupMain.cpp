#include "copie/ProgressArea.h"
#include "copie/WindowJobUi.h"
#include "copie/backup/BackupJob.h"
#include "copie/format/ControlRecord.h"
#include "runtime/core/Process.h"
#include "runtime/core/Settings.h"
#include "runtime/files/Files.h"

namespace vaultsave {

void MAIN() {
    const rt::PartRef area = copie::applicationDrawingArea();
    rt::JobContext job;
    job.declare("pr_RecordLength", copie::kRecordLength);
    copie::CREATE_XBP(area);
    copie::WindowJobUi ui(area);

    if (rt::PCount() != 2)
        ui.fatal("Non sono stati passati i parametri corretti al programma di copie archivi.");

    std::string destination = rt::PValue(2);
    if (destination.size() < 2 || destination[1] != ':')
        ui.fatal("Deve essere indicato il supporto di destinazione delle copie archivi.");
    if (!copie::CHECKING_PATHDELIM(destination))
        destination += "\\";

    const std::string filePattern = rt::PValue(1);
    const auto lastDelim = filePattern.rfind('\\');
    if (filePattern.empty() || lastDelim == filePattern.size() - 1)
        ui.fatal("Non sono stati indicati i file che devono essere copiati.");

    std::string sourceFolder =
        lastDelim == std::string::npos ? "" : filePattern.substr(0, lastDelim);
    if (sourceFolder.empty() || !rt::File(sourceFolder, "=D*"))
        ui.fatal("La cartella degli archivi originali non esiste.");
    sourceFolder += "\\";

    BACKUP_FILE(ui, destination, sourceFolder, filePattern);
}

} // namespace vaultsave
