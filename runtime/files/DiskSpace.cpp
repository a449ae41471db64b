#include "runtime/files/DiskSpace.h"

#include "runtime/files/DriveMap.h"
#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace rt {

namespace fs = std::filesystem;

std::uint64_t RoundToClusters(std::uint64_t bytes, std::uint64_t cluster) {
    if (cluster == 0)
        return bytes;
    return (bytes + cluster - 1) / cluster * cluster;
}

std::uint64_t VolumeUsage(const fs::path& root, std::uint64_t cluster) {
    std::uint64_t used = 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        struct stat st;
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
            used += RoundToClusters(static_cast<std::uint64_t>(st.st_size), cluster);
    }
    return used;
}

std::int64_t DiskFree(std::string_view drive) {
    char letter = driveLetterOf(drive);
    if (!letter) {
        SetFError(winerr::kInvalidDrive);
        return 0;
    }
    auto& map = DriveMap::instance();
    if (int err = map.touch(letter)) {
        SetFError(err);
        return 0;
    }
    auto driveInfo = map.drive(letter);
    if (!driveInfo) {
        SetFError(winerr::kNotReady);
        return 0;
    }
    if (driveInfo->emulated()) {
        std::uint64_t used = VolumeUsage(driveInfo->root, driveInfo->cluster);
        SetFError(0);
        return used >= driveInfo->capacity ? 0
                                           : static_cast<std::int64_t>(driveInfo->capacity - used);
    }
    // Sync first: with delayed allocation, just-written data may not be
    // counted yet.
    int fd = ::open(driveInfo->root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        SetFError(winErrorFromErrno(errno));
        return 0;
    }
    ::syncfs(fd);
    struct statvfs vfs;
    int rc = ::fstatvfs(fd, &vfs);
    int err = errno;
    ::close(fd);
    if (rc != 0) {
        SetFError(winErrorFromErrno(err));
        return 0;
    }
    SetFError(0);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize);
}

} // namespace rt
