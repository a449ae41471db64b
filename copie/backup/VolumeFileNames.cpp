#include "copie/backup/VolumeFileNames.h"

#include "copie/format/ControlRecord.h"
#include "copie/format/VolumeDataFile.h"

namespace vaultsave {

std::vector<VolumeFileName> volumeFileNames(int volume, const std::string& markFile) {
    const std::string control = copie::CONTROLFILENAME("", volume);
    std::vector<VolumeFileName> names;
    if (!markFile.empty())
        names.push_back({markFile, kControlWriteError});
    names.push_back({control, kControlWriteError});
    names.push_back({copie::VolumeDataFile::temporaryName(control), kDataWriteError});
    names.push_back({copie::DATAFILENAME(control), kDataWriteError});
    return names;
}

} // namespace vaultsave
