#include "copie/restore/RestoreCommandLine.h"

#include "copie/ProgressArea.h"
#include "copie/restore/RestoreTarget.h"
#include "runtime/core/Process.h"
#include "runtime/core/Text.h"
#include "runtime/files/Files.h"

namespace vaultload {

using copie::CHECKING_PATHDELIM;

RestoreCommandLine restoreCommandLine(copie::JobUi& ui) {
    RestoreCommandLine line;
    const int count = rt::PCount();
    if (count != 1 && count != 2)
        ui.fatal("Non sono stati passati i parametri corretti al programma di ripristino "
                 "archivi.");
    if (count == 2) {
        std::string given = rt::PValue(2);
        if (CHECKING_PATHDELIM(given))
            given.pop_back();
        const std::string target = rt::Lower(given);
        if (!rt::File(target, "D"))
            ui.fatal(kTargetFolderMissing);
        line.targetFolder = target + "\\";
        line.copy2Source = false;
        if (rt::OpenFolder::open(given + "\\", line.target) != 0)
            ui.fatal(kTargetFolderMissing);
        if (!line.target.lock())
            ui.fatal(targetFolderBusy(line.targetFolder));
    }
    line.sourceFolder = rt::RTrim(rt::PValue(1));
    if (line.sourceFolder.size() < 2 || line.sourceFolder[1] != ':')
        ui.fatal("Deve essere indicato il supporto dove sono state effettuate le copie degli "
                 "archivi.");
    if (!CHECKING_PATHDELIM(line.sourceFolder))
        line.sourceFolder += "\\";
    return line;
}

} // namespace vaultload
