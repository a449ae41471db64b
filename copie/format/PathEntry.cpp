#include "copie/format/PathEntry.h"

#include "runtime/files/DriveMap.h"

#include <filesystem>

namespace copie {

bool pathEntryExists(std::string_view winPath) {
    const rt::ResolvedPath r = rt::DriveMap::instance().resolve(winPath);
    if (!r)
        return false;
    std::error_code ec;
    return std::filesystem::symlink_status(r.host, ec).type() !=
           std::filesystem::file_type::not_found;
}

} // namespace copie
