#include "copie/backup/VolumeFileNames.h"

#include "copie/format/ControlRecord.h"
#include "copie/format/VolumeDataFile.h"

namespace vaultsave {

std::vector<VolumeFileName> volumeFileNames(int volume) {
    const std::string control = copie::CONTROLFILENAME("", volume);
    return {{control, kControlWriteError},
            {copie::VolumeDataFile::temporaryName(control), kDataWriteError},
            {copie::DATAFILENAME(control), kDataWriteError}};
}

} // namespace vaultsave
