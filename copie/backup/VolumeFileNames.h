#pragma once
// The names a volume takes in its destination folder, each with the error the
// backup gives when it cannot write the file of that name: one list, which
// the check made before the folder is cleared goes through (nothing but an
// ordinary file that the clearing erases may stand under any of them), so
// that a file a volume gains is checked by adding it here.

#include <string>
#include <vector>

namespace vaultsave {

/// The errors of the volume's control file and data file.
inline constexpr const char* kControlWriteError =
    "Errore durante la scrittura del file di controllo sul supporto di destinazione.";
inline constexpr const char* kDataWriteError =
    "Errore durante la scrittura del file di dati sul supporto di destinazione.";

struct VolumeFileName {
    std::string name;       // in the destination folder
    const char* writeError; // the error when it cannot be written
};

/// Every name volume `volume` writes in its folder: the run's mark file
/// (`markFile`, copie::RunMark; none when empty), its control file, its data
/// file's temporary name and its data file.
std::vector<VolumeFileName> volumeFileNames(int volume, const std::string& markFile = {});

} // namespace vaultsave
