// Why a drive of the map cannot be reached, in words an operator can act on.
#include "runtime/files/DriveMap.h"

#include "runtime/core/Text.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace rt {

std::optional<std::string> DriveMap::whyNotReady(char letter) const {
    if (touch(letter) == 0)
        return std::nullopt;
    const std::string drive = std::string("drive ") + upperAscii(letter) + ":";
    const std::optional<DriveSpec> mapped = this->drive(letter);
    if (!mapped)
        return drive + " is not in VAULT_DRIVES";
    const std::string is = drive + " is " + mapped->root.string();
    struct stat st;
    if (::stat(mapped->root.c_str(), &st) != 0)
        return errno == ENOENT ? is + ", which does not exist" : is + ": " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode))
        return is + ", which is not a folder";
    return is + ", where nothing is mounted";
}

} // namespace rt
