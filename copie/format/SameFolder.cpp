#include "copie/format/SameFolder.h"

#include "runtime/core/Text.h"
#include "runtime/files/DriveMap.h"

#include <algorithm>
#include <filesystem>

namespace copie {

namespace {

std::string folderKey(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    while (!path.empty() && path.back() == '\\')
        path.pop_back();
    return rt::Upper(path);
}

} // namespace

bool sameFolder(const std::string& a, const std::string& b) {
    if (folderKey(a) == folderKey(b))
        return true;
    const auto& map = rt::DriveMap::instance();
    const auto first = map.resolve(a);
    const auto second = map.resolve(b);
    if (!first || !second)
        return false;
    if (folderKey(first.winPath) == folderKey(second.winPath))
        return true;
    std::error_code ec;
    return std::filesystem::equivalent(first.host, second.host, ec);
}

} // namespace copie
