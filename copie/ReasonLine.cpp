#include "copie/ReasonLine.h"

#include "runtime/files/DiskSpace.h"
#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"

#include <cstring>

namespace copie {

std::optional<std::string> whyDriveNotReady(const std::string& winPath) {
    const char letter = rt::driveLetterOf(winPath);
    if (letter == 0)
        return std::nullopt;
    using Problem = rt::DriveReadiness::Problem;
    const rt::DriveReadiness ready = rt::DriveMap::instance().readiness(letter);
    const std::string drive = std::string("drive ") + letter + ":";
    const std::string is = drive + " is " + ready.root.string();
    switch (ready.problem) {
    case Problem::None:
        return std::nullopt;
    case Problem::Unmapped:
        return drive + " is not in VAULT_DRIVES";
    case Problem::FolderMissing:
        return is + ", which does not exist";
    case Problem::FolderUnusable:
        return is + ": " + std::strerror(ready.hostError);
    case Problem::NotAFolder:
        return is + ", which is not a folder";
    case Problem::NothingMounted:
        return is + ", where nothing is mounted";
    }
    return std::nullopt;
}

std::string whyNoRoomForVolumeOne(const std::string& drive, std::int64_t free, std::int64_t least,
                                  int error) {
    if (auto notReady = whyDriveNotReady(drive))
        return *notReady;
    const char letter = rt::driveLetterOf(drive);
    const auto mapped = rt::DriveMap::instance().drive(letter);
    const std::string where = std::string("drive ") + letter + ": (" +
                              (mapped ? mapped->root.string() : std::string()) + ")";
    if (error != 0)
        return "the free space of " + where + " cannot be read (error " + std::to_string(error) +
               ")";
    if (rt::DiskSize(drive) == 0 && rt::FError() == 0)
        return "the file system of " + where + " reports no size at all";
    return where + " has " + std::to_string(free) + " bytes free, less than the " +
           std::to_string(least) + " volume 1 needs";
}

std::string boxLine(const std::string& text) {
    std::string line;
    bool pendingBlank = false;
    for (const char c : text) {
        if (c == '|' || static_cast<unsigned char>(c) < 0x20 || c == '\x7f') {
            pendingBlank = !line.empty();
            continue;
        }
        if (pendingBlank)
            line += ' ';
        pendingBlank = false;
        line += c;
    }
    return line;
}

} // namespace copie
