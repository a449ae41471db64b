#include "runtime/files/DiskSpace.h"

#include "runtime/files/DriveMap.h"
#include "runtime/files/FileTable.h"
#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace rt {

namespace fs = std::filesystem;

std::uint64_t RoundToClusters(std::uint64_t bytes, std::uint64_t cluster) {
    if (cluster == 0)
        return bytes;
    return (bytes + cluster - 1) / cluster * cluster;
}

namespace {

// The bytes of the ordinary files in the folder open as `dirFd` and in the
// folders below it (links not followed), each rounded up to whole clusters.
// Takes the descriptor over. Names are looked up relative to their folder:
// this runs before every write onto an emulated volume.
std::uint64_t usageBelow(int dirFd, std::uint64_t cluster) {
    DIR* dir = ::fdopendir(dirFd);
    if (dir == nullptr) {
        ::close(dirFd);
        return 0;
    }
    std::uint64_t used = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st;
        if (::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(st.st_mode)) {
            used += RoundToClusters(static_cast<std::uint64_t>(st.st_size), cluster);
        } else if (S_ISDIR(st.st_mode)) {
            const int below =
                ::openat(::dirfd(dir), e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (below >= 0)
                used += usageBelow(below, cluster);
        }
    }
    ::closedir(dir);
    return used;
}

} // namespace

std::uint64_t VolumeUsage(const fs::path& root, std::uint64_t cluster) {
    const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd < 0 ? 0 : usageBelow(fd, cluster);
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
        // Always walked: files other processes have put there count too.
        std::uint64_t used = FileTable::instance().volumes.walk(*driveInfo);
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
