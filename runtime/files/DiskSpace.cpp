#include "runtime/files/DiskSpace.h"

#include "runtime/files/DriveMap.h"
#include "runtime/files/EntryReader.h"
#include "runtime/files/FileTable.h"
#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace rt {

namespace fs = std::filesystem;

std::uint64_t RoundToClusters(std::uint64_t bytes, std::uint64_t cluster) {
    if (cluster == 0)
        return bytes;
    return (bytes + cluster - 1) / cluster * cluster;
}

namespace {

// Adds to `count` the bytes of the ordinary files in the folder open as
// `dirFd` and in the folders below it (links not followed), each rounded up
// to whole clusters. Takes the descriptor over. Names are looked up relative
// to their folder: this runs before every write onto an emulated volume. An
// entry that went away between the listing and its look-up holds nothing;
// any other failure ends the count with its errno.
void countBelow(int dirFd, std::uint64_t cluster, VolumeCount& count) {
    DIR* dir = ::fdopendir(dirFd);
    if (dir == nullptr) {
        count.error = errno;
        ::close(dirFd);
        return;
    }
    const int readError = forEachEntry(dir, [&](const dirent& e) {
        if (count.error != 0)
            return;
        struct stat st;
        if (::fstatat(::dirfd(dir), e.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                count.error = errno;
            return;
        }
        if (S_ISREG(st.st_mode)) {
            count.used += RoundToClusters(static_cast<std::uint64_t>(st.st_size), cluster);
        } else if (S_ISDIR(st.st_mode)) {
            const int below =
                ::openat(::dirfd(dir), e.d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // ENOTDIR, ELOOP: replaced by a file or a link meanwhile.
            if (below >= 0)
                countBelow(below, cluster, count);
            else if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP)
                count.error = errno;
        }
    });
    ::closedir(dir);
    if (count.error == 0)
        count.error = readError;
}

} // namespace

VolumeCount VolumeUsage(const fs::path& root, std::uint64_t cluster) {
    VolumeCount count;
    const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        count.error = errno;
    else
        countBelow(fd, cluster, count);
    if (count.error != 0)
        count.used = 0;
    return count;
}

namespace {

// The drive `drive` names, when it can be reached now; nullopt with FError()
// otherwise (15 for no drive letter, 21 for a drive unmapped or not ready).
std::optional<DriveSpec> reachableDrive(std::string_view drive) {
    const char letter = driveLetterOf(drive);
    if (!letter) {
        SetFError(winerr::kInvalidDrive);
        return std::nullopt;
    }
    auto& map = DriveMap::instance();
    if (const int err = map.touch(letter)) {
        SetFError(err);
        return std::nullopt;
    }
    auto driveInfo = map.drive(letter);
    if (!driveInfo)
        SetFError(winerr::kNotReady);
    return driveInfo;
}

// What statvfs tells of a real drive's file system, its data synced first
// when `synced` (with delayed allocation, just-written data may not be
// counted yet); nullopt with FError() when it cannot be read.
std::optional<struct statvfs> fileSystemOf(const DriveSpec& drive, bool synced) {
    const int fd = ::open(drive.root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        SetFError(winErrorFromErrno(errno));
        return std::nullopt;
    }
    if (synced)
        ::syncfs(fd);
    struct statvfs vfs;
    const int rc = ::fstatvfs(fd, &vfs);
    const int err = errno;
    ::close(fd);
    if (rc != 0) {
        SetFError(winErrorFromErrno(err));
        return std::nullopt;
    }
    SetFError(0);
    return vfs;
}

} // namespace

std::int64_t DiskFree(std::string_view drive) {
    const auto driveInfo = reachableDrive(drive);
    if (!driveInfo)
        return 0;
    if (driveInfo->emulated()) {
        // Always walked: files other processes have put there count too. A
        // volume whose files cannot all be counted has no free space to offer.
        const VolumeCount count = FileTable::instance().volumes.walk(*driveInfo);
        if (count.error != 0) {
            SetFError(winErrorFromErrno(count.error));
            return 0;
        }
        SetFError(0);
        return count.used >= driveInfo->capacity
                   ? 0
                   : static_cast<std::int64_t>(driveInfo->capacity - count.used);
    }
    const auto vfs = fileSystemOf(*driveInfo, true);
    return vfs ? static_cast<std::int64_t>(static_cast<std::uint64_t>(vfs->f_bavail) *
                                           vfs->f_frsize)
               : 0;
}

std::int64_t DiskSize(std::string_view drive) {
    const auto driveInfo = reachableDrive(drive);
    if (!driveInfo)
        return 0;
    if (driveInfo->emulated()) {
        SetFError(0);
        return static_cast<std::int64_t>(driveInfo->capacity);
    }
    const auto vfs = fileSystemOf(*driveInfo, false);
    return vfs ? static_cast<std::int64_t>(static_cast<std::uint64_t>(vfs->f_blocks) *
                                           vfs->f_frsize)
               : 0;
}

} // namespace rt
