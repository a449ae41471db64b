#include "runtime/files/Drives.h"

#include "runtime/core/Errors.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"

#include <mutex>

namespace rt {

namespace {

void raiseInvalidDrive(std::string_view drive, const char* operation) {
    SetFError(winerr::kInvalidDrive);
    RuntimeError e(GEN_INVALID_DRIVE, "Invalid drive", 0, operation);
    e.args = {Value(std::string(drive))};
    raiseError(e);
}

// The default-folder setting, kept with the file layer's state.
struct DefaultFolderSetting {
    std::mutex mutex;
    std::string value;
    static DefaultFolderSetting& instance() {
        static DefaultFolderSetting s;
        return s;
    }
};

} // namespace

std::string CurDrive() {
    return std::string(1, DriveMap::instance().currentDrive());
}

std::string CurDrive(std::string_view drive) {
    std::string previous = CurDrive();
    char letter = drive.empty() ? 0 : driveLetterOf(drive);
    if (!letter) {
        raiseInvalidDrive(drive, "CurDrive");
        return previous;
    }
    DriveMap::instance().setCurrentDrive(letter);
    SetFError(0);
    return previous;
}

bool setCurDrive(std::string_view drive) {
    char letter = drive.empty() ? 0 : driveLetterOf(drive);
    if (!letter) {
        SetFError(winerr::kInvalidDrive);
        return false;
    }
    DriveMap::instance().setCurrentDrive(letter);
    SetFError(0);
    return true;
}

std::string CurDir(std::string_view drive) {
    char letter = driveLetterOf(drive);
    if (!letter) {
        raiseInvalidDrive(drive, "CurDir");
        return {};
    }
    auto& map = DriveMap::instance();
    if (int err = map.touch(letter)) {
        SetFError(err);
        RuntimeError e(EG_OPEN,
                       err == winerr::kNotReady ? "Drive not ready" : "Drive not accessible", err,
                       "CurDir", std::string(1, letter) + ":");
        raiseError(e);
        return {};
    }
    SetFError(0);
    return map.currentFolder(letter);
}

std::string SetDefaultFolder(std::string folder) {
    auto& s = DefaultFolderSetting::instance();
    std::lock_guard lock(s.mutex);
    std::swap(s.value, folder);
    return folder;
}

std::string DefaultFolder() {
    auto& s = DefaultFolderSetting::instance();
    std::lock_guard lock(s.mutex);
    return s.value;
}

} // namespace rt
