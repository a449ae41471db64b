#include "runtime/files/DriveMap.h"

#include "runtime/core/Text.h"
#include "runtime/files/DriveMapText.h"
#include "runtime/files/WinError.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

namespace rt {

namespace fs = std::filesystem;

DriveMap& DriveMap::instance() {
    static DriveMap map;
    static const bool loaded = (map.loadFromEnvironment(), true);
    (void)loaded;
    return map;
}

DriveMap::DriveMap() = default;

bool DriveMap::load(std::string_view text) {
    std::map<char, DriveSpec> parsed;
    bool ok = parseInto(text, parsed);
    std::lock_guard lock(mutex_);
    drives_ = std::move(parsed);
    folders_.clear();
    return ok;
}

void DriveMap::loadFromEnvironment() {
    const char* env = std::getenv("VAULT_DRIVES");
    std::map<char, DriveSpec> parsed;
    if (env) {
        parseInto(env, parsed);
    } else {
        DriveSpec c;
        c.letter = 'C';
        c.root = "/";
        parsed['C'] = c;
    }
    std::lock_guard lock(mutex_);
    drives_ = std::move(parsed);
    folders_.clear();
    current_ = 'C';
    // The current drive's current folder is the process's working folder when
    // that lies on it.
    auto it = drives_.find(current_);
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (it != drives_.end() && !ec) {
        fs::path rel = cwd.lexically_relative(it->second.root);
        std::string relText = rel.string();
        if (!rel.empty() && relText != "." && relText.rfind("..", 0) != 0) {
            std::vector<std::string> comps;
            for (const auto& part : rel)
                comps.push_back(part.string());
            folders_[current_] = joinComponents(comps);
        }
    }
}

bool DriveMap::remap(std::string_view text) {
    std::map<char, DriveSpec> parsed;
    std::set<char> sized;
    // Whole or nothing: one malformed entry leaves every drive as it was.
    if (!parseInto(text, parsed, &sized))
        return false;
    std::lock_guard lock(mutex_);
    for (auto& [letter, driveInfo] : parsed) {
        auto current = drives_.find(letter);
        if (current != drives_.end() && !sized.count(letter)) {
            // A new medium of the same kind as the one it replaces.
            driveInfo.capacity = current->second.capacity;
            driveInfo.cluster = current->second.cluster;
        }
        drives_[letter] = driveInfo;
        folders_.erase(letter);
    }
    return true;
}

void DriveMap::unmap(char letter) {
    std::lock_guard lock(mutex_);
    drives_.erase(upperAscii(letter));
    folders_.erase(upperAscii(letter));
}

std::optional<DriveSpec> DriveMap::drive(char letter) const {
    std::lock_guard lock(mutex_);
    auto it = drives_.find(upperAscii(letter));
    if (it == drives_.end())
        return std::nullopt;
    return it->second;
}

char DriveMap::currentDrive() const {
    std::lock_guard lock(mutex_);
    return current_;
}

bool DriveMap::setCurrentDrive(char letter) {
    if (!isLetter(letter))
        return false;
    std::lock_guard lock(mutex_);
    current_ = upperAscii(letter);
    return true;
}

std::string DriveMap::currentFolder(char letter) const {
    std::lock_guard lock(mutex_);
    char l = upperAscii(letter);
    if (!drives_.count(l))
        return {};
    auto it = folders_.find(l);
    return it == folders_.end() ? std::string() : it->second;
}

int DriveMap::setCurrentFolder(char letter, std::string_view winFolder) {
    if (!isLetter(letter))
        return winerr::kInvalidDrive;
    std::string path;
    if (winFolder.size() >= 2 && winFolder[1] == ':') {
        if (upperAscii(winFolder[0]) != upperAscii(letter))
            return winerr::kInvalidDrive;
        path = std::string(winFolder);
    } else {
        path = std::string(1, upperAscii(letter)) + ":" + std::string(winFolder);
    }
    ResolvedPath r = resolve(path);
    if (!r)
        return r.error;
    struct stat st;
    if (::stat(r.host.c_str(), &st) != 0)
        return errno == ENOENT ? winerr::kPathNotFound : winErrorFromErrno(errno);
    if (!S_ISDIR(st.st_mode))
        return winerr::kPathNotFound;
    std::lock_guard lock(mutex_);
    folders_[r.drive] = r.winPath.substr(3);
    return 0;
}

DriveReadiness DriveMap::readiness(char letter) const {
    const auto driveInfo = drive(letter);
    if (!driveInfo) {
        DriveReadiness out;
        out.problem = DriveReadiness::Problem::Unmapped;
        return out;
    }
    return readinessOf(*driveInfo);
}

DriveReadiness DriveMap::readinessOf(const DriveSpec& driveInfo) const {
    using Problem = DriveReadiness::Problem;
    DriveReadiness out;
    out.root = driveInfo.root;
    struct stat st;
    if (::stat(driveInfo.root.c_str(), &st) != 0) {
        out.hostError = errno;
        out.problem = errno == ENOENT ? Problem::FolderMissing : Problem::FolderUnusable;
    } else if (!S_ISDIR(st.st_mode)) {
        out.problem = Problem::NotAFolder;
    } else if (!holdsMedium(driveInfo)) {
        out.problem = Problem::NothingMounted;
    }
    return out;
}

int DriveReadiness::winError() const {
    switch (problem) {
    case Problem::None:
        return 0;
    case Problem::NotAFolder:
        return winerr::kPathNotFound;
    case Problem::FolderUnusable:
        return hostError == ENOMEDIUM ? winerr::kNotReady : winErrorFromErrno(hostError);
    default:
        return winerr::kNotReady;
    }
}

int DriveMap::touch(char letter) const {
    return readiness(letter).winError();
}

bool isMountPoint(const fs::path& folder) {
    struct stat self;
    struct stat parent;
    if (::stat(folder.c_str(), &self) != 0 || ::stat((folder / "..").c_str(), &parent) != 0)
        return false;
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

DriveMap::MountCheck DriveMap::setMountCheck(MountCheck check) {
    std::lock_guard lock(mutex_);
    return std::exchange(mountCheck_, std::move(check));
}

bool DriveMap::holdsMedium(const DriveSpec& driveInfo) const {
    if (!driveInfo.mountPoint)
        return true;
    MountCheck check;
    {
        std::lock_guard lock(mutex_);
        check = mountCheck_;
    }
    return check ? check(driveInfo.root) : isMountPoint(driveInfo.root);
}

char driveLetterOf(std::string_view drive) {
    drive = trimSpace(drive);
    if (drive.empty())
        return DriveMap::instance().currentDrive();
    if (!isLetter(drive[0]))
        return 0;
    if (drive.size() == 1 || drive[1] == ':')
        return upperAscii(drive[0]);
    return 0;
}

} // namespace rt
