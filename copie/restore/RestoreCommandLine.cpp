#include "copie/restore/RestoreCommandLine.h"

#include "copie/ProgressArea.h"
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
        std::string target = rt::Lower(rt::PValue(2));
        if (CHECKING_PATHDELIM(target))
            target.pop_back();
        if (!rt::File(target, "D"))
            ui.fatal("Non esiste la cartella indicata come destinazione del ripristino degli "
                     "archivi.");
        line.targetFolder = target + "\\";
        line.copy2Source = false;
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
