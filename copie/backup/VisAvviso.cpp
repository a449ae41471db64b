#include "copie/ProgressArea.h"
#include "copie/backup/BackupChecks.h"
#include "copie/backup/BackupJob.h"
#include "runtime/core/Process.h"
#include "runtime/files/Files.h"

namespace vaultsave {

void VIS_AVVISO(copie::JobUi& ui, int volume, const std::string& destination,
                const std::string& sourceFolder) {
    std::string folder = destination;
    if (copie::CHECKING_PATHDELIM(folder))
        folder.pop_back();

    const std::string question =
        "Inserire il supporto destinazione n. " + std::to_string(volume) + "||" + "ATTENZIONE!|" +
        "I dati dell'azienda contenuti nella cartella di destinazione del supporto saranno "
        "sovrascritti!||" +
        "Continuare?";
    if (ui.messageBox(question, rt::MB_YESNO, rt::MB_ICONINFORMATION, rt::MB_DEFBUTTON1) ==
        rt::IDNO)
        ui.exitProgram();

    // The medium may have been swapped while the question was open: compare
    // the folders again as they resolve now.
    if (!sourceFolder.empty() && sameFolder(destination, sourceFolder))
        ui.fatal("La cartella di destinazione coincide con la cartella degli archivi originali.");

    if (rt::File(folder, "=D*") || folder.find('\\') == std::string::npos) {
        ui.setCaption("Fase cancellazione cartella destinazione");
        rt::Sleep(copie::kPhasePause);
        // Only what the listing shows is erased (ordinary files; a link to one
        // goes as the link itself): sub-folders stay.
        for (const auto& file : rt::Directory(destination + "*.*"))
            if (rt::FErase(destination + file.name) != 0)
                ui.fatal("Non è possibile cancellare la cartella di destinazione.");
    } else {
        ui.setCaption("Fase creazione cartella destinazione");
        rt::Sleep(copie::kPhasePause);
        if (rt::MakeDir(folder) != 0)
            ui.fatal("Errore nella creazione della cartella di destinazione.");
        // The new folder's entry reaches the device with the volume.
        const auto parentEnd = folder.rfind('\\');
        rt::SyncFolder(folder.substr(0, parentEnd + 1));
    }
}

} // namespace vaultsave
