#include "copie/restore_data_file.h"

#include "copie/control_record.h"

std::string restoreDataFileName(const std::string& controlFileName,
                                const std::function<bool(const std::string&)>& fileExists) {
    const std::string current = DATAFILENAME(controlFileName);
    if (fileExists(current))
        return current;
    const std::string legacy = LEGACY_DATAFILENAME(controlFileName);
    if (legacy != current && fileExists(legacy))
        return legacy;
    return current;
}
