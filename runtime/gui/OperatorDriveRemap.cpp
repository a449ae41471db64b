#include "runtime/gui/OperatorDriveRemap.h"

#include "runtime/files/DriveMap.h"

namespace rt {

bool applyOperatorDriveEntry(const std::string& entry, std::string* why) {
    if (DriveMap::instance().remap(entry)) {
        return true;
    }
    if (why != nullptr) {
        *why = "the drive entry \"" + entry + "\" is malformed";
    }
    return false;
}

} // namespace rt
