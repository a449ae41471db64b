#include "services/DriveReady.h"

#include "runtime/core/Errors.h"
#include "runtime/core/Settings.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/Drives.h"
#include "runtime/files/WinError.h"

#include <unistd.h>

namespace services {

namespace {

// A drive whose folder exists but cannot be listed is as unusable as one
// without a medium.
void requireReadable(const std::string& drive) {
    char letter = rt::driveLetterOf(drive);
    auto driveInfo = rt::DriveMap::instance().drive(letter);
    if (driveInfo && ::access(driveInfo->root.c_str(), R_OK | X_OK) != 0)
        rt::raiseError(rt::RuntimeError(rt::EG_OPEN, "Drive not ready", rt::winerr::kNotReady,
                                        "CurDir", std::string(1, letter) + ":"));
}

int classify(const rt::Value& breakValue) {
    const rt::RuntimeError* e = rt::errorOf(breakValue);
    if (!e)
        return -2;
    if (e->osCode == 0 && e->genCode == 22)
        return -3;
    if (e->osCode == rt::winerr::kNotReady)
        return -1;
    return -2;
}

} // namespace

int ISDRIVEREADY(const std::string& drive) {
    int result = 0;
    std::string previous;
    {
        rt::ErrorBlockGuard guard(rt::breakOnError());
        rt::protectedSequence(
            [&] {
                previous = rt::CurDrive();
                rt::CurDrive(drive);
                rt::CurDir(drive);
                requireReadable(drive);
            },
            [&](const rt::Value& v) { result = classify(v); });
    }
    if (!previous.empty() && previous[0] != '\\')
        rt::setCurDrive(previous);
    auto& publics = rt::publics();
    if (publics.declared("p_InstallFolder"))
        rt::SetDefaultFolder(publics.get("p_InstallFolder").text());
    return result;
}

} // namespace services
