#include "copie/backup_checks.h"
#include "copie/backup_job.h"
#include "copie/volume_helpers.h"
#include "runtime/core/Process.h"
#include "runtime/files/Files.h"
#include "services/MyMsgBox.h"

void VIS_AVVISO(const rt::PartRef& area, int volume, const std::string& destination,
                const std::string& sourceFolder) {
    std::string folder = destination;
    if (CHECKING_PATHDELIM(folder))
        folder.pop_back();

    const std::string question =
        "Inserire il supporto destinazione n. " + std::to_string(volume) + "||" + "ATTENZIONE!|" +
        "I dati dell'azienda contenuti nella cartella di destinazione del supporto saranno "
        "sovrascritti!||" +
        "Continuare?";
    if (MY_MSGBOX(question, 4, 64, 0) == 7)
        EXIT_PROGRAM();

    // The medium may have been swapped while the question was open: compare
    // the folders again as they resolve now.
    if (!sourceFolder.empty() && sameFolder(destination, sourceFolder))
        FATAL_ERROR(
            "La cartella di destinazione coincide con la cartella degli archivi originali.");

    if (rt::File(folder, "=D*") || folder.find('\\') == std::string::npos) {
        showPhase(area, "Fase cancellazione cartella destinazione");
        rt::Sleep(50);
        // Only ordinary files are listed and erased: sub-folders and links stay.
        for (const auto& file : rt::Directory(destination + "*.*"))
            if (rt::FErase(destination + file.name) != 0)
                FATAL_ERROR("Non è possibile cancellare la cartella di destinazione.");
    } else {
        showPhase(area, "Fase creazione cartella destinazione");
        rt::Sleep(50);
        if (rt::MakeDir(folder) != 0)
            FATAL_ERROR("Errore nella creazione della cartella di destinazione.");
        // The new folder's entry reaches the device with the volume.
        const auto parentEnd = folder.rfind('\\');
        rt::SyncFolder(folder.substr(0, parentEnd + 1));
    }
}
