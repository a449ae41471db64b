#include "runtime/files/FolderHandle.h"

#include "runtime/files/CaseFold.h"
#include "runtime/files/Files.h"
#include "runtime/files/WinError.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace rt {

namespace {

// The error of a failed step from the folder `fd` into `component`: a link
// in the way is refused, a missing component or one that is no folder is a
// missing path.
int folderStepError(int fd, const char* component, int err) {
    struct stat st;
    if (err == ELOOP ||
        (::fstatat(fd, component, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)))
        return winerr::AccessDenied;
    if (err == ENOENT || err == ENOTDIR)
        return winerr::PathNotFound;
    return winErrorFromErrno(err);
}

bool failed(int err) {
    SetFError(winErrorFromErrno(err));
    return false;
}

} // namespace

FolderHandle::FolderHandle(FolderHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), drive_(std::move(other.drive_)) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        drive_ = std::move(other.drive_);
    }
    return *this;
}

FolderHandle::~FolderHandle() {
    if (fd_ >= 0)
        ::close(fd_);
}

FolderHandle FolderHandle::open(std::string_view winPath) {
    const ResolvedPath r = DriveMap::instance().resolve(winPath);
    if (!r) {
        SetFError(r.error);
        return {};
    }
    // The drive's root is the map's to choose; below it nothing is followed.
    int fd = ::open(r.driveInfo.root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        SetFError(winerr::NotReady);
        return {};
    }
    if (!r.isRoot) {
        for (const auto& component : r.host.lexically_relative(r.driveInfo.root)) {
            const int next =
                ::openat(fd, component.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (next < 0) {
                SetFError(folderStepError(fd, component.c_str(), errno));
                ::close(fd);
                return {};
            }
            ::close(fd);
            fd = next;
        }
    }
    SetFError(0);
    return FolderHandle(fd, r.driveInfo);
}

bool FolderHandle::lockExclusive() {
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR)
            return failed(errno);
    }
    SetFError(0);
    return true;
}

std::optional<std::string> FolderHandle::findEntry(std::string_view name) const {
    const std::string exact(name);
    struct stat st;
    if (::fstatat(fd_, exact.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return exact;
    // A listing of its own: the descriptor is the folder's, and stays open.
    const int listing = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listing < 0 ? nullptr : ::fdopendir(listing);
    if (dir == nullptr) {
        if (listing >= 0)
            ::close(listing);
        return std::nullopt;
    }
    std::optional<std::string> best;
    while (const dirent* e = ::readdir(dir)) {
        std::string candidate = e->d_name;
        if (candidate != "." && candidate != ".." && equalsNoCase(candidate, name) &&
            (!best || candidate < *best))
            best = std::move(candidate);
    }
    ::closedir(dir);
    return best;
}

FolderHandle::Entry FolderHandle::entry(std::string_view name) const {
    struct stat st;
    if (::fstatat(fd_, std::string(name).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Entry::None;
    if (S_ISLNK(st.st_mode))
        return Entry::Link;
    if (!S_ISREG(st.st_mode))
        return Entry::Other;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ? Entry::ReadOnlyFile : Entry::File;
}

std::optional<FileIdentity> FolderHandle::identity(std::string_view name) const {
    struct stat st;
    if (::fstatat(fd_, std::string(name).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev),
                        static_cast<std::uint64_t>(st.st_ino)};
}

int FolderHandle::createNew(std::string_view name, FileIdentity* identity) const {
    const int fd = ::openat(fd_, std::string(name).c_str(),
                            O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        SetFError(errno == EEXIST ? winerr::FileExists : winErrorFromErrno(errno));
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        failed(err);
        return -1;
    }
    if (identity)
        *identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    return FAdopt(fd, drive_);
}

bool FolderHandle::rename(std::string_view from, std::string_view to) const {
    if (::renameat(fd_, std::string(from).c_str(), fd_, std::string(to).c_str()) != 0)
        return failed(errno);
    SetFError(0);
    return true;
}

bool FolderHandle::erase(std::string_view name) const {
    if (::unlinkat(fd_, std::string(name).c_str(), 0) != 0)
        return failed(errno);
    SetFError(0);
    return true;
}

} // namespace rt
