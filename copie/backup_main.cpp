#include "copie/backup_job.h"

#include "copie/volume_helpers.h"
#include "runtime/core/Process.h"
#include "runtime/core/Settings.h"
#include "runtime/files/Files.h"
#include "runtime/gui/EventQueue.h"
#include "runtime/gui/XbpDialog.h"

namespace {

// The drawing area of the application window (the window itself when it has none).
rt::PartRef applicationDrawingArea() {
    const rt::PartRef app = rt::AppWindow();
    if (const auto dialog = std::dynamic_pointer_cast<rt::XbpDialog>(app))
        return dialog->drawingArea();
    return app;
}

} // namespace

void MAIN() {
    const rt::PartRef area = applicationDrawingArea();
    rt::JobContext job;
    job.declare("pr_RecordLength", 141);
    CREATE_XBP(area);

    if (rt::PCount() != 2)
        FATAL_ERROR("Non sono stati passati i parametri corretti al programma di copie archivi.");

    std::string destination = rt::PValue(2);
    if (destination.size() < 2 || destination[1] != ':')
        FATAL_ERROR("Deve essere indicato il supporto di destinazione delle copie archivi.");
    if (!CHECKING_PATHDELIM(destination))
        destination += "\\";

    const std::string filePattern = rt::PValue(1);
    const auto lastDelim = filePattern.rfind('\\');
    if (filePattern.empty() || lastDelim == filePattern.size() - 1)
        FATAL_ERROR("Non sono stati indicati i file che devono essere copiati.");

    std::string sourceFolder =
        lastDelim == std::string::npos ? "" : filePattern.substr(0, lastDelim);
    if (sourceFolder.empty() || !rt::File(sourceFolder, "=D*"))
        FATAL_ERROR("La cartella degli archivi originali non esiste.");
    sourceFolder += "\\";

    BACKUP_FILE(area, destination, sourceFolder, filePattern);
}
