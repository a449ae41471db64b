#include "copie/backup/BackupChecks.h"

#include "copie/format/ControlRecord.h"
#include "copie/format/VolumeNames.h"
#include "runtime/core/Text.h"
#include "runtime/files/DriveMap.h"

#include <map>

namespace vaultsave {

std::optional<std::string> sourceProblem(const std::vector<rt::DirEntry>& listing,
                                         const std::string& sourceFolder) {
    if (!copie::recordedFolderIsValid(sourceFolder))
        return "La cartella degli archivi originali " + sourceFolder +
               " non può essere registrata nelle copie archivi.";
    if (sourceFolder.size() > static_cast<std::size_t>(copie::kNameFieldLength))
        return "Il nome della cartella degli archivi originali è troppo lungo per le copie "
               "archivi.";
    std::map<std::string, std::string> byKey;
    for (const auto& file : listing) {
        if (file.size > copie::kLargestStorableSize)
            return "Il file " + sourceFolder + file.name + " è troppo grande per le copie archivi.";
        if (!copie::volumeNameIsValid(file.name))
            return "Il nome del file " + sourceFolder + file.name +
                   " non può essere registrato nelle copie archivi.";
        const auto [at, added] = byKey.emplace(copie::volumeNameKey(file.name), file.name);
        if (!added)
            return "I file " + sourceFolder + at->second + " e " + sourceFolder + file.name +
                   " hanno lo stesso nome senza distinzione tra maiuscole e minuscole e non "
                   "possono essere registrati nelle stesse copie archivi.";
    }
    return std::nullopt;
}

std::string recordedSourceFolder(const std::string& folder) {
    const auto resolved = rt::DriveMap::instance().resolve(folder);
    if (!resolved)
        return folder + "\\";
    return resolved.isRoot ? resolved.winPath : resolved.winPath + "\\";
}

} // namespace vaultsave
