#include "copie/ReasonLine.h"

#include "runtime/files/DriveMap.h"

#include <cerrno>
#include <cstdio>

namespace copie {

void tellWhy(const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, reason.c_str());
    std::fflush(stderr);
}

std::optional<std::string> whyDriveNotReady(const std::string& winPath) {
    const char letter = rt::driveLetterOf(winPath);
    if (letter == 0)
        return std::nullopt;
    return rt::DriveMap::instance().whyNotReady(letter);
}

} // namespace copie
