#include "copie/backup_checks.h"

#include "copie/control_record.h"
#include "runtime/core/Text.h"
#include "runtime/files/DriveMap.h"

#include <algorithm>
#include <filesystem>

bool storableName(const std::string& name) {
    if (name.empty() || name.size() > static_cast<std::size_t>(kNameFieldLength))
        return false;
    if (name.front() == ' ' || name.back() == ' ')
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F || c == '\\' || c == '/' || c == ':';
    });
}

namespace {

std::string folderKey(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    while (!path.empty() && path.back() == '\\')
        path.pop_back();
    return rt::Upper(path);
}

} // namespace

bool sameFolder(const std::string& destination, const std::string& sourceFolder) {
    if (folderKey(destination) == folderKey(sourceFolder))
        return true;
    const auto& map = rt::DriveMap::instance();
    const auto dest = map.resolve(destination);
    const auto src = map.resolve(sourceFolder);
    if (!dest || !src)
        return false;
    if (folderKey(dest.winPath) == folderKey(src.winPath))
        return true;
    std::error_code ec;
    return std::filesystem::equivalent(dest.host, src.host, ec);
}
